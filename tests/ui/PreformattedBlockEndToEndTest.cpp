/*
 * Whole conversions are run on documents with boxes, tables and option lists, and the lines that
 * the PDF sets in Courier are compared with the lines expected. Each test first calls Convert and
 * then looks at pdf, shown or log. FixedPitchFont finds the resource name of the font in pdf;
 * FixedPitchLines and FixedPitchSize then scan pdf line by line for the operator that selects this
 * name. Without a Courier font they yield an empty list and 0.
 */
#include "tests/ui/ConsoleConversion.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace vpg {
namespace {

// Whole conversions of laid-out regions: the lines that the PDF sets in its
// fixed-pitch font, read from the page content as written.
class PreformattedBlockEndToEndTest : public ConsoleConversion {
protected:
    // The resource name of the Courier font ("F3"), empty when none.
    std::string FixedPitchFont() const {
        const size_t base = pdf.find("/BaseFont /Courier");
        if (base == std::string::npos) {
            return "";
        }
        // Searching backwards relies on /Name standing before /BaseFont in the same font object;
        // in the other order this would pick up the name of an earlier font.
        const size_t name = pdf.rfind("/Name /", base);
        if (name == std::string::npos) {
            return "";
        }
        // "/Name /" has 7 characters, so "/Name /F3" followed by a line end gives "F3".
        const size_t start = name + 7;
        return pdf.substr(start, pdf.find_first_of(" \r\n", start) - start);
    }

    // The text of every line shown while the fixed-pitch font is set.
    std::vector<std::string> FixedPitchLines() const {
        // The space at the end keeps "/F3 " from matching a font named F30. When there is no
        // Courier font this is "/ ", which no line selecting a named font starts with, so nothing
        // is collected.
        const std::string font = "/" + FixedPitchFont() + " ";
        std::vector<std::string> shown;
        std::istringstream content(pdf);
        std::string line;
        // A font stays set until the next Tf line, so this flag has to outlive the single line.
        bool fixed = false;
        while (std::getline(content, line)) {
            // getline cuts at the LF only; a CR left behind would hide the " Tf" at the end of the
            // line.
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            // The length check comes first because size() - 3 would wrap round on a shorter line.
            if (line.size() > 3 && line.compare(line.size() - 3, 3, " Tf") == 0) {
                fixed = line.compare(0, font.size(), font) == 0;
                continue;
            }
            // Text is taken from lines that end a string with the PDF operator ", as in 0 0 (|
            // Menu  |) ". The first opening and the last closing parenthesis are used, so escaped
            // parentheses within the text do not cut it short.
            const size_t open = line.find('(');
            const size_t close = line.rfind(") \"");
            if (fixed && open != std::string::npos && close != std::string::npos && close > open) {
                shown.push_back(Unescape(line.substr(open + 1, close - open - 1)));
            }
        }
        return shown;
    }

    // The size of the fixed-pitch font where the PDF first sets it, 0 when
    // it never does.
    int FixedPitchSize() const {
        const std::string font = "/" + FixedPitchFont() + " ";
        std::istringstream content(pdf);
        std::string line;
        while (std::getline(content, line)) {
            if (line.compare(0, font.size(), font) == 0 && line.find(" Tf") != std::string::npos) {
                // stoi stops at the first character that is no digit: "/F3 12 Tf" gives 12, and a
                // fractional size would lose its fraction.
                return std::stoi(line.substr(font.size()));
            }
        }
        return 0;
    }

    static std::string Unescape(const std::string& text) {
        std::string plain;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\\' && i + 1 < text.size()) {
                ++i;
            }
            plain += text[i];
        }
        return plain;
    }
};

TEST_F(PreformattedBlockEndToEndTest, RegionsKeepTheirLayoutInTheFixedPitchBlock) {
    struct Case {
        const char* name;
        std::string document;
        std::vector<std::string> block;
    };
    // The last two cases hold the same first two rows, once between table directives and once left
    // to detection. In both, _Small_ and *Large* keep their marks, whereas emphasis marks in prose
    // are taken out.
    const Case cases[] = {
        {"a box with its borders",
         "Screen\n\nIt shows:\n\n"
         "    +-------+\n    | Menu  |\n    +-------+\n    | 1 Open|\n    +-------+\n\nEnd.\n",
         {"    +-------+", "    | Menu  |", "    +-------+", "    | 1 Open|", "    +-------+"}},
        {"a bordered table",
         "Sizes\n\nThe parts:\n\n"
         "+------+------+\n| Name | Size |\n+------+------+\n| a    | 1    |\n"
         "+------+------+\n\nEnd.\n",
         {"+------+------+", "| Name | Size |", "+------+------+", "| a    | 1    |",
          "+------+------+"}},
        {"a table with marked words",
         "Prices\n\n$_$_BEGIN_TABLE\nItem     _Small_  *Large*\nTea        1.20    1.80\n"
         "$_$_END_TABLE\n\nEnd.\n",
         {"Item     _Small_  *Large*", "Tea        1.20    1.80"}},
        {"a detected table with marked words",
         "Prices\n\nItem     _Small_  *Large*\nTea        1.20    1.80\n"
         "Coffee     1.50    2.10\n\nEnd.\n",
         {"Item     _Small_  *Large*", "Tea        1.20    1.80", "Coffee     1.50    2.10"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Convert(c.document, "")) << c.name;
        // The whole list is compared, so a split row, a lost indent, or a heading or directive
        // line set in Courier fails as well.
        EXPECT_EQ(FixedPitchLines(), c.block) << c.name;
        EXPECT_TRUE(Shows("End.")) << c.name << shown;
    }
}

// A bordered table as wide as the page allows keeps every row on one line:
// the size fitted to it does not make its lines wider than the page.
TEST_F(PreformattedBlockEndToEndTest, AWideBorderedTableKeepsItsRowsWhole) {
    // The cells take 14 + 10 + 22 + 8 + 40 = 94 characters and the six plus signs bring the line
    // to 100.
    const std::string border = "+" + std::string(14, '-') + "+" + std::string(10, '-') + "+" +
                               std::string(22, '-') + "+" + std::string(8, '-') + "+" +
                               std::string(40, '-') + "+";
    auto row = [](const std::string& a, const std::string& b, const std::string& c,
                  const std::string& d, const std::string& e) {
        // The width counts the leading space but not the bar: "Fuel" in 8 is one space, four
        // letters and three spaces. A text may have at most width - 1 characters, or the unsigned
        // subtraction wraps round.
        auto cell = [](const std::string& text, size_t width) {
            return " " + text + std::string(width - 1 - text.size(), ' ') + "|";
        };
        return "|" + cell(a, 14) + cell(b, 10) + cell(c, 22) + cell(d, 8) + cell(e, 40);
    };
    const std::vector<std::string> table = {
        border,
        row("Harbour", "Berths", "Depth at low water", "Fuel", "Contact"),
        border,
        row("Kirkwall", "120", "3.5 m", "yes", "01856 555 0101"),
        row("Lerwick", "200", "6.5 m", "yes", "01595 555 0303"),
        border};
    ASSERT_EQ(border.size(), 100u);
    std::string document = "Harbours\n\nThe facilities:\n\n";
    for (const std::string& line : table) {
        document += line + "\n";
    }
    ASSERT_TRUE(Convert(document + "\nEnd.\n", ""));
    EXPECT_EQ(FixedPitchLines(), table);
}

// A single line of dashes and plus signs is not enough to make a block: it is shown as text, and
// the paragraph before it still loses its emphasis marks.
TEST_F(PreformattedBlockEndToEndTest, ProseAroundABlockStaysProportional) {
    ASSERT_TRUE(Convert("Rules\n\nA text *with* emphasis.\n\n-+-+-+-+-+-+-\n\nMore text.\n", ""));
    EXPECT_TRUE(FixedPitchLines().empty());
    EXPECT_TRUE(Shows("A text with emphasis.")) << shown;
    EXPECT_TRUE(Shows("-+-+-+-+-+-+-")) << shown;
}

// The size of a block must not be fitted to the longest line of the whole document. The loop adds
// 33 characters at a time to the first 31 and stops at 427, far wider than the three option lines.
TEST_F(PreformattedBlockEndToEndTest, LongParagraphLinesDoNotShrinkTheBlocks) {
    std::string paragraph = "A paragraph written as one line";
    while (paragraph.size() < 400) {
        paragraph += ", as many editors save their text";
    }
    ASSERT_TRUE(Convert("Notes\n\n" + paragraph + ".\n\nThe options:\n\n" +
                            "    -v      verbose output\n    -q      quiet, only errors\n" +
                            "    -f F    use F as the log\n\nEnd.\n",
                        ""));
    EXPECT_EQ(FixedPitchLines().size(), 3u);
    // The body size: the block is no wider than the text around it.
    EXPECT_EQ(FixedPitchSize(), 12);
}

// A table built of NEW_ROW and NEW_CELL directive lines is set as the grid of
// its cells; the directive lines themselves are not text of the document.
TEST_F(PreformattedBlockEndToEndTest, AUserTaggedTableShowsItsCellsNotItsDirectives) {
    // The rows are tagged "head", "data" and nothing, and each must give one line of the grid.
    // Counting from 0, "Moons" starts at column 8 and both numbers at column 9, clear of
    // "Jupiter", the widest cell of the first column.
    const std::string document = "Moons\n\nThe planets:\n\n$_$_BEGIN_USER_TABLE\n"
                                 "$_$_NEW_ROW head\n$_$_NEW_CELL\nPlanet\n$_$_NEW_CELL\nMoons\n"
                                 "$_$_NEW_ROW data\n$_$_NEW_CELL\nMars\n$_$_NEW_CELL\n2\n"
                                 "$_$_NEW_ROW\n$_$_NEW_CELL\nJupiter\n$_$_NEW_CELL\n95\n"
                                 "$_$_END_USER_TABLE\n\nEnd.\n";
    ASSERT_TRUE(Convert(document, ""));
    EXPECT_EQ(FixedPitchLines(),
              (std::vector<std::string>{"Planet  Moons", "Mars     2", "Jupiter  95"}));
    EXPECT_EQ(shown.find("NEW_"), std::string::npos) << shown;
    EXPECT_TRUE(Shows("End.")) << shown;
}

// What the words of a region's lines hold is reported once, under the line
// that holds them.
TEST_F(PreformattedBlockEndToEndTest, MessagesOfRegionLinesAreReportedOnceUnderTheirLine) {
    ASSERT_TRUE(Convert("Some ordinary text of the document here.\n"
                        "\n"
                        "    Name      Site              Year\n"
                        "    Alpha     www.example.com   1999\n"
                        "    Beta      example.net       2001\n"
                        "    Gamma     foo.bar.baz       2005\n"
                        "\n"
                        "More ordinary text after the table.\n",
                        ""));
    const char* sites[] = {"www.example.com", "example.net", "foo.bar.baz"};
    for (int i = 0; i < 3; ++i) {
        const std::string message = "INFO: Ignoring \"newsgroup\" " + std::string(sites[i]);
        const std::string expected = "Line " + std::to_string(4 + i) + " - " + message;
        // The search leaves out the line number, so a repeat reported under another line would be
        // found too.
        const size_t first = log.find(message);
        ASSERT_NE(first, std::string::npos) << log;
        EXPECT_EQ(log.find(message, first + 1), std::string::npos) << log;
        EXPECT_TRUE(Logs(expected)) << log;
    }
}

} // namespace
} // namespace vpg
