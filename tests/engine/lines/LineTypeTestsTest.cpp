/*
 * Checks the decisions taken on a line from its type, text and flags: its summary, blank lines
 * between bullets, headings and definition terms found in the text, and whether it stays
 * preformatted when the analysis ends. Tests build short chains of lines, set types and flags
 * directly, call one function and compare its result and the fields it changed. Chain destroys the
 * lines of the call before, so pointers from an earlier chain must not be used after it. The
 * fixture starts in the analysis pass, which the preformatted check needs in order to act.
 */
#include "LineTestSupport.h"

#include "engine/context/AnalysisStatistics.h"
#include "engine/lines/LineSummary.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/LineTypeTests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg {
namespace {

class LineTypeTestsTest : public ::testing::Test, public LineTestBase {};

TEST_F(LineTypeTestsTest, SummaryOfNoLineAndOfALine) {
    StatementSummary summary;
    // A value the call must overwrite: for a null line the summary is reset to type 1, with -1 for
    // the measures, and keeps nothing from earlier use.
    summary.Type = 99;
    FillLineSummary(fc, summary, nullptr);
    EXPECT_EQ(summary.Type, 1);
    EXPECT_EQ(summary.Indent, -1);
    EXPECT_EQ(summary.EndColumn, -1);
    EXPECT_EQ(summary.OutputEnd, -1);
    EXPECT_EQ(summary.AnalysisLength, -1);
    EXPECT_EQ(summary.IsHeading + summary.IsBullet + summary.Preformatted + summary.Centred, 0);
    auto chain = Chain({{"  a bullet   ", 212}});
    // Only the output text loses its three trailing spaces, so the measures can be told apart: the
    // analysis length stays 13 while the output ends at 10.
    chain[0]->OutputText = "  a bullet";
    chain[0]->SetFlag(Centred, 1);
    FillLineSummary(fc, summary, chain[0]);
    EXPECT_EQ(summary.Line, chain[0]);
    EXPECT_EQ(summary.Type, 212);
    EXPECT_EQ(summary.Indent, 2);
    EXPECT_EQ(summary.EndColumn, 10);
    EXPECT_EQ(summary.OutputEnd, 10);
    EXPECT_EQ(summary.AnalysisLength, 13);
    EXPECT_EQ(summary.IsBullet, 1);
    EXPECT_EQ(summary.Centred, 1);
    chain[0]->OutputText = "  a b  ";
    // The output text is 7 characters long, but its last two are spaces, so the expected output
    // end is 5 even with the end column at 7.
    chain[0]->EndColumn = 7;
    FillLineSummary(fc, summary, chain[0]);
    EXPECT_EQ(summary.OutputEnd, 5);
}

TEST_F(LineTypeTestsTest, ListItemsDependOnTheTaggedListLevel) {
    StatementSummary summary;
    auto chain = Chain({{"", 1004}, {"", 1005}});
    chain[0]->Type = 1004;
    FillLineSummary(fc, summary, chain[0]);
    EXPECT_EQ(summary.IsListItem, 1);
    FillLineSummary(fc, summary, chain[1]);
    EXPECT_EQ(summary.IsListItem, 0);
    // The line itself is unchanged; the tracker's list depth alone turns type 1005 into a list
    // item.
    context.pGetTracker()->listDepth = 1;
    FillLineSummary(fc, summary, chain[1]);
    EXPECT_EQ(summary.IsListItem, 1);
}

TEST_F(LineTypeTestsTest, BulletBlanks) {
    // Blanks of type 1 become 217 only between two suitable bullets, and only in short runs: three
    // between 210 and 211 are changed, four are left alone. The pair 210 and 216 does not qualify,
    // nor does a run with no bullet before it.
    struct Case {
        std::vector<int> types;
        std::vector<int> fixed;
    } cases[] = {
        {{210, 1, 1, 1, 211}, {210, 217, 217, 217, 211}},
        {{210, 1, 1, 1, 1, 211}, {210, 1, 1, 1, 1, 211}},
        {{216, 1, 212}, {216, 217, 212}},
        {{0, 1, 210}, {0, 1, 210}},
        {{210, 1, 216}, {210, 1, 216}},
        {{1, 1, 210}, {1, 1, 210}},
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<SourceLine>> owned;
        SourceLine* previous = nullptr;
        for (int type : c.types) {
            owned.push_back(std::make_unique<SourceLine>(previous));
            previous = owned.back().get();
            previous->Type = type;
        }
        // The call gets the last line of the chain, so it has to work backwards to reach the
        // blanks.
        EXPECT_EQ(FixBulletBlanks(fc, previous), previous);
        for (size_t i = 0; i < owned.size(); ++i) {
            EXPECT_EQ(owned[i]->Type, c.fixed[i])
                << "case with " << c.types.size() << " lines, line " << i;
        }
    }
}

TEST_F(LineTypeTestsTest, EmbeddedHeadings) {
    // A lead-in needs enough characters before its end: SHORT. is refused where ABCDEFGHIJKL. is
    // accepted with its full stop. Digits will do too, and there the lead-in ends before the tag,
    // without the space in front of it.
    struct Case {
        const char* text;
        int found;
        const char* leadIn;
    } cases[] = {
        {"ABCDEFGHIJKL. Then ordinary text", 1, "ABCDEFGHIJKL."},
        {"SHORT. then", 0, ""},
        {"Capital then lower", 0, ""},
        {"lower case start", 0, ""},
        {"\"QUOTED HEADING TEXT. more", 0, ""},
        {"", 0, ""},
        {"1234567890 1234 <B>x", 1, "1234567890 1234"},
    };
    for (const Case& c : cases) {
        auto chain = Chain({{c.text, 0}});
        // Filled beforehand to show that a failed search empties the string instead of leaving the
        // old text.
        String out("old");
        EXPECT_EQ(FindEmbeddedHeading(fc, chain[0], out), c.found) << c.text;
        EXPECT_STREQ(out.GetText(), c.leadIn) << c.text;
    }
}

TEST_F(LineTypeTestsTest, DefinitionTerms) {
    fc.searchForDefinitions.SetValue(1);
    fc.hyphenIsDefinitionChar = 1;
    fc.colonIsDefinitionChar = 1;
    fc.hyphenDefinitionIsStrong = 0;
    fc.colonDefinitionIsStrong = 0;
    fc.pageWidth.SetValue(80);
    // A result of 230 means a definition was found, -3 that none was. With weak separators and
    // blank lines expected, the same text passes after a blank line (type 1) but not after
    // ordinary text (type 0). A hyphen that opens the line or comes far into it does not make a
    // term.
    struct Case {
        const char* text;
        int previousType;
        int blankLinesBetweenParas;
        int result;
    } cases[] = {
        {"term - its meaning here", 1, 1, 230},
        {"term - its meaning here", 0, 1, -3},
        {"term: its meaning", 101, 1, 230},
        {"x = 5 is a setting", 1, 1, 230},
        {"- not a term - here", 1, 1, -3},
        {"a long introduction that runs far - then", 1, 1, -3},
        {"no separator in this line", 1, 1, -3},
    };
    for (const Case& c : cases) {
        fc.expectBlankLinesBetweenParas.SetValue(c.blankLinesBetweenParas);
        auto chain = Chain({{c.text, 0}});
        EXPECT_EQ(FindDefinitionTerm(fc, chain[0], c.previousType), c.result) << c.text;
    }
    // The counters add up over all the cases above, so a new case may change these numbers, and
    // they are read before the further calls below.
    AnalysisStatistics& statistics = context.fileState.statistics;
    EXPECT_EQ(statistics.dashInText, 2); // the first case and the far one
    EXPECT_EQ(statistics.dashInDefinitions, 1);
    EXPECT_EQ(statistics.colonInDefinitions, 1);
    // After ordinary text a strong separator is enough when blank lines are not expected.
    fc.hyphenDefinitionIsStrong = 1;
    fc.expectBlankLinesBetweenParas.SetValue(0);
    auto chain = Chain({{"term - meaning", 0}});
    EXPECT_EQ(FindDefinitionTerm(fc, chain[0], 0), 230);
    // Inside a user region only when definitions are allowed inside PRE.
    chain = Chain({{"term - meaning", 0}});
    chain[0]->SetFlag(InUserRegion, 1);
    fc.allowDefinitionsInsidePre.SetValue(0);
    EXPECT_EQ(FindDefinitionTerm(fc, chain[0], 1), -3);
    // The flag is set although the result is -3, so the flag alone does not tell that the line was
    // accepted as a definition.
    EXPECT_TRUE(chain[0]->HasFlag(DefinitionTerm));
}

TEST_F(LineTypeTestsTest, PreformattedCheckAtTheEndOfTheAnalysis) {
    fc.lookForPreformattedText.SetValue(1);
    const std::string longText(120, 'x');
    auto chain = Chain({{longText.c_str(), 0}});
    chain[0]->SetFlag(Preformatted, 1);
    CheckPreformattedAtEnd(fc, chain[0], nullptr);
    EXPECT_FALSE(chain[0]->HasFlag(Preformatted));
    // As long as the text before, 8 + 112 = 120 characters, but with a run of six spaces. Length
    // alone therefore does not switch the flag on.
    const std::string wide = "a      b" + std::string(112, 'y');
    chain = Chain({{wide.c_str(), 0}});
    CheckPreformattedAtEnd(fc, chain[0], nullptr);
    EXPECT_TRUE(chain[0]->HasFlag(Preformatted));
    EXPECT_TRUE(chain[0]->HasFlag(PreformattedCandidate));
    EXPECT_EQ(chain[0]->PreformattedKind, 9);
    chain = Chain({{"----", 4}, {"a  b", 231}});
    chain[0]->SetFlag(Preformatted, 1);
    chain[1]->SetFlag(Preformatted, 1);
    CheckPreformattedAtEnd(fc, chain[0], nullptr);
    EXPECT_FALSE(chain[0]->HasFlag(Preformatted));
    // The first line is passed as the previous one after its own check, so its flag is already off
    // by then.
    CheckPreformattedAtEnd(fc, chain[1], chain[0]);
    EXPECT_FALSE(chain[1]->HasFlag(Preformatted));
    // Only during the analysis.
    SetPass(Output);
    chain = Chain({{"x", 4}});
    chain[0]->SetFlag(Preformatted, 1);
    CheckPreformattedAtEnd(fc, chain[0], nullptr);
    EXPECT_TRUE(chain[0]->HasFlag(Preformatted));
}

TEST_F(LineTypeTestsTest, BoxBordersStayOnAtTheEndOfTheAnalysis) {
    // A mixed rule as the underline test leaves it: switched on, kind 10.
    struct Case {
        const char* text;
        int type;
        int kind;
        bool kept;
    };
    // A border is kept only if it is a rule of kind 10 and, apart from outer spaces, both starts
    // and ends with a plus. A single plus is not enough, and changing just the type or the kind of
    // a good border loses the flag.
    const Case cases[] = {
        {"+-------+", kRuleType, 10, true},        {"   +---+---+  ", kRuleType, 10, true},
        {"+=======+", kRuleType, 10, true},        {"-+-+-+-+-", kRuleType, 10, false},
        {"+-------", kRuleType, 10, false},        {"+-------+", kRuleType, 0, false},
        {"+-------+", kHeaderNullType, 10, false}, {"+", kRuleType, 10, false},
    };
    for (const Case& c : cases) {
        auto chain = Chain({{c.text, c.type}});
        chain[0]->SetFlag(PreformattedCandidate, 1);
        chain[0]->SetFlag(Preformatted, 1);
        chain[0]->PreformattedKind = c.kind;
        CheckPreformattedAtEnd(fc, chain[0], nullptr);
        EXPECT_EQ(chain[0]->HasFlag(Preformatted), c.kept) << c.text << " " << c.type;
    }
}

} // namespace
} // namespace vpg
