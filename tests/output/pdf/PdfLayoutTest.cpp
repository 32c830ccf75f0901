/*
 * Checks how statements become lines on pages: page geometry, filling and justifying, bullets,
 * headings, fixed-pitch text, page breaks, headers and footers. Settings are turned into a layout
 * when the document is reset, so a test changes them first and resets afterwards. Statements then
 * pass through a queue of text runs to the page, and the tests read the page back as a list of PDF
 * operator lines. Much of the expected output is worked out from the default page, 415 by 697
 * points of usable space with body lines of 12. What is added only at writing, such as the last
 * page's footer, is read from the finished PDF.
 */
#include "PdfTestSupport.h"

#include "output/pdf/PdfCatalog.h"
#include "output/pdf/PdfOutlines.h"
#include "output/pdf/PdfPageTree.h"
#include "output/pdf/PdfTextWidth.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg {
namespace {

using Lines = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so settings do not leak between tests. Within a
// test they do carry over: Reset sets the body size and leaves the other settings as they are, so
// a loop over cases has to set whatever differs.
class PdfLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }

    // Forces body size 10, on which the expected numbers rest. A test that wants another size has
    // to call ResetDocument itself.
    void Reset() {
        document_.GetSettings().bodyFontSize = 10;
        document_.ResetDocument();
    }

    // The paragraph end comes before the preformatted flag, so a fixed-pitch line has to pass
    // both.
    void Add(int type, const char* text, int paragraphEnd = 1, int preformatted = 0) {
        TextStyle style;
        style.statementType = type;
        style.preformatted = preformatted;
        document_.AddStatement(style, text, paragraphEnd);
    }

    Lines Page(int index) { return PageLines(document_, index); }
    PdfPageTree& Tree() { return *document_.pGetPageTree(); }

    // The lines of a page after its start (header, font, origin, leading).
    Lines Body(int index, size_t skip = 7) {
        Lines lines = Page(index);
        // Seven lines open a page without a header, as the A4 test lists them. The minimum keeps
        // the range valid when a page has fewer lines than are skipped.
        return Lines(lines.begin() + static_cast<long>(std::min(skip, lines.size())), lines.end());
    }

    PdfDocument document_;
};

TEST_F(PdfLayoutTest, A4DefaultsGiveTheDocumentedGeometryAndPageStart) {
    const PdfLayout& layout = document_.GetLayout();
    EXPECT_EQ(layout.pageWidth, 595);
    EXPECT_EQ(layout.pageHeight, 841);
    EXPECT_EQ(layout.topMargin, 72);
    EXPECT_EQ(layout.bottomMargin, 72);
    EXPECT_EQ(layout.leftMargin, 90);
    EXPECT_EQ(layout.rightMargin, 90);
    // 595 less two margins of 90 is 415, and 841 less two of 72 is 697. The text starts at the top
    // left corner of that area, 90 across and 841 - 72 = 769 up.
    EXPECT_EQ(layout.usableWidth, 415);
    EXPECT_EQ(layout.usableHeight, 697);
    EXPECT_EQ(layout.leading, 12);
    EXPECT_EQ(Page(0),
              (Lines{"BT", "0 Tw", "/F1 12 Tf", "/F1 10 Tf", "1 0 0 1 90 769 Tm", "0 g", "12 TL"}));
}

TEST_F(PdfLayoutTest, PaperSizesAndLandscape) {
    struct Case {
        int paper;
        int landscape;
        int width;
        int height;
    } cases[] = {
        {1, 0, 841, 1190}, {2, 0, 595, 841}, {3, 0, 419, 595},  {4, 0, 612, 792}, {4, 1, 792, 612},
        {5, 0, 612, 1008}, {6, 0, 521, 756}, {7, 0, 792, 1224}, {0, 0, 595, 841}, {9, 1, 841, 595},
    };
    // Sizes outside the table, here 0 and 9, fall back to the 595 by 841 page of size 2, and
    // landscape swaps the two sides of whichever size was chosen.
    for (const Case& c : cases) {
        document_.GetSettings().paperSize = c.paper;
        document_.GetSettings().landscape = c.landscape;
        Reset();
        EXPECT_EQ(document_.GetLayout().pageWidth, c.width) << c.paper;
        EXPECT_EQ(document_.GetLayout().pageHeight, c.height) << c.paper;
    }
    // The settings of the last case are still in force: the fallback size in landscape.
    std::string pdf = WritePdf(document_);
    EXPECT_NE(pdf.find("/MediaBox [ 0 0 841 595 ]"), std::string::npos);
}

TEST_F(PdfLayoutTest, MarginsAndLeading) {
    document_.GetSettings().topMarginTwips = 567;
    document_.GetSettings().leftMarginTwips = 1134;
    document_.GetSettings().bodyFontSize = 11;
    // Calls the document directly because Reset would put the body size back to 10.
    document_.ResetDocument();
    const PdfLayout& layout = document_.GetLayout();
    // A twip is a twentieth of a point and fractions are cut off: 567 / 20 = 28.35 gives 28, and
    // 1134 / 20 = 56.7 gives 56.
    EXPECT_EQ(layout.topMargin, 28);
    EXPECT_EQ(layout.leftMargin, 56);
    EXPECT_EQ(layout.bottomMargin, 72);
    // The two margins are added in twips before the division: 2934 / 20 gives 146, which leaves
    // 449 points.
    EXPECT_EQ(layout.usableWidth, 595 - (1134 + 1800) / 20);
    EXPECT_EQ(layout.usableHeight, 841 - (567 + 1440) / 20);
    EXPECT_EQ(layout.leading, 13);
}

TEST_F(PdfLayoutTest, PreformattedSizeFitsTheLongestLine) {
    struct Case {
        int longest;
        int minimum;
        int size;
    } cases[] = {
        // 415 points of usable width: 100 characters at 7 points would be 420
        // points wide and broken by the filler, so 6; 70 characters fit at
        // 9, not 10 (420 points); 72 characters at 9 are 388 points.
        {100, 5, 6}, {70, 5, 9}, {72, 5, 9}, {100, 8, 8}, {20, 5, 10}, {0, 5, 10},
    };
    // The minimum wins over the fit: 100 characters at 8 points are 480 wide, yet 8 stays. Short
    // lines, and a longest line of 0, end at 10 and do not grow to fill the width.
    for (const Case& c : cases) {
        document_.GetSettings().longestLine = c.longest;
        document_.GetSettings().minimumFontSize = c.minimum;
        Reset();
        EXPECT_EQ(document_.GetLayout().preformattedFontSize, c.size) << c.longest;
    }
}

// The PDF operator " takes a word spacing, a character spacing and a string, moves to the next
// line and shows the string. The first number is therefore the justification, and 0 means none.
TEST_F(PdfLayoutTest, ShortParagraphIsOneUnjustifiedLine) {
    Add(0, "Hello world.");
    EXPECT_EQ(Body(0), (Lines{"0 0 (Hello world.) \""}));
}

TEST_F(PdfLayoutTest, FullLinesAreJustifiedWithWordSpacing) {
    Add(0, "The quick brown fox jumps over the lazy dog and keeps on running through the "
           "wide green fields until the evening comes and the sun goes down behind the hills.");
    Lines body = Body(0);
    ASSERT_EQ(body.size(), 2u);
    // The first line is spaced out to the width; the last one, mostly empty, is not.
    EXPECT_NE(body[0].find(" 0 (The quick brown fox"), std::string::npos);
    // The spacing must not be a bare 0; its exact value is left to the test of the filler's
    // limits.
    EXPECT_NE(body[0].substr(0, 2), "0 ");
    EXPECT_EQ(body[0].back(), '"');
    EXPECT_EQ(body[1].substr(0, 5), "0 0 (");
}

TEST_F(PdfLayoutTest, JustificationOffWritesNoSpacing) {
    document_.GetSettings().justify = 0;
    Reset();
    Add(0, "The quick brown fox jumps over the lazy dog and keeps on running through the "
           "wide green fields until the evening comes and the sun goes down behind the hills.");
    for (const std::string& line : Body(0)) {
        EXPECT_EQ(line.substr(0, 5), "0 0 (") << line;
    }
}

// n zeros: in Times at 10 points each is 5 points wide, a blank 2.5 and an
// "i" 2.78; widths are truncated to whole points.
std::string Z(int n) {
    return std::string(static_cast<size_t>(n), '0');
}

// The spacing is passed as text because a justified line shows three decimals and an unjustified
// one a bare 0.
std::string Shown(const std::string& spacing, const std::string& text) {
    return spacing + " 0 (" + text + ") \"";
}

// The limits of the filler on a usable width of 415 points: a line is
// spaced out unless more than a fifth of it (83 points) would stay empty; a
// paragraph's next run is joined while the line is narrower than 365
// points, whole when both together stay below 395 points, else word by word
// while each word keeps the line below 395; a long run breaks before a word
// that would take the line past 395.
TEST_F(PdfLayoutTest, TheFillerKeepsEachSideOfItsLimits) {
    // The sums leave out the blank between two runs. 300 + 94 makes 394 and joins, although the
    // joined line is 300.28 + 2.5 + 94.46, cut to 397 points; the 18 left over, shared by its two
    // blanks, give 9.000. The shared case works alike: 65 zeros and three blanks are 332 points,
    // and 83 / 3 is 27.667.
    const struct {
        const char* limit;
        std::vector<std::string> runs;
        Lines lines;
    } cases[] = {
        {"332 points, 83 empty: spaced",
         {Z(33) + " " + Z(33)},
         {Shown("83.000", Z(33) + " " + Z(33))}},
        {"331 points, 84 empty: not spaced",
         {Z(31) + " " + Z(32) + "iiiii"},
         {Shown("0", Z(31) + " " + Z(32) + "iiiii")}},
        {"the spacing is shared by the blanks",
         {Z(16) + " " + Z(16) + " " + Z(16) + " " + Z(17)},
         {Shown("27.667", Z(16) + " " + Z(16) + " " + Z(16) + " " + Z(17))}},
        {"no blank: never spaced", {Z(67)}, {Shown("0", Z(67))}},
        {"364 points: the next run joins",
         {Z(34) + " " + Z(35) + "iiiiii", Z(2)},
         {Shown("19.500", Z(34) + " " + Z(35) + "iiiiii " + Z(2))}},
        {"365 points: no joining",
         {Z(36) + " " + Z(36) + "i", Z(2)},
         {Shown("50.000", Z(36) + " " + Z(36) + "i"), Shown("0", Z(2))}},
        {"300 + 94 points: joined whole",
         {Z(29) + " " + Z(30) + "i", Z(15) + "iiiiiii"},
         {Shown("9.000", Z(29) + " " + Z(30) + "i " + Z(15) + "iiiiiii")}},
        {"300 + 95 points: word by word",
         {Z(29) + " " + Z(30) + "i", Z(8) + " " + Z(9) + "iii"},
         {Shown("36.500", Z(29) + " " + Z(30) + "i " + Z(8)), Shown("0", Z(9) + "iii")}},
        {"a first word of 94 points is taken",
         {Z(29) + " " + Z(30) + "i", Z(15) + "iiiiiii " + Z(2)},
         {Shown("9.000", Z(29) + " " + Z(30) + "i " + Z(15) + "iiiiiii"), Shown("0", Z(2))}},
        {"a first word of 95 points is not",
         {Z(29) + " " + Z(30) + "i", Z(19) + " " + Z(2)},
         {Shown("0", Z(29) + " " + Z(30) + "i"), Shown("0", Z(19) + " " + Z(2))}},
        {"200 + 195 points stay on the line",
         {Z(40) + " " + Z(39) + " " + Z(10)},
         {Shown("18.000", Z(40) + " " + Z(39)), Shown("0", Z(10))}},
        {"200 + 196 points break",
         {Z(40) + " " + Z(37) + "iiii " + Z(10)},
         {Shown("0", Z(40)), Shown("0", Z(37) + "iiii " + Z(10))}},
    };
    for (const auto& c : cases) {
        Reset();
        for (size_t i = 0; i < c.runs.size(); ++i) {
            // Only the last run ends the paragraph; the runs before it stay open so that the
            // filler may join them.
            Add(0, c.runs[i].c_str(), i + 1 == c.runs.size() ? 1 : 0);
        }
        EXPECT_EQ(Body(0), c.lines) << c.limit;
    }
}

// Joining puts one blank between the runs, which neither of them carries itself.
TEST_F(PdfLayoutTest, ParagraphRunsAreJoinedUntilTheParagraphEnds) {
    Add(0, "First part of a paragraph", 0);
    Add(0, "and its second part.", 1);
    EXPECT_EQ(Body(0), (Lines{"0 0 (First part of a paragraph and its second part.) \""}));
}

TEST_F(PdfLayoutTest, BlankLineAtTheTopIsDroppedAndInTheMiddleIsEmpty) {
    // With nothing above it the blank line writes no operator, so the text that follows starts at
    // the top of the page.
    Add(1, "");
    EXPECT_TRUE(Body(0).empty());
    Add(0, "Text.");
    Add(1, "");
    EXPECT_EQ(Body(0), (Lines{"0 0 (Text.) \"", "0 0 () \""}));
}

TEST_F(PdfLayoutTest, OneCharacterBulletBecomesAMiddleDot) {
    Add(210, "* An item");
    // Bullet width of "*  " at 10 points in Times: (500 + 250 + 250) x 10 / 1000.
    EXPECT_EQ(Body(0),
              (Lines{"20 0 Td", "-10.000 0 Td", "0 0 (\xB7) \"", "10.000 0 Td", "(An item) Tj"}));
}

TEST_F(PdfLayoutTest, TwoCharacterBulletStaysAsWritten) {
    Add(211, "1. First");
    Lines body = Body(0);
    ASSERT_GE(body.size(), 3u);
    // The first two lines are the moves for the indentation and the bullet, as with a
    // one-character bullet.
    EXPECT_EQ(body[2], "0 0 (1.) \"");
}

TEST_F(PdfLayoutTest, HeadingIsSetInTheHeadingFontAndFiledInTheOutline) {
    Add(101, "1. Introduction");
    // Both the leading of 12 and the size of 10 grow by 6 for the heading. They are set back right
    // after it, or the body text that follows would keep the heading's look.
    EXPECT_EQ(Body(0),
              (Lines{"18 TL", "/F2 16 Tf", "0 0 (1. Introduction) \"", "12 TL", "/F1 10 Tf"}));
    PdfOutlines* outlines = document_.pGetCatalog()->pGetOutlines();
    ASSERT_EQ(outlines->GetItemCount(), 1);
    EXPECT_STREQ(outlines->pGetItem(0)->GetTitle().GetText(), "1. Introduction");
    // 697 left before the heading: 697 + 6 + 2 x 10 + 50.
    EXPECT_STREQ(outlines->pGetItem(0)->GetDestination().GetText(), "[4 0 R /XYZ 0 773 null]");
    EXPECT_EQ(outlines->pGetItem(0)->GetLevel(), 1);
}

// Fills the first page to exactly used points with body lines of 12 points
// and fixed-pitch lines of 11.
void FillFirstPage(PdfDocument& document, int used) {
    int fixed = 0;
    // 11 is one less than 12, so each fixed-pitch line shifts the remainder by one and at most 11
    // of them are needed. For 607 points, five lines take 55 and the remaining 552 are 46 body
    // lines.
    while ((used - 11 * fixed) % 12 != 0) {
        ++fixed;
    }
    TextStyle code;
    // At the default settings a fixed-pitch line is set at 10 points with a leading of 11, on
    // which the sum depends.
    code.statementType = 0;
    code.preformatted = 1;
    for (int i = 0; i < fixed; ++i) {
        document.AddStatement(code, "code", 1);
    }
    TextStyle text;
    text.statementType = 0;
    for (int i = 0; i < (used - 11 * fixed) / 12; ++i) {
        document.AddStatement(text, "Line.", 1);
    }
}

TEST_F(PdfLayoutTest, EveryHeadingTypeHasItsSizeRoomAndLevel) {
    const struct {
        int type;
        int increment;
        int lines; // of room it needs on the page
        int level;
    } cases[] = {
        {101, 6, 5, 1}, {102, 4, 4, 2}, {103, 3, 3, 3}, {104, 0, 3, 4}, {105, 0, 3, 5},
        {106, 0, 3, 6}, {111, 6, 5, 1}, {112, 4, 4, 2}, {113, 3, 3, 3}, {114, 0, 3, 4},
        {115, 0, 3, 5}, {116, 0, 3, 6}, {120, 4, 4, 2}, {121, 4, 4, 2}, {131, 6, 5, 1},
        {132, 4, 4, 2}, {133, 3, 3, 3}, {134, 0, 3, 4}, {135, 0, 3, 5}, {136, 0, 3, 6},
    };
    for (const auto& c : cases) {
        Reset();
        Add(c.type, "Title");
        const std::string size = std::to_string(10 + c.increment);
        EXPECT_EQ(Body(0), (Lines{std::to_string(12 + c.increment) + " TL", "/F2 " + size + " Tf",
                                  "0 0 (Title) \"", "12 TL", "/F1 10 Tf"}))
            << c.type;
        PdfOutlines* outlines = document_.pGetCatalog()->pGetOutlines();
        ASSERT_EQ(outlines->GetItemCount(), 1) << c.type;
        EXPECT_EQ(outlines->pGetItem(0)->GetLevel(), c.level) << c.type;

        // The room is (line height + increment) x lines; one point less
        // starts a new page.
        const int room = (12 + c.increment) * c.lines;
        // Type 101 needs 18 x 5 = 90 points. With 607 used exactly 90 are left and the heading
        // stays; with 608 used it moves to page two.
        for (int missing : {0, 1}) {
            Reset();
            FillFirstPage(document_, 697 - room + missing);
            Add(c.type, "Title");
            EXPECT_EQ(Tree().GetPageCount(), 1 + missing) << c.type << " missing " << missing;
        }
    }
    // A contents header is no heading: body text.
    Reset();
    Add(151, "1. Title");
    EXPECT_EQ(Body(0), (Lines{"0 0 (1. Title) \""}));
}

TEST_F(PdfLayoutTest, HeadingNearTheBottomStartsANewPage) {
    // 12 points a line: 50 lines leave 97 points, 51 lines 85 (< 18 x 5).
    for (int i = 0; i < 51; ++i) {
        Add(0, "Line.");
    }
    // Less is left than the heading asks for, though its own line would still fit: the room keeps
    // a heading from standing alone at the foot of a page.
    Add(101, "1. Late heading");
    EXPECT_EQ(Tree().GetPageCount(), 2);
    Reset();
    for (int i = 0; i < 50; ++i) {
        Add(0, "Line.");
    }
    Add(101, "1. Late heading");
    EXPECT_EQ(Tree().GetPageCount(), 1);
}

TEST_F(PdfLayoutTest, TaggedStatementsAreDroppedAndTypeMinusTwoAfterHeadingIsBlank) {
    Add(241, "A contents list line");
    // Both statements end their paragraph, so an empty page means that they were dropped and are
    // not just waiting in the queue.
    Add(1005, "A directive");
    EXPECT_TRUE(Body(0).empty());
    Add(101, "1. Heading");
    size_t before = Body(0).size();
    Add(-2, "");
    // Counted as a blank line: an empty line after the heading text.
    EXPECT_EQ(Body(0).size(), before + 1);
    EXPECT_EQ(Body(0).back(), "0 0 () \"");
}

TEST_F(PdfLayoutTest, FormFeedStartsOnePageAndKeepsTheParagraphBeforeIt) {
    Add(0, "Unfinished paragraph", 0);
    // The first form feed writes out the run still queued, although its paragraph never ended, and
    // then opens page two. The second finds that page blank and adds none.
    Add(2, "");
    Add(2, "");
    EXPECT_EQ(Tree().GetPageCount(), 2);
    EXPECT_EQ(Body(0).front(), "0 0 (Unfinished paragraph) \"");
}

TEST_F(PdfLayoutTest, PreformattedTextSwitchesToTheFixedFontAndBack) {
    // 60 characters at 10 points are 360 wide and fit, so the fixed font stays at 10.
    document_.GetSettings().longestLine = 60;
    Reset();
    int size = document_.GetLayout().preformattedFontSize;
    ASSERT_EQ(size, 10);
    Add(0, "Before.");
    Add(0, "    code  line", 1, 1);
    Add(0, "After.");
    // The blanks inside and in front of the fixed-pitch text are kept. Font and leading change
    // together, from 12 to 11 and back, since the next-line operator moves by the leading in
    // force.
    EXPECT_EQ(Body(0), (Lines{"0 0 (Before.) \"", "/F3 10 Tf", "11 TL", "0 0 (    code  line) \"",
                              "/F1 10 Tf", "12 TL", "0 0 (After.) \""}));
}

TEST_F(PdfLayoutTest, AFixedPitchLineTooWideForThePageKeepsItsIndentation) {
    document_.GetSettings().longestLine = 60;
    Reset();
    // A Courier character is 6 points wide at size 10: the line of 84
    // characters is 504 points, wider than the usable 415, and is broken.
    const std::string code = "            printf(\"%d %d\\n\", first_value, second_value, third);";
    const std::string wide = code + " /* a comment */";
    Add(0, wide.c_str(), 1, 1);
    // The first piece has 64 characters with its twelve blanks, 384 points. The next word would
    // add 12 and pass the limit of 395, so it goes to a new line, which starts at the margin
    // without the indentation.
    EXPECT_EQ(Body(0),
              (Lines{"/F3 10 Tf", "11 TL",
                     "0 0 (            printf\\(\"%d %d\\\\n\", first_value, second_value, "
                     "third\\);) \"",
                     "0 0 (/* a comment */) \""}));
}

// The heading carries the preformatted flag, so what is restored after it is the fixed font with
// its leading of 11 and not the body font.
TEST_F(PdfLayoutTest, HeadingInFixedPitchTextReturnsToTheFixedFont) {
    Add(0, "code", 1, 1);
    TextStyle heading;
    heading.statementType = 102;
    heading.preformatted = 1;
    document_.AddStatement(heading, "2. Heading", 1);
    Lines body = Body(0);
    ASSERT_GE(body.size(), 2u);
    EXPECT_EQ(body[body.size() - 2], "/F3 10 Tf");
    EXPECT_EQ(body.back(), "11 TL");
}

TEST_F(PdfLayoutTest, LongBulletContinuesWithOneMoreIndentLevel) {
    std::string text = "- ";
    for (int i = 0; i < 30; ++i) {
        text += "word ";
    }
    TextStyle style;
    style.statementType = 210;
    // The paragraph is left open so that its runs stay in the queue. The text has 152 characters,
    // more than a run's 120, so it is split. The second run becomes type 216 with one more indent
    // level: the same type would look like another bullet.
    document_.AddStatement(style, text.c_str(), 0);
    TextRunList& queue = Tree().GetQueue();
    ASSERT_EQ(queue.GetCount(), 2);
    EXPECT_EQ(queue.GetStyle(0).statementType, 210);
    EXPECT_EQ(queue.GetStyle(1).statementType, 216);
    EXPECT_EQ(queue.GetStyle(1).indentLevel, 1);
}

TEST_F(PdfLayoutTest, StatementTextIsQueuedInRunsWithoutBlanksAtTheirEnds) {
    std::string words;
    for (int i = 0; i < 24; ++i) {
        words += "word ";
    }
    const std::string wordsTrimmed = words.substr(0, words.size() - 1);
    const std::string wide(120, 'y');
    // A run holds up to 120 characters. The 24 words with their blanks are exactly that many, so
    // they stay together and lose the last blank, while one more character starts a second run. A
    // single word of 120 is not split.
    struct Case {
        std::string text;
        Lines runs;
    } cases[] = {
        {"  short text \t ", {"short text"}},
        {" " + wide.substr(1), {wide.substr(1)}},
        {wide, {wide}},
        {words, {wordsTrimmed}},
        {words + "x", {wordsTrimmed, "x"}},
        {"\t" + words + "x ", {wordsTrimmed, "x"}},
    };
    for (const Case& c : cases) {
        Reset();
        // Without a paragraph end the runs wait in the queue, where they can be read before the
        // filler joins or breaks them.
        Add(0, c.text.c_str(), 0);
        TextRunList& queue = Tree().GetQueue();
        Lines runs;
        for (int i = 0; i < queue.GetCount(); ++i) {
            runs.push_back(queue.GetText(i));
        }
        EXPECT_EQ(runs, c.runs) << c.text;
    }
}

// The texts shown by a page's operator lines, unescaped.
Lines ShownTexts(const Lines& lines) {
    Lines shown;
    for (const std::string& line : lines) {
        // The first opening and the last closing bracket enclose the string, since brackets within
        // it are escaped. Operator lines without a string are passed over.
        size_t open = line.find('(');
        size_t close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close < open) {
            continue;
        }
        std::string text;
        for (size_t i = open + 1; i < close; ++i) {
            // Drops the backslash and keeps what follows. An octal escape thus leaves its three
            // digits, which the double-byte test counts on.
            if (line[i] == '\\') {
                ++i;
            }
            text += line[i];
        }
        shown.push_back(text);
    }
    return shown;
}

Lines Words(const std::string& text) {
    Lines words;
    std::string word;
    // The blank added at the end closes the last word; several blanks in a row give no empty
    // words.
    for (char c : text + " ") {
        if (c != ' ') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

std::string WithoutBlanks(const std::string& text) {
    std::string kept;
    for (char c : text) {
        // pdftotext breaks lines and ends pages at places of its own, so line feeds and form feeds
        // are dropped with the blanks before texts are compared.
        if (c != ' ' && c != '\n' && c != '\f') {
            kept += c;
        }
    }
    return kept;
}

TEST_F(PdfLayoutTest, AWordWiderThanTheLineBreaksAtTheLineWidth) {
    std::string url = "http://www.example.com/";
    while (url.size() < 300) {
        url += "path" + std::to_string(url.size()) + "/";
    }
    std::string compound;
    // These 100 characters put the hyphenated word across the run limit of 120. It is narrower
    // than a line, so it has to come out whole all the same.
    for (int i = 0; i < 100 / 5; ++i) {
        compound += "word ";
    }
    compound += "well-known-and-hyphenated-compound-words-stay-whole here.";
    struct Case {
        int type;
        int preformatted;
        std::string text;
        std::string shown; // the text without its bullet
        // A bullet item loses its indentation of 20 points and has 395 left.
        int available;
    } cases[] = {
        {0, 0, "See " + url + " for the details.", "See " + url + " for the details.", 415},
        {210, 0, "- " + url + " item", url + " item", 395},
        {0, 1, "    data = \"" + std::string(150, 'x') + "\";",
         "    data = \"" + std::string(150, 'x') + "\";", 415},
        {0, 0, compound, compound, 415},
    };
    for (const Case& c : cases) {
        // Keeps the fixed font at 10 points, where a character is 6 wide, as the width check below
        // assumes.
        document_.GetSettings().longestLine = 60;
        Reset();
        Add(c.type, c.text.c_str(), 1, c.preformatted);
        Lines shown = ShownTexts(Body(0));
        if (c.type == 210) {
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.front(), "\xB7");
            shown.erase(shown.begin());
        }
        std::string joined;
        Lines shownWords;
        for (const std::string& line : shown) {
            int width = c.preformatted ? 6 * static_cast<int>(line.size())
                                       : PdfTextWidth(line.c_str(), 0, -1, 10);
            EXPECT_LE(width, c.available) << line;
            joined += line;
            for (const std::string& word : Words(line)) {
                shownWords.push_back(word);
            }
        }
        // Every character is kept, in order, and a word is only divided
        // where it is wider than a line.
        EXPECT_EQ(WithoutBlanks(joined), WithoutBlanks(c.shown));
        size_t next = 0;
        for (const std::string& word : Words(c.shown)) {
            std::string pieces;
            size_t count = 0;
            // Collects shown pieces until they are as long as the source word. More than one piece
            // means that the word was divided, which is accepted only if it is wider than the
            // line.
            while (next < shownWords.size() && pieces.size() < word.size()) {
                pieces += shownWords[next++];
                ++count;
            }
            EXPECT_EQ(pieces, word);
            if (count > 1) {
                EXPECT_GT(PdfTextWidth(word.c_str(), c.preformatted, -1, 10), c.available) << word;
            }
        }
        std::string path = SavePdf(WritePdf(document_), "pdf_long_word.pdf");
        CommandResult text = RunCommand("pdftotext -layout " + path + " -");
        EXPECT_NE(WithoutBlanks(text.output).find(WithoutBlanks(c.shown)), std::string::npos)
            << text.output;
    }
}

TEST_F(PdfLayoutTest, ABrokenDoubleByteWordKeepsEachCharacterWholeAndEndsAtItsBlank) {
    document_.GetSettings().doubleByteText = 1;
    Reset();
    std::string word;
    std::string shownWord; // as the page shows it: each byte in octal
    // Wider than a line, but one run of the queue with the word after it.
    for (int i = 0; i < 50; ++i) {
        word += "\x88\x9F";
        // 88 is 210 in octal and 9F is 237. ShownTexts drops the backslashes, so one character
        // reads as six digits.
        shownWord += "210237";
    }
    // A lead byte that ends the word has no trail byte: it stands alone.
    word += "\x88";
    shownWord += "210";
    Add(0, (word + " next").c_str());
    const Lines shown = ShownTexts(Body(0));
    ASSERT_GT(shown.size(), 1u);
    std::string joined;
    // Leaves out the last line, which ends with the lone lead byte and the next word and so is no
    // multiple of six.
    for (size_t i = 0; i + 1 < shown.size(); ++i) {
        EXPECT_EQ(shown[i].size() % 6, 0u) << "a line ends inside a character";
        joined += shown[i];
    }
    joined += shown.back();
    // The lone byte must not take the blank after it as its second half, or the next word would be
    // glued on.
    EXPECT_EQ(joined, shownWord + " next");
}

TEST_F(PdfLayoutTest, WordsStayWholeWhenTheIndentationLeavesNoWidth) {
    // Margins that leave 10 points, less one indent step of 20.
    document_.GetSettings().leftMarginTwips = 5750;
    document_.GetSettings().rightMarginTwips = 5750;
    Reset();
    // 5750 + 5750 twips are 575 points, which leaves 20 of 595. One indent level uses them up, so
    // no word fits; each still gets a line of its own and is not cut into letters.
    ASSERT_EQ(document_.GetLayout().usableWidth, 20);
    TextStyle style;
    style.statementType = 0;
    style.indentLevel = 1;
    document_.AddStatement(style, "word another", 1);
    EXPECT_EQ(ShownTexts(Body(0, 8)), (Lines{"word", "another"}));
}

TEST_F(PdfLayoutTest, TextNeverRunsPastTheBottomMarginWithAdditionalLeading) {
    document_.GetSettings().additionalLeading = 4;
    Reset();
    for (int i = 0; i < 100; ++i) {
        Add(0, "Line.");
    }
    // 16 points a line in 697 points: 43 lines on a page, then its footer.
    Lines body = Body(0);
    // 43 lines of 16 take 688 points and a 44th would need 704. The footer adds four operator
    // lines; the closing ET is not there yet because the document has not been written.
    ASSERT_EQ(body.size(), 43u + 4u);
    EXPECT_EQ(body[42], "0 0 (Line.) \"");
    EXPECT_EQ(body[43], "0 Tw");
    EXPECT_EQ(Page(0)[6], "16 TL");
}

TEST_F(PdfLayoutTest, PreformattedBlockAnnouncementStartsANewPageWhenItDoesNotFit) {
    struct Case {
        int linesBefore; // 12 points each
        int blockLines;  // 9 points each at size 8
        int pages;
    } cases[] = {
        {20, 30, 1},  // 270 of 457 left: fits
        {41, 30, 2},  // 270 of 205 left: a new page
        {10, 100, 1}, // taller than a page, 577 left: stays
        {45, 100, 2}, // taller than a page, 157 left: a new page
    };
    for (const Case& c : cases) {
        Reset();
        for (int i = 0; i < c.linesBefore; ++i) {
            Add(0, "Line.");
        }
        TextStyle style;
        style.preformatted = 1;
        style.fontSize = 8;
        // The call announces the height before any line of the block arrives, so the page break
        // can come ahead of the block. A block taller than a page would not fit on a new one
        // either, so it stays while plenty of room is left.
        document_.BeginPreformattedBlock(style, c.blockLines);
        EXPECT_EQ(Tree().GetPageCount(), c.pages) << c.linesBefore << " " << c.blockLines;
    }
}

TEST_F(PdfLayoutTest, DefaultFooterShowsThePageNumber) {
    Add(0, "Page one.");
    Add(2, "");
    Add(0, "Page two.");
    Add(2, "");
    Add(0, "Page three.");
    std::string pdf = WritePdf(document_);
    // Read from the written PDF because the last page gets its footer then. After one body line
    // the position is 769 - 12 = 757; going 715 down gives 42, which is 30 below the text area
    // that ends at 72.
    Lines last = WrittenPageLines(pdf, 2);
    ASSERT_GE(last.size(), 5u);
    EXPECT_EQ(last[last.size() - 5], "0 Tw");
    EXPECT_EQ(last[last.size() - 4], "/F1 10 Tf");
    // "- 3 -" is 17 points wide at 10 points: (415 - 17) / 2 across; down
    // (72 - 12) / 2 + 697 - 12.
    EXPECT_EQ(last[last.size() - 3], "199 -715 Td");
    EXPECT_EQ(last[last.size() - 2], "(- 3 -) Tj");
    EXPECT_EQ(last.back(), "ET");
}

TEST_F(PdfLayoutTest, HeaderLinesAreCentredAndNumbered) {
    // The doubled backslash puts a backslash and an n into the setting, and that pair splits the
    // header in two lines. Placeholders are matched with their case, so the capitalised one stays
    // as written.
    document_.GetSettings().headerText = "Report [[page]]\\nof [[source_file]] [[Page]]";
    document_.GetSettings().sourceFileName = "notes";
    document_.GetSettings().footerText = "";
    Reset();
    Lines page = Page(0);
    ASSERT_GE(page.size(), 9u);
    EXPECT_EQ(page[3], "1 0 0 1 90 769 Tm");
    EXPECT_EQ(page[4], "0.8 g");
    // The header goes up from the text origin: 769 + 48 = 817, inside the top margin, and its
    // second line follows 12 lower.
    EXPECT_EQ(page[5].substr(page[5].size() - 6), " 48 Td");
    EXPECT_EQ(page[6], "(Report 1) Tj");
    EXPECT_EQ(page[7].substr(page[7].size() - 7), " -12 Td");
    EXPECT_EQ(page[8], "(of notes [[Page]]) Tj");
    std::string pdf = WritePdf(document_);
    Lines written = WrittenPageLines(pdf, 0);
    // With an empty footer text the font is still set, but no move and no string come before the
    // closing ET.
    EXPECT_EQ(written[written.size() - 3], "0 Tw");
    EXPECT_EQ(written[written.size() - 2], "/F1 10 Tf");
}

TEST_F(PdfLayoutTest, ManyPagesPassTheToolsAndKeepEveryLine) {
    document_.GetSettings().headerText = "Header of [[source_file]]";
    document_.GetSettings().sourceFileName = "sample";
    Reset();
    Add(101, "1. Chapter one");
    for (int i = 0; i < 200; ++i) {
        std::string text = "Paragraph " + std::to_string(i) +
                           " holds enough words to fill more than one line of the page, so that "
                           "the filler breaks it and justifies the lines (with brackets).";
        Add(0, text.c_str());
        if (i % 50 == 0) {
            // Runs at 0, 50, 100 and 150, which gives the sections 1.1 to 1.4; the outline check
            // at the end looks for the last one.
            Add(102, ("1." + std::to_string(i / 50 + 1) + " Section").c_str());
        }
    }
    Add(210, "* A bullet \xE9t\xE9 item");
    std::string pdf = WritePdf(document_);
    std::string path = SavePdf(pdf, "pdf_many_pages.pdf");
    CommandResult check = RunCommand("qpdf --check " + path);
    EXPECT_EQ(check.status, 0) << check.output;
    CommandResult text = RunCommand("pdftotext -layout " + path + " -");
    EXPECT_EQ(text.status, 0);
    EXPECT_NE(text.output.find("Chapter one"), std::string::npos);
    EXPECT_NE(text.output.find("Paragraph 199"), std::string::npos);
    EXPECT_NE(text.output.find("Header of sample"), std::string::npos);
    // The input byte E9 is Windows-1252, while pdftotext answers in UTF-8, the encoding of this
    // literal.
    EXPECT_NE(text.output.find("été item"), std::string::npos);
    EXPECT_NE(text.output.find("(with brackets)"), std::string::npos);
    CommandResult outline = RunCommand("qpdf --json --json-key=outlines " + path);
    EXPECT_NE(outline.output.find("1.4 Section"), std::string::npos);
}

} // namespace
} // namespace vpg
