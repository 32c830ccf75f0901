/*
 * Tests the services a source line gets on its way through the engine: raw preparation, messages,
 * emphasis undo, escape sequences, positions, output escaping and statistics. Many results do not
 * stay in the line but go to the shared file state, the trackers or the log sink, so the tests
 * check both sides. Several depend on the pass selected beforehand, and on the order in which
 * lines are handed over, because state such as the line-drawing set carries on from line to line.
 */
#include "LineTestSupport.h"

#include "engine/context/AnalysisStatistics.h"
#include "engine/lines/OutputEscapes.h"
#include "foundation/TextFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg {
namespace {

// The report callback is a lambda without captures, so it needs a list at namespace level. The
// list outlives a test, which is why the fixture clears it before installing the callback;
// otherwise messages of an earlier test would be counted.
std::vector<std::string> g_reported;

class SourceLineServicesTest : public ::testing::Test, public LineTestBase {
protected:
    SourceLineServicesTest() {
        g_reported.clear();
        context.logSink.SetReportCallback([](const char* text) { g_reported.push_back(text); });
        context.logSink.SetReportingLevel(10);
    }
};

// What is recognised depends on the rule set. Set 0 leaves the R tags alone, set 1 turns them into
// redline markers, and set 2 strips table tags and outer blanks. A form feed becomes a page marker
// only when text follows it, and a line that held nothing but a page tag is marked by type -1
// instead of being left as an ordinary empty line.
TEST_F(SourceLineServicesTest, RawLinePreparation) {
    struct Case {
        int ruleSet;
        const char* text;
        const char* prepared;
        int type;
    } cases[] = {
        {0, "text\r", "text", 0},
        {0, "\fChapter 2", "[[NEW_PAGE]]Chapter 2", 0},
        {0, "\f", "\f", 0},
        {0, "a <R>red</R> word", "a <R>red</R> word", 0},
        {1, "a <R>red</R> word", "a [[START_REDLINE]]red[[END_REDLINE]] word", 0},
        {2, "  <Table><S>cell<C>  ", "cell", 0},
        {2, " <Page> ", "", -1},
        {1, "no marks here ", "no marks here", 0},
    };
    for (const Case& c : cases) {
        fc.ruleSet = c.ruleSet;
        SourceLine line;
        line.Assign(c.text);
        line.PrepareRawLine(fc);
        EXPECT_STREQ(line.GetText(), c.prepared) << c.text;
        EXPECT_EQ(line.Type, c.type) << c.text;
    }
}

TEST_F(SourceLineServicesTest, MessagesAreAnnotatedInListingsAndReportedInTheOutputPass) {
    TextFile listing;
    // With a listing file set, messages are collected in the line's annotation; a second message
    // is appended after a line break with its own "*** " prefix.
    context.fileState.listingFile = &listing;
    SourceLine line;
    line.StartPosition = LinePosition(0, 12);
    line.ReportMessage(context, "WARNING: first", 7);
    line.ReportMessage(context, "WARNING: second", 7);
    ASSERT_NE(line.Annotation, nullptr);
    EXPECT_STREQ(line.Annotation->GetText(), "*** WARNING: first\n*** WARNING: second");
    EXPECT_TRUE(g_reported.empty()); // nothing reported during the analysis pass
    context.fileState.listingFile = nullptr;
    SetPass(Output);
    // The old annotation has to go first, or the check that the output pass adds none would find
    // the two earlier messages.
    line.Annotation.reset();
    line.ReportMessage(context, "WARNING: third", 7);
    EXPECT_EQ(line.Annotation, nullptr);
    ASSERT_EQ(g_reported.size(), 1u);
    EXPECT_EQ(g_reported[0], "Line 12 - WARNING: third");
    // Without a start position the tracker's line + 1 is used.
    SourceLine other;
    context.pGetTracker()->position = LinePosition(0, 40);
    other.ReportMessage(context, "ERROR: x", 10);
    EXPECT_EQ(g_reported.back(), "Line 41 - ERROR: x");
    // Suppressed kinds are neither annotated nor reported.
    context.logSink.SetFilters(1, 0, 1, 0, 0, 0);
    // The listing is attached again so that the missing annotation cannot be put down to a missing
    // listing file. The two reports counted below are "third" and "x".
    context.fileState.listingFile = &listing;
    other.ReportMessage(context, "INFO: dropped", 10);
    EXPECT_EQ(other.Annotation, nullptr);
    EXPECT_EQ(g_reported.size(), 2u);
}

// Emphasis opened on the first line and closed on the third has already been replaced by tags.
// Making the third line pre-formatted must restore both markers, looking back across the untouched
// middle line, since a lone opening or closing tag would otherwise remain.
TEST_F(SourceLineServicesTest, SwitchingOnUndoesOverlappingEmphasis) {
    auto chain = Chain({{"a *start of", 0}, {"middle", 0}, {"end* here", 216}});
    chain[0]->SetText("a <EM>start of");
    chain[0]->PhraseStartPending = 1;
    chain[0]->PhraseStartPosition = 0;
    chain[0]->PhraseStartMarker = std::make_unique<String>("*");
    chain[0]->PhraseStartReplacement = std::make_unique<String>("<EM>");
    chain[2]->SetText("end</EM> here");
    chain[2]->PhraseEndPending = 1;
    // Position 99 lies beyond the 13 characters of the line, and the start position 0 above is not
    // where the tag stands either (it is at 2). The markers are restored all the same, so the undo
    // does not depend on exact positions.
    chain[2]->PhraseEndPosition = 99;
    chain[2]->PhraseEndMarker = std::make_unique<String>("*");
    chain[2]->PhraseEndReplacement = std::make_unique<String>("</EM>");
    chain[2]->SetPreformatted(fc, 1);
    EXPECT_TRUE(chain[2]->HasFlag(Preformatted));
    EXPECT_STREQ(chain[2]->GetText(), "end* here");
    EXPECT_STREQ(chain[0]->GetText(), "a *start of");
    EXPECT_EQ(chain[2]->PhraseEndPending, 0);
    EXPECT_EQ(chain[0]->PhraseStartPending, 0);
    EXPECT_EQ(chain[2]->Type, 0); // a bullet continuation becomes text
    chain[2]->SetPreformatted(fc, 0);
    EXPECT_FALSE(chain[2]->HasFlag(Preformatted));
}

TEST_F(SourceLineServicesTest, EscapeSequencesAreRemoved) {
    SetPass(Output);
    SourceLine line;
    line.SetText("\x1B[1mbold\x1B[0m text");
    line.RemoveEscapeSequences(fc);
    EXPECT_STREQ(line.GetText(), "bold text");
    // The text as read is cleaned together with the working text. The counter below is 1 although
    // the line held two sequences.
    EXPECT_STREQ(line.RawText.GetText(), "bold text");
    EXPECT_EQ(context.fileState.escapeSequencesFound, 1);
    EXPECT_EQ(context.fileState.lineDrawingFound, 0);
}

// A screen shot selects the line-drawing set for its boxes; the region code
// asks whether the input held such sequences.
TEST_F(SourceLineServicesTest, TheLineDrawingSetIsNotedForTheFile) {
    SetPass(Analysis);
    SourceLine box;
    // The first sequence selects the line-drawing set and the last one returns to ASCII. The
    // current state is therefore 0 again at the end of the line, while the found mark stays 1.
    box.SetText("\x1B(0lqqk\x1B(B");
    box.RemoveEscapeSequences(fc);
    EXPECT_EQ(context.fileState.lineDrawingFound, 1);
    EXPECT_EQ(context.fileState.lineDrawingState, 0);
    SourceLine plain;
    plain.SetText("no sequence");
    plain.RemoveEscapeSequences(fc);
    EXPECT_EQ(context.fileState.lineDrawingFound, 1); // for the rest of the file
}

// The line-drawing set stays selected from one line to the next, until a
// later line selects ASCII again; lines before and after are left as they
// are.
TEST_F(SourceLineServicesTest, TheLineDrawingSetStaysSelectedAcrossLines) {
    SetPass(Analysis);
    struct Case {
        const char* text;
        const char* expected;
        int stateAfter;
    } cases[] = {
        {"plain qx text", "plain qx text", 0}, {"top \x1B(0lqqk", "top +--+", 1},
        {"ab 12 ba", "ab 12 ba", 1}, // no character of the set
        {"mqqj\x1B(B done", "+--+ done", 0},   {"after qx", "after qx", 0},
    };
    for (const Case& c : cases) {
        // A new line object each time shows that the selected set is remembered in the file state,
        // not in the line.
        SourceLine line;
        line.SetText(c.text);
        line.RemoveEscapeSequences(fc);
        EXPECT_STREQ(line.GetText(), c.expected) << c.text;
        EXPECT_EQ(context.fileState.lineDrawingState, c.stateAfter) << c.text;
    }
}

TEST_F(SourceLineServicesTest, PositionsAreSetOnlyWhenValid) {
    SourceLine line;
    line.SetPosition(fc, LinePosition(0, -1));
    EXPECT_FALSE(line.StartPosition.IsSet());
    line.SetPosition(fc, LinePosition(0, 7));
    EXPECT_EQ(line.StartPosition, LinePosition(0, 7));
    // Setting the start position also moves the first tracker, so code that asks the tracker sees
    // the same line.
    EXPECT_EQ(context.trackers.trackers[0].position, LinePosition(0, 7));
    line.SetEndPosition(fc, LinePosition(-1, 3));
    EXPECT_FALSE(line.EndPosition.IsSet());
    line.SetEndPosition(fc, LinePosition(0, 9));
    EXPECT_EQ(line.EndPosition, LinePosition(0, 9));
}

// Braces become hexadecimal escapes and a backslash is doubled. A text that already holds an
// escaped brace or a doubled backslash is taken as escaped as a whole, so even its remaining plain
// brace is left; this keeps a second call from doubling the escapes of the first.
TEST_F(SourceLineServicesTest, RtfEscapingHappensOnce) {
    struct Case {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"a {b} \\c", "a \\'7bb\\'7d \\\\c"},
        {"already \\'7b done {", "already \\'7b done {"},
        {"two \\\\ slashes {", "two \\\\ slashes {"},
        {"plain", "plain"},
    };
    for (const Case& c : cases) {
        String text(c.text);
        EscapeRtfText(fc, text);
        EXPECT_STREQ(text.GetText(), c.escaped) << c.text;
    }
}

TEST_F(SourceLineServicesTest, EntitiesOnlyForHtmlLikeOutput) {
    fc.latin1Charset = 1;
    String text("R&D <x>");
    EncodeEntities(fc, context, text);
    EXPECT_STREQ(text.GetText(), "R&D <x>"); // PDF output keeps the text
    // A second context and its own policies, attached to each other, differ from the fixture in
    // the kind of output. The character set is the same in both, so the changed result comes from
    // the output kind.
    Context htmlLike(3, 0);
    FC html;
    html.AttachContext(&htmlLike);
    html.latin1Charset = 1;
    EncodeEntities(html, htmlLike, text);
    EXPECT_STREQ(text.GetText(), "R&amp;D &lt;x&gt;");
    String japanese("R&D");
    // With Japanese input even the ampersand is left as it is.
    html.inputFileContainsJapaneseCharacters.SetValue(1);
    EncodeEntities(html, htmlLike, japanese);
    EXPECT_STREQ(japanese.GetText(), "R&D");
}

TEST_F(SourceLineServicesTest, StatisticsOfLinesLeavingTheRing) {
    fc.lookForIndentation.SetValue(1);
    auto chain = Chain({{"Some text", 0},
                        {"   Indented paragraph start", 0},
                        {"continues here", 0},
                        {"  1.2 Heading", 102},
                        {"  ----", 111},
                        {"  - item", 211},
                        {"table   row", 0},
                        {"", -5}});
    chain[5]->SetFlag(InUserRegion, 1);
    chain[6]->SetFlag(Preformatted, 1);
    // The lines go in document order because the statistics remember the previous line's type and
    // indent.
    for (SourceLine* line : chain) {
        line->CollectStatistics(fc, context);
    }
    AnalysisStatistics& statistics = context.fileState.statistics;
    EXPECT_EQ(statistics.numberedHeadings, 1);
    EXPECT_EQ(statistics.underlinedHeadings, 1);
    // Headings are counted by level and not among the general indents: type 102 goes to index 1 of
    // the numbered levels, type 111 to index 0 of the underlined ones.
    EXPECT_EQ(statistics.headingLevels[1].indents.GetNumberOfValues(), 1);
    EXPECT_EQ(statistics.underlinedLevels[0].indents.GetNumberOfValues(), 1);
    EXPECT_EQ(statistics.indents.GetNumberOfValues(), 4);        // lines 1, 2, 3 and 7
    // Of the eight lines, the region line and the end marker are left out, which gives 6.
    EXPECT_EQ(statistics.lineLengths.GetNumberOfValues(), 6);    // not the region line
    EXPECT_EQ(statistics.rollOutLengths.GetNumberOfValues(), 1); // the pre-formatted line
    EXPECT_EQ(statistics.paragraphIndents.GetNumberOfValues(), 1);
    // The value comes from the second line, indented by 3 after a line with no indent.
    EXPECT_EQ(statistics.paragraphIndents.GetMinimum(), 3);
    EXPECT_EQ(statistics.previousLineType, 0); // the end marker changes nothing
    EXPECT_EQ(statistics.previousIndent, 0);
}

} // namespace
} // namespace vpg
