/*
 * Checks how TestUnderline judges a line of rule characters from the lines around it: as the
 * underline of a heading, as underlined text, as a plain rule or as none of these. Each test
 * builds a chain of four lines, and the fixture summarises them and passes the third as the
 * candidate. The answer comes back in two places, the returned type for the rule and the Type
 * written to the line above, so most tests look at both. Policies and the tracker's switch decide
 * which readings are allowed.
 */
#include "engine/context/AnalysisStatistics.h"
#include "engine/lines/LineSummary.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/LineTypeTests.h"

#include "LineTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

class UnderlineTest : public ::testing::Test, public LineTestBase {
protected:
    // TestUnderline on the third of the lines (line two back, line before,
    // the candidate, next line).
    int Test(std::vector<SourceLine*>& chain) {
        // The summaries must match the chain by position. A shorter chain gets null for its
        // missing lines, but it needs at least three, since chain[2] is read without a check.
        StatementSummary summaries[4];
        for (int i = 0; i < 4; ++i) {
            FillLineSummary(fc, summaries[i],
                            i < static_cast<int>(chain.size()) ? chain[i] : nullptr);
        }
        SourceLine* line = chain[2];
        String word;
        // Trimming works on a copy, so the candidate keeps its indentation. The first word is then
        // measured from the trimmed text: "- item" gives 1, while an unbroken rule gives its whole
        // length.
        String trimmed(*line);
        trimmed.Trim(0, nullptr);
        trimmed.GetField(1, ' ', word);
        return TestUnderline(fc, scratch, line, summaries[0], summaries[1], summaries[2],
                             summaries[3], word.GetLength());
    }

    SourceLine scratch;
};

TEST_F(UnderlineTest, AnUnderlineMakesTheTextAboveAHeading) {
    auto lines = Chain({{"", 1},
                        {"Installing the system", 0},
                        {"=====================", 0},
                        {"Text follows here.", 0}});
    EXPECT_EQ(Test(lines), kHeaderNullType);
    EXPECT_EQ(lines[1]->Type, 112);
    EXPECT_EQ(context.fileState.statistics.underlinedHeadings, 1);
    fc.useFirstHeadingAsTitle.SetValue(1);
    // The first call made this line a heading, so its type is set back to let the second call
    // judge it afresh.
    lines[1]->Type = 0;
    EXPECT_EQ(Test(lines), kHeaderNullType);
    EXPECT_STREQ(context.fileState.firstHeadingTitle.GetText(), "Installing the system");
}

// The character chooses the heading type: "*" gives 111, "=" and "+" give 112, "-", "_" and "~"
// give 113, and "." gives 114. Blanks between the dashes change nothing.
TEST_F(UnderlineTest, ClassesFollowTheRuleCharacter) {
    const struct {
        const char* rule;
        int type;
    } cases[] = {{"*********", 111}, {"=========", 112}, {"---------", 113}, {"_________", 113},
                 {"~~~~~~~~~", 113}, {".........", 114}, {"+++++++++", 112}, {"- - - - -", 113}};
    for (const auto& c : cases) {
        auto lines = Chain({{"", 1}, {"Section A", 0}, {c.rule, 0}, {"", 1}});
        EXPECT_EQ(Test(lines), kHeaderNullType) << c.rule;
        EXPECT_EQ(lines[1]->Type, c.type) << c.rule;
    }
}

TEST_F(UnderlineTest, RulesThatAreNoUnderlines) {
    fc.expectUnderlinedHeadings.SetValue(0);
    // The cases keep bare pointers into these two strings, so both must be named objects that
    // outlive the loop.
    const std::string page(80, '-');
    const std::string text78(78, 'x');
    const struct {
        const char* above;
        const char* rule;
        int lookFor;
        int result;
    } cases[] = {
        {text78.c_str(), page.c_str(), 1, kRuleType},       // a rule across the page
        {"Short", "-----------------------", 1, kRuleType}, // not aligned
        {"Words here", "----------", 1, kHeaderNullType},   // underlined text
        {"Words here", "----------", 0, kRuleType},
        {"Words here", "....", 1, kNoType},   // a dotted rule needs 5 dots
        {"Words here", "--x--", 1, kNoType},  // not made of rule characters
        {"Words here", "- item", 1, kNoType}, // a dash bullet
        {"Words here", "ab", 1, kNoType},
    };
    for (const auto& c : cases) {
        // The same ten dashes under "Words here" are an underline with this policy on and a plain
        // rule with it off. Either way the line above keeps type 0, because underlined headings
        // are switched off for the whole test.
        fc.lookForUnderlinedText.SetValue(c.lookFor);
        auto lines = Chain({{"", 1}, {c.above, 0}, {c.rule, 0}, {"", 1}});
        EXPECT_EQ(Test(lines), c.result) << c.rule;
        EXPECT_EQ(lines[1]->Type, 0) << c.rule;
    }
}

// A rule begins with a rule character once leading blanks and tabs are
// passed; a line that begins with any other character is no rule.
TEST_F(UnderlineTest, OnlyLinesBeginningWithRuleCharactersAreRules) {
    // With headings off and underlined text on, an accepted rule that matches the text above gives
    // kHeaderNullType and a refused one gives kNoType, so the result alone shows whether the line
    // was taken as a rule.
    fc.expectUnderlinedHeadings.SetValue(0);
    fc.lookForUnderlinedText.SetValue(1);
    const struct {
        const char* above;
        const char* rule;
        int result;
    } cases[] = {
        {"  Words here", "  ==========", kHeaderNullType},
        {"Words here", "/=/=/=/=/=", kHeaderNullType},
        {"Words here", "##########", kNoType},
        {"Words here", "|--------|", kNoType},
        {"Words here", "\xAD\xAD\xAD\xAD\xAD", kNoType},
        {"Words here", "x=========", kNoType},
        {"Words here", " x", kNoType},
    };
    for (const auto& c : cases) {
        auto lines = Chain({{"", 1}, {c.above, 0}, {c.rule, 0}, {"", 1}});
        EXPECT_EQ(Test(lines), c.result) << c.rule;
    }
}

TEST_F(UnderlineTest, AMixedRuleIsPreformatted) {
    auto lines = Chain({{"", 1}, {"Some words", 0}, {"+----+----+", 0}, {"", 1}});
    // The result is not used here; what counts is the flags the call leaves on the candidate.
    Test(lines);
    EXPECT_TRUE(lines[2]->HasFlag(Preformatted));
    EXPECT_TRUE(lines[2]->HasFlag(PreformattedCandidate));
    EXPECT_EQ(lines[2]->PreformattedKind, 10);
    auto uniform = Chain({{"", 1}, {"Some words", 0}, {"==========", 0}, {"", 1}});
    Test(uniform);
    EXPECT_FALSE(uniform[2]->HasFlag(Preformatted));
}

// A line that is a heading already keeps its type 101 instead of taking 112 from the "=" below it.
// The rule above the heading is absorbed along with the one under it.
TEST_F(UnderlineTest, UnderHeadingsTheRuleIsAbsorbed) {
    auto lines =
        Chain({{"=========", kRuleType}, {"1 Introduction", 101}, {"==============", 0}, {"", 1}});
    EXPECT_EQ(Test(lines), kHeaderNullType);
    EXPECT_EQ(lines[0]->Type, kHeaderNullType);
    EXPECT_EQ(lines[1]->Type, 101);
}

TEST_F(UnderlineTest, OnlyOrdinaryLinesQualify) {
    auto lines = Chain({{"", 1}, {"Some words", 0}, {"==========", 0}, {"", 1}});
    // The text would qualify, so the type alone makes the call refuse this line.
    lines[2]->Type = kBlankType;
    EXPECT_EQ(Test(lines), kNoType);
}

TEST_F(UnderlineTest, TheHeadingSwitchOfTheTrackerIsHonoured) {
    context.pGetTracker()->allow[AllowUnderlinedHeadings] = 0;
    fc.lookForUnderlinedText.SetValue(1);
    auto lines = Chain({{"", 1}, {"Some words", 0}, {"==========", 0}, {"", 1}});
    EXPECT_EQ(Test(lines), kHeaderNullType); // underlined text all the same
    // Headings and underlined text return the same value, so only the type of the line above tells
    // them apart.
    EXPECT_EQ(lines[1]->Type, 0);
}

} // namespace
} // namespace vpg
