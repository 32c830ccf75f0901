/*
 * Converts short texts stored in different encodings and checks that their characters come out as
 * the same text. Document() supplies UTF-8, InWindows1252() re-encodes it, and kBox is appended
 * where the encoding can hold it; the DOS text is built byte by byte in its own test. Each test
 * calls Convert first and then looks at the shown text, the outline or the log through the helpers
 * of the fixture.
 */
#include "tests/ui/ConsoleConversion.h"

#include <string>

namespace vpg {
namespace {

// A mostly-ASCII document in UTF-8 whose few other characters are the ones
// that Windows-1252 holds as punctuation: a no-break space after every
// section number and in the text, "à", an en dash and an em dash.
std::string Document() {
    // Kept apart from the literals because a hex escape takes in every hex digit that follows:
    // "\xA0" written directly before "beside" or "Directions" would swallow their first letters.
    const std::string noBreak = "\xC2\xA0";
    std::string text = "The harbour cafe\n\n1." + noBreak + "Prices\n\n";
    text += "The cafe on the quay sells paintings for twenty pounds each, and\n"
            "the owner says they are priceless. Visitors from the town and the\n"
            "islands buy them as souvenirs, and the painters come back every\n"
            "summer with new pictures of the boats.\n\n"
            "Coffee, tea and cake are sold at the counter; the prices are written\n"
            "on the board" +
            noBreak +
            "beside the door \xE2\x80\x93 voil\xC3\xA0 \xE2\x80\x94 and change once a year.\n\n";
    // Like the other headings, a line of its own between blank lines. The first test looks for it
    // in the outline with an ordinary blank after the number.
    text += "2." + noBreak + "Opening hours\n\n";
    text += "Monday to Friday from nine to six; closed on holidays. On Saturday\n"
            "the cafe opens at ten and closes at four, and on Sunday the\n"
            "owner goes sailing on the lake with his family and his dog.\n\n"
            "Groups of more than ten people should call the day before, so that\n"
            "the owner can set the long table in the garden behind the house.\n\n";
    text += "3." + noBreak + "Directions\n\n";
    text += "Take the tram to the square and walk down the street towards the\n"
            "lake. The cafe is the third door on the left, next to the bookshop\n"
            "with the green shutters and the old bicycle in front.\n\n"
            "Visitors who come by car leave it at the station: there is no room\n"
            "to park in the narrow streets of the old town.\n\n";
    text += "4." + noBreak + "History\n\n";
    text += "The house was built in 1862 for a clockmaker, whose workshop is now\n"
            "the back room of the cafe. His tools still hang on the wall, and\n"
            "the tall clock in the corner has not missed a day since then.\n";
    return text;
}

// A box drawn with the box-drawing characters U+2500-U+257F.
const char* const kBox = "\n"
                         "    \xE2\x94\x8C\xE2\x94\x80\xE2\x94\x80\xE2\x94\x80\xE2\x94\x80\xE2\x94"
                         "\x80\xE2\x94\x90\n"
                         "    \xE2\x94\x82 tea \xE2\x94\x82\n"
                         "    \xE2\x94\x94\xE2\x94\x80\xE2\x94\x80\xE2\x94\x80\xE2\x94\x80\xE2\x94"
                         "\x80\xE2\x94\x98\n";

// The UTF-8 document in Windows-1252.
std::string InWindows1252(std::string text) {
    // Has a row for each non-ASCII character of Document(); a new one there needs a row here, or
    // its UTF-8 bytes would stay in the Windows-1252 text.
    const struct {
        const char* utf8;
        const char* windows1252;
    } characters[] = {{"\xC2\xA0", "\xA0"},
                      {"\xC3\xA0", "\xE0"},
                      {"\xE2\x80\x93", "\x96"},
                      {"\xE2\x80\x94", "\x97"}};
    for (const auto& c : characters) {
        // Searching on from the byte just written is enough, since no replacement byte begins a
        // sequence of the table. "voil\xC3\xA0" shrinks from six bytes to five, "voil\xE0".
        for (std::size_t at = text.find(c.utf8); at != std::string::npos;
             at = text.find(c.utf8, at)) {
            text.replace(at, std::string(c.utf8).size(), c.windows1252);
        }
    }
    return text;
}

class EncodingEndToEndTest : public ConsoleConversion {};

TEST_F(EncodingEndToEndTest, UnicodeCharactersAreReadAsCharactersInEveryEncoding) {
    const struct {
        const char* name;
        std::string bytes;
        // False for Windows-1252, which has no box-drawing characters, so that case goes without
        // kBox.
        bool box;
    } cases[] = {
        {"UTF-8", Document() + kBox, true},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + Document() + kBox, true},
        {"Windows-1252", InWindows1252(Document()), false},
    };
    for (const auto& c : cases) {
        // A failed conversion ends the whole test, as the checks below would have nothing valid to
        // look at.
        ASSERT_TRUE(Convert(c.bytes, "")) << c.name;
        // What UTF-8 turns into when its bytes are read as Windows-1252: C2 becomes "Â", C3
        // becomes "Ã", and E2 80, the start of both dashes, becomes "â€".
        for (const char* garbled : {"\xC3\x82", "\xC3\x83", "\xC3\xA2\xE2\x82\xAC"}) {
            EXPECT_FALSE(Shows(garbled)) << c.name << "\n" << shown;
        }
        // Expects the no-break space as a plain blank, the en dash as one hyphen and the em dash
        // as two, while "à" stays itself.
        EXPECT_TRUE(Shows("beside the door - voil\xC3\xA0 -- and change")) << c.name << "\n"
                                                                           << shown;
        // The no-break space after the number leaves the heading a heading.
        for (const char* heading :
             {"1. Prices", "2. Opening hours", "3. Directions", "4. History"}) {
            EXPECT_TRUE(InOutline(heading)) << c.name << ": " << heading;
        }
        if (c.box) {
            // Corners become '+', the five horizontal strokes five hyphens and the sides bars. The
            // lower lines are expected with one blank in front, where kBox has four.
            EXPECT_TRUE(Shows("+-----+\n | tea |\n +-----+")) << c.name << "\n" << shown;
        }
    }
}

// In code page 437 the byte that Windows-1252 reads as a no-break space is
// the small a with acute, after a section number as anywhere else.
TEST_F(EncodingEndToEndTest, ADosTextKeepsItsLetterWhereWindowsHasANoBreakSpace) {
    // In code page 437 these bytes draw a double-lined frame, 62 characters wide with four empty
    // rows. It puts 132 box-drawing bytes ahead of the few accented letters.
    const std::string rule(60, '\xCD');
    std::string text = "\xC9" + rule + "\xBB\n";
    for (int i = 0; i < 4; ++i) {
        text += "\xBA" + std::string(60, ' ') + "\xBA\n";
    }
    text += "\xC8" + rule + "\xBC\n\n";
    // A0 stands inside words, at the end of one and right after "2.", the place where the other
    // test has its no-break space.
    text += "1. Precios\n\n"
            "La p\xA0gina est\xA0 escrita para el caf\x82 del muelle y dice m\xA0s de lo\n"
            "que parece: los cuadros se venden por veinte libras cada uno.\n\n"
            "2.\xA0rea de la terraza, con mesas junto al agua y sillas de madera.\n";
    ASSERT_TRUE(Convert(text, ""));
    // Makes sure that the right letters below come from the DOS conversion and not from some other
    // route.
    EXPECT_TRUE(Logs("INFO: DOS characters detected.  Converting to ANSI")) << log;
    EXPECT_TRUE(Shows("La p\xC3\xA1gina est\xC3\xA1 escrita para el caf\xC3\xA9 del muelle y "
                      "dice m\xC3\xA1s"))
        << shown;
    // Read as Windows-1252, the byte would be a blank and leave "rea" without its first letter.
    EXPECT_TRUE(Shows("2.\xC3\xA1rea de la terraza")) << shown;
}

} // namespace
} // namespace vpg
