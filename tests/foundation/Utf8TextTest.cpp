#include "foundation/Utf8Text.h"

#include "TemporaryFolder.h"
#include "foundation/StringList.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

TEST(Utf8TextTest, WellFormedSequencesAreCounted) {
    struct Case {
        const char* text;
        int valid;
        int sequences;
    } cases[] = {
        {"plain ASCII", 1, 0},        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", 1, 3},
        {"Latin-1 \xE9 stays", 0, 0}, {"\xC3", 0, 0}, // cut short
        {"\xC0\xAF", 0, 0},                           // overlong
        {"\xED\xA0\x80", 0, 0},                       // a surrogate
        {"\xF4\x90\x80\x80", 0, 0},                   // beyond U+10FFFF
        {"\xE2\x80\x22 ", 0, 0},                      // a sequence whose last byte was folded
    };
    for (const Case& c : cases) {
        int sequences = 0;
        EXPECT_EQ(IsUtf8Text(String(c.text), sequences), c.valid) << c.text;
        // The count is compared for valid text only; what it holds after a refusal is left open.
        if (c.valid) {
            EXPECT_EQ(sequences, c.sequences) << c.text;
        }
    }
}

TEST(Utf8TextTest, SequencesAreFoundWhereverTheAsciiRunsEnd) {
    // ASCII runs of every length around the eight bytes tested at a time.
    for (int before = 0; before <= 18; ++before) {
        // The second run starts two bytes after the first one ends, so its offset and length vary
        // independently: with before = 7 the sequence covers offsets 7 and 8, across an eight-byte
        // boundary.
        for (int after = 0; after <= 9; ++after) {
            const String ascii = String(std::string(before, 'a').c_str());
            const String tail = String(std::string(after, 'z').c_str());
            int sequences = 0;
            EXPECT_EQ(IsUtf8Text(ascii + "\xC3\xA9" + tail + "\xE2\x82\xAC", sequences), 1);
            EXPECT_EQ(sequences, 2) << before << " " << after;
            EXPECT_EQ(IsUtf8Text(ascii + "\xE9" + tail, sequences), 0) << before << " " << after;
            EXPECT_EQ(IsUtf8Text(ascii + tail + "\xC3", sequences), 0) << before << " " << after;
            // The first call left 2 here, so the reset makes sure that the 0 expected below is not
            // a leftover of another call.
            sequences = 0;
            EXPECT_EQ(IsUtf8Text(ascii + tail, sequences), 1);
            EXPECT_EQ(sequences, 0) << before << " " << after;
        }
    }
}

TEST(Utf8TextTest, EvidenceOfAFileAndOfLinesInMemory) {
    TemporaryFolder folder;
    using namespace std::string_literals;
    // The last row needs the s suffix: its text holds NUL bytes, and a std::string built from a
    // plain literal would end at the first one, after "\xFF\xFEp".
    struct Case {
        std::string bytes;
        int evidence;
    } cases[] = {
        {"na\xC3\xAFve\nplain\n", kValidUtf8Text},    {"plain\nASCII only\n", kNoUtf8Evidence},
        {"na\xC3\xAFve\ncaf\xE9\n", kNoUtf8Evidence}, {"\xEF\xBB\xBFplain\n", kUtf8ByteOrderMark},
        {"\xFF\xFEp\0l\0\n\0"s, kUtf8ByteOrderMark},
    };
    for (const Case& c : cases) {
        const std::string name = folder.Write("in.txt", c.bytes);
        EXPECT_EQ(FindUtf8Evidence(name.c_str()), c.evidence) << c.bytes;
    }
    EXPECT_EQ(FindUtf8Evidence((folder.GetPath() / "missing.txt").string().c_str()),
              kNoUtf8Evidence);
    EXPECT_EQ(FindUtf8Evidence(nullptr), kNoUtf8Evidence);

    StringList lines;
    lines.Add("plain");
    EXPECT_EQ(FindUtf8EvidenceInLines(lines), kNoUtf8Evidence);
    lines.Add("na\xC3\xAFve");
    EXPECT_EQ(FindUtf8EvidenceInLines(lines), kValidUtf8Text);
    // The verdict is for the whole list: one malformed line withdraws the evidence that the line
    // before it gave.
    lines.Add("caf\xE9");
    EXPECT_EQ(FindUtf8EvidenceInLines(lines), kNoUtf8Evidence);
}

// Large files are judged as their lines are: a sequence across the reading
// blocks counts, a byte that no sequence explains anywhere spoils the file,
// and a line longer than the reader's limit (judged in pieces) gives no
// evidence, as does a sequence cut by the end of the file.
TEST(Utf8TextTest, EvidenceOfLargeFilesAsTheirLinesGiveIt) {
    TemporaryFolder folder;
    const std::string line = std::string(70, 'a') + "\n";
    std::string text;
    while (text.size() < 3 * 1024 * 1024) {
        text += line;
    }
    const std::size_t block = 1024 * 1024;
    std::string across = text;
    // Puts C3 at offset 1048575 and A9 at 1048576, on either side of the 1 MiB mark. Both replace
    // an 'a' (columns 47 and 48 of a 71-byte line), so the line ends and the file size stay as
    // they were.
    across.replace(block - 1, 2, "\xC3\xA9");
    std::string spoiled = across;
    spoiled[2 * block + 5] = '\xE9';
    const std::string longLine = across + std::string(20000, 'b') + "\n";
    struct Case {
        std::string bytes;
        int evidence;
    } cases[] = {
        {text, kNoUtf8Evidence},
        {across, kValidUtf8Text},
        {spoiled, kNoUtf8Evidence},
        {longLine, kNoUtf8Evidence},
        {across + "caf\xC3\xA9", kValidUtf8Text},
        {across + "caf\xC3", kNoUtf8Evidence},
        {"\xEF\xBB\xBF" + text, kUtf8ByteOrderMark},
        {"\xEF" + across, kNoUtf8Evidence},
    };
    for (const Case& c : cases) {
        const std::string name = folder.Write("large.txt", c.bytes);
        // Prints the index of the case, because the bytes themselves run to megabytes.
        EXPECT_EQ(FindUtf8Evidence(name.c_str()), c.evidence) << &c - cases;
    }
}

TEST(Utf8TextTest, BoxDrawingCharactersHaveTheStandInsOfTheDosBoxes) {
    struct Case {
        int codePoint;
        char standIn;
    } cases[] = {
        {0x2500, '-'}, {0x2501, '-'}, {0x2502, '|'},  {0x2503, '|'},  {0x2504, '-'},
        {0x250A, '|'}, {0x250C, '+'}, {0x2510, '+'},  {0x253C, '+'},  {0x254B, '+'},
        {0x254C, '-'}, {0x254F, '|'}, {0x2550, '='},  {0x2551, '|'},  {0x2552, '+'},
        {0x256C, '+'}, {0x256D, '+'}, {0x2573, '+'},  {0x2574, '-'},  {0x2575, '|'},
        {0x257E, '-'}, {0x257F, '|'}, {0x24FF, '\0'}, {0x2580, '\0'}, {'-', '\0'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoxDrawingStandIn(c.codePoint), c.standIn) << std::hex << c.codePoint;
    }
}

TEST(Utf8TextTest, WindowsPunctuationIsFoldedAsCharacters) {
    // Some literals are split because a hex escape takes every hex digit that follows: "\x93"
    // directly before "dash" or "bytes" would swallow the d or the b.
    struct Case {
        const char* text;
        int keepDashes;
        const char* folded;
    } cases[] = {
        {"1.1.\xC2\xA0Title", 0, "1.1. Title"},
        {"voil\xC3\xA0 caf\xC3\xA9", 0, "voil\xC3\xA0 caf\xC3\xA9"}, // A0 and A9 as trail bytes
        {"\xE2\x80\x98q\xE2\x80\x99 \xE2\x80\x9Cq\xE2\x80\x9D", 0, "`q' \"q\""},
        {"\xE2\x80\xA2 item", 0, "- item"},
        {"en\xE2\x80\x93"
         "dash em\xE2\x80\x94"
         "dash",
         0, "en-dash em--dash"},
        {"en\xE2\x80\x93"
         "dash em\xE2\x80\x94"
         "dash",
         1,
         "en\xE2\x80\x93"
         "dash em\xE2\x80\x94"
         "dash"},
        {"\xE2\x94\x8C\xE2\x94\x80\xE2\x94\x90", 0, "+-+"},
        {"\xE2\x95\x91 \xE2\x95\x90\xE2\x95\x90 \xE2\x94\x82", 0, "| == |"},
        {"\xE2\x82\xAC \xE4\xB8\xAD", 0, "\xE2\x82\xAC \xE4\xB8\xAD"}, // other characters stay
        {"\x93"
         "bytes\x94 \xA0",
         0,
         "\x93"
         "bytes\x94 \xA0"}, // no sequence: left alone
        {"plain ASCII text", 0, "plain ASCII text"},
    };
    for (const Case& c : cases) {
        String text(c.text);
        const int changed = FoldUtf8Punctuation(text, c.keepDashes);
        EXPECT_STREQ(text.GetText(), c.folded) << c.text;
        // The result must be 1 exactly when the text differs afterwards, so text that needs no
        // folding, or whose dashes are kept, has to report 0.
        EXPECT_EQ(changed, std::string(c.text) != c.folded ? 1 : 0) << c.text;
    }
}

} // namespace
} // namespace vpg
