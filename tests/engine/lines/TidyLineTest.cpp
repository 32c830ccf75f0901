/*
 * Checks what TidyLine does to a line just read: it measures the line, cleans its characters and
 * fills the text variants for tags, analysis and output. Which clean-ups run depends on the pass,
 * the policies in fc, the input encoding and the output type, so each test sets these first and
 * then calls Tidy. The location in the context must be the reader's, or TidyLine leaves the
 * variants alone. One test goes through a real file and LineFile instead of the Tidy helper.
 */
#include "engine/context/LineFile.h"

#include "LineTestSupport.h"
#include "tests/foundation/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

// Holds one line that Tidy reuses, so a reference returned by an earlier call shows the result of
// the latest one.
class TidyLineTest : public ::testing::Test, public LineTestBase {
protected:
    TidyLineTest() { context.trackers.codeLocation = ReaderLocation; }

    // The line as read by the reader: its text and text as read set, then tidied.
    SourceLine& Tidy(const char* text, LineFile* reader = nullptr) {
        line.SetText(text);
        // The variants are emptied so that a result left by an earlier call cannot pass for a new
        // one; OnlyWhileReading relies on this.
        line.TagText.Clear();
        line.AnalysisText.Clear();
        line.OutputText.Clear();
        line.TidyLine(reader, fc, context);
        return line;
    }

    void SetOutputPass() {
        SetPass(Output);
        // The location is set after SetPass, so TidyLine finds the reader's location whatever
        // SetPass left there. The tests that call SetPass themselves keep the same order.
        context.trackers.codeLocation = ReaderLocation;
    }

    SourceLine line;
};

// EndColumn counts trailing blanks too: three blanks, "abc" and three blanks give indent 3 and end
// 9. A line of blanks alone has indent 0, not its length.
TEST_F(TidyLineTest, ColumnsAndTextVariants) {
    const struct {
        const char* text;
        int indent, end;
    } cases[] = {{"   abc   ", 3, 9}, {"abc", 0, 3}, {"    ", 0, 4}, {"", 0, 0}};
    for (const auto& c : cases) {
        Tidy(c.text);
        EXPECT_EQ(line.Indent, c.indent) << "[" << c.text << "]";
        EXPECT_EQ(line.EndColumn, c.end) << "[" << c.text << "]";
        EXPECT_STREQ(line.TagText.GetText(), c.text);
        EXPECT_STREQ(line.AnalysisText.GetText(), c.text);
        EXPECT_STREQ(line.OutputText.GetText(), c.text);
    }
}

TEST_F(TidyLineTest, OnlyWhileReading) {
    context.trackers.codeLocation = AnalysisLocation;
    Tidy("text");
    EXPECT_EQ(line.TagText.GetLength(), 0);
}

// The same bytes are tidied twice. Outside the output pass they stay; in it the DOS byte 0x82
// becomes 0xE9 and "=69" becomes "i", in the raw text as well.
TEST_F(TidyLineTest, InputCleanUpsRunInTheOutputPassOnly) {
    fc.inputFileContainsDosCharacters.SetValue(1);
    fc.inputFileContainsMimeEncoding.SetValue(1);
    Tidy("caf\x82 na=69ve");
    EXPECT_STREQ(line.GetText(), "caf\x82 na=69ve");
    SetOutputPass();
    Tidy("caf\x82 na=69ve");
    EXPECT_STREQ(line.GetText(), "caf\xE9 naive");
    EXPECT_STREQ(line.RawText.GetText(), "caf\xE9 naive");
    EXPECT_STREQ(line.OutputText.GetText(), "caf\xE9 naive");
}

TEST_F(TidyLineTest, PclCodesAreRemovedInTheOutputPass) {
    fc.inputFileContainsPclCodes.SetValue(1);
    SetOutputPass();
    Tidy("A\x1B(s3BBold");
    // Only the loss of the escape character is checked, not what remains of the sequence.
    EXPECT_EQ(std::string(line.GetText()).find('\x1B'), std::string::npos);
}

TEST_F(TidyLineTest, SmartQuotesBecomeAsciiAfterTheAnalysisPass) {
    Tidy("\x93quoted\x94");
    EXPECT_STREQ(line.GetText(), "\x93quoted\x94");
    SetPass(Contents);
    context.trackers.codeLocation = ReaderLocation;
    Tidy("\x93quoted\x94");
    EXPECT_STREQ(line.AnalysisText.GetText(), "\"quoted\"");
    fc.characterEncoding.SetText("windows-1251");
    Tidy("\x93quoted\x94");
    EXPECT_STREQ(line.GetText(), "\x93quoted\x94");
}

// The file opens with the UTF-8 byte order mark. Without it the same quote bytes become ASCII
// quotes in this pass, as the test before shows.
TEST_F(TidyLineTest, UnicodeInputKeepsItsQuotes) {
    TemporaryFolder folder;
    const std::string name = folder.Write("in.txt", "\xEF\xBB\xBF\x93quoted\x94\n");
    SetPass(Contents);
    context.trackers.codeLocation = ReaderLocation;
    LineFile reader;
    ASSERT_EQ(reader.OpenRead(name.c_str()), 1);
    SourceLine read;
    ASSERT_EQ(reader.ReadSourceLine(read, fc, &context, 0), 1);
    EXPECT_STREQ(read.AnalysisText.GetText(), "\x93quoted\x94");
}

// The no-break space, curly quotes, long dash and box line turn into a blank, ASCII quotes, "--"
// and "|", while the accented letter keeps its two bytes. With output type 0 the dash stays as it
// is.
TEST_F(TidyLineTest, AUtf8InputHasItsCharactersFoldedInEveryPass) {
    context.fileState.utf8Input = 1;
    const char* text =
        "1.1.\xC2\xA0T\xC3\xAAte \xE2\x80\x9Cq\xE2\x80\x9D \xE2\x80\x94 \xE2\x94\x82";
    const char* folded = "1.1. T\xC3\xAAte \"q\" -- |";
    for (const char* encoding : {"", "UTF-8"}) {
        fc.characterEncoding.SetText(encoding);
        SetPass(Analysis);
        context.trackers.codeLocation = ReaderLocation;
        Tidy(text);
        EXPECT_STREQ(line.AnalysisText.GetText(), folded) << encoding;
        SetOutputPass();
        Tidy(text);
        EXPECT_STREQ(line.OutputText.GetText(), folded) << encoding;
    }
    context.outputType = 0;
    Tidy("a \xE2\x80\x94 b");
    EXPECT_STREQ(line.AnalysisText.GetText(), "a \xE2\x80\x94 b");
}

// The byte 0xA0 after a section number is a no-break space in the Windows
// and ISO-8859 sets, the analysis included, but the letter a with acute in a
// DOS text and a box character in koi8-r.
TEST_F(TidyLineTest, ANoBreakSpaceByteAfterASectionNumberIsABlankWhereTheSetHoldsOne) {
    // One byte gives one blank, so the columns do not move. The third such byte, between "Title"
    // and "one", is not next to the number and stays.
    const char* text = "  1.1.\xA0\xA0Title\xA0one";
    const char* folded = "  1.1.  Title\xA0one";
    const struct {
        const char* name;
        Pass pass;
        const char* encoding;
        int dos;
        const char* expected;
    } cases[] = {
        {"analysis, no set named", Analysis, "", 0, folded},
        {"analysis, Windows set named", Analysis, "windows-1250", 0, folded},
        {"contents, ISO set named", Contents, "ISO-8859-2", 0, folded},
        {"output, Windows set named", Output, "windows-1251", 0, folded},
        {"analysis, DOS text", Analysis, "", 1, text},
        {"analysis, koi8-r", Analysis, "koi8-r", 0, text},
    };
    for (const auto& c : cases) {
        SetPass(c.pass);
        context.trackers.codeLocation = ReaderLocation;
        fc.characterEncoding.SetText(c.encoding);
        fc.inputFileContainsDosCharacters.SetValue(c.dos);
        Tidy(text);
        EXPECT_STREQ(line.AnalysisText.GetText(), c.expected) << c.name;
    }
    // In the output pass a DOS text has its letters converted first.
    SetOutputPass();
    // The last case left koi8-r in the policy, so the name is cleared before the DOS conversion is
    // tried.
    fc.characterEncoding.SetText("");
    fc.inputFileContainsDosCharacters.SetValue(1);
    Tidy("1.\xA0rea");
    EXPECT_STREQ(line.AnalysisText.GetText(), "1.\xE1rea");
    // Only the number at the start of the text is read as a section number.
    SetPass(Analysis);
    context.trackers.codeLocation = ReaderLocation;
    // The DOS flag must be off again, otherwise 0xA0 would count as a letter and the last check
    // would fail.
    fc.inputFileContainsDosCharacters.SetValue(0);
    for (const char* kept : {"see 2.\xA0two", "(1)\xA0one", "2nd\xA0two"}) {
        Tidy(kept);
        EXPECT_STREQ(line.AnalysisText.GetText(), kept);
    }
    // Leading blanks and a hyphen within the number do not prevent the match.
    Tidy("   12-3\xA0one");
    EXPECT_STREQ(line.AnalysisText.GetText(), "   12-3 one");
}

TEST_F(TidyLineTest, EscapingByOutputType) {
    context.outputType = 0;
    Tidy("a < b");
    EXPECT_STREQ(line.OutputText.GetText(), "a &lt; b");
    EXPECT_STREQ(line.AnalysisText.GetText(), "a < b");
    // Inside an HTML section the text is taken as markup already, so "<" is not escaped. The flag
    // stays set below, where the braces are escaped for output type 1 all the same.
    context.pGetTracker()->insideHtmlSection = 1;
    Tidy("a < b");
    EXPECT_STREQ(line.OutputText.GetText(), "a < b");
    context.outputType = 1;
    Tidy("{x}");
    EXPECT_STREQ(line.OutputText.GetText(), "\\'7bx\\'7d");
    context.outputType = 7;
    Tidy("x");
    // This stops the test when nothing was reported, since back() on an empty list is undefined.
    ASSERT_FALSE(Reported().empty());
    EXPECT_EQ(Reported().back(), "UNSUPPORTED CASE: Output Format in TidyLine");
}

} // namespace
} // namespace vpg
