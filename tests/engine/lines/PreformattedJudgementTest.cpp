/*
 * Builds short chains of lines by hand and checks two judgements on them: the score a line gets
 * for looking preformatted, and the growth of a preformatted region from a line already flagged.
 * Each chain entry gives a text and a line type; flags and kinds set afterwards prepare the state
 * the judgement starts from. The region tests then read the Preformatted flag of the whole chain,
 * so a line wrongly taken in shows as clearly as one wrongly left out.
 */
#include "LineTestSupport.h"

#include "engine/tables/TabPolicy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg {
namespace {

class PreformattedJudgementTest : public ::testing::Test, public LineTestBase {
protected:
    // Position in the result is position in the chain. The expected lists hold 0 and 1, so HasFlag
    // must answer with exactly these values.
    std::vector<int> Flags(const std::vector<SourceLine*>& chain) {
        std::vector<int> flags;
        for (SourceLine* line : chain) {
            flags.push_back(line->HasFlag(Preformatted));
        }
        return flags;
    }

    SourceLine scratch;
};

TEST_F(PreformattedJudgementTest, ScoresOfSingleLines) {
    struct Case {
        const char* text;
        int ordinary;
        int strict;
    } cases[] = {
        {"one  two  three  four", 0, 3},
        {"one  two  three  four  five", 3, 7},
        {"a line with      a wide gap", 9, 7},
        {"plain words", 0, 0},
    };
    for (const Case& c : cases) {
        // With no line before, the score rests on the line's own text.
        auto chain = Chain({{c.text, 0}});
        EXPECT_EQ(chain[0]->GetPreformattedScore(fc, nullptr, 0), c.ordinary) << c.text;
        EXPECT_EQ(chain[0]->GetPreformattedScore(fc, nullptr, 1), c.strict) << c.text;
    }
    // The text has 8 + 292 = 300 characters. Its gap of six blanks scores 9 in the shorter case
    // above, so the 0 comes from the length.
    const std::string tooLong = "a      b" + std::string(292, 'z');
    auto chain = Chain({{tooLong.c_str(), 0}});
    EXPECT_EQ(chain[0]->GetPreformattedScore(fc, nullptr, 0), 0);
}

TEST_F(PreformattedJudgementTest, ScoresFromTheLineBefore) {
    auto chain = Chain({{"", 1}, {"", 1}});
    EXPECT_EQ(chain[1]->GetPreformattedScore(fc, chain[0], 0), 0);
    chain = Chain({{"a  b  c", 0}, {"plain words", 0}});
    chain[0]->SetFlag(Preformatted, 1);
    chain[0]->PreformattedKind = 9;
    // The same words score 0 on their own; the 7 comes from the flagged line before.
    EXPECT_EQ(chain[1]->GetPreformattedScore(fc, chain[0], 0), 7);
    // An HTML line and the tagged definitions score nothing.
    chain[1]->SetFlag(InHtmlSection, 1);
    EXPECT_EQ(chain[1]->GetPreformattedScore(fc, chain[0], 0), 0);
    // The flag is cleared first so that the tag type alone must bring the score to 0.
    chain[1]->SetFlag(InHtmlSection, 0);
    chain[1]->TagType = 1036;
    EXPECT_EQ(chain[1]->GetPreformattedScore(fc, chain[0], 0), 0);
    // Blank runs that line up with the line before add 3.
    chain = Chain({{"aa bb cc dd ee ff", 0}, {"xx yy zz ww vv uu", 0}});
    // All five single blanks stand in the same columns, and single blanks earn nothing by
    // themselves.
    EXPECT_EQ(chain[1]->GetPreformattedScore(fc, chain[0], 0), 3);
    // A diagram: a symbol line after a symbol line.
    fc.lookForDiagrams.SetValue(1);
    chain = Chain({{"+---+", 0}, {"+===+", 0}});
    EXPECT_EQ(chain[1]->GetPreformattedScore(fc, chain[0], 0), 7);
}

TEST_F(PreformattedJudgementTest, RegionGrowsOverNullLinesAndRulesUpToTwoBlankLines) {
    auto chain = Chain(
        {{"1 Heading", 101}, {"a  b  c", 0}, {"x", -1}, {"y", 4}, {"", 1}, {"", 1}, {"after", 0}});
    chain[1]->SetFlag(Preformatted, 1);
    chain[1]->PreformattedKind = 4;
    EXPECT_EQ(chain[1]->ExtendPreformattedRegion(fc, scratch), 1);
    // Growth runs downwards over types -1 and 4, and the two blank lines at its end stay outside
    // the region.
    EXPECT_EQ(Flags(chain), (std::vector<int>{0, 1, 1, 1, 0, 0, 0}));
}

TEST_F(PreformattedJudgementTest, BulletsAndFormFeedsEndTheRegion) {
    auto chain = Chain({{"- item", 210}, {"a  b  c", 0}, {"\f", 2}, {"x  y", 0}});
    chain[1]->SetFlag(Preformatted, 1);
    chain[1]->PreformattedKind = 7;
    // The bullet and the form feed are flagged beforehand, so the test shows that extending also
    // clears flags next to the region.
    chain[0]->SetFlag(Preformatted, 1);
    chain[2]->SetFlag(Preformatted, 1);
    chain[1]->ExtendPreformattedRegion(fc, scratch);
    EXPECT_EQ(Flags(chain), (std::vector<int>{0, 1, 0, 0}));
}

TEST_F(PreformattedJudgementTest, FactorTenTakesEverythingUpToAHeading) {
    fc.pGetDefaultTabPolicy()->tableExtendingFactor.SetValue(10);
    auto chain = Chain({{"a  b", 0}, {"", 1}, {"", 1}, {"", 1}, {"words", 0}, {"2 Next", 101}});
    chain[0]->SetFlag(Preformatted, 1);
    chain[0]->ExtendPreformattedRegion(fc, scratch);
    // Three blank lines and the plain words are taken in; only the line of type 101 stops the
    // growth.
    EXPECT_EQ(Flags(chain), (std::vector<int>{1, 1, 1, 1, 1, 0}));
}

TEST_F(PreformattedJudgementTest, CodeLinesExtendACodeRegion) {
    auto chain = Chain({{"int main() {", 0}, {"  return 0;", 0}, {"Plain words follow.", 0}});
    chain[0]->SetFlag(Preformatted, 1);
    chain[0]->SetFlag(CodeLine, 1);
    chain[0]->ExtendPreformattedRegion(fc, scratch);
    EXPECT_EQ(Flags(chain), (std::vector<int>{1, 1, 0}));
    // Only the first line was given CodeLine, so the extension must have set it here.
    EXPECT_TRUE(chain[1]->HasFlag(CodeLine));
}

TEST_F(PreformattedJudgementTest, MailHeadersPullTheLinesBetweenThemIn) {
    auto chain = Chain({{"From: a@example.com", 0},
                        {"Subject: news", 0},
                        {"Date: today", 0},
                        {"", 1},
                        {"", 1},
                        {"Body", 0}});
    chain[0]->SetFlag(Preformatted, 1);
    chain[0]->SetFlag(MailHeader, 1);
    chain[2]->SetFlag(MailHeader, 1);
    chain[0]->ExtendPreformattedRegion(fc, scratch);
    EXPECT_EQ(Flags(chain), (std::vector<int>{1, 1, 1, 0, 0, 0}));
    // The middle line had neither flag nor kind; it gets both for lying between two mail headers.
    EXPECT_TRUE(chain[1]->HasFlag(MailHeader));
    EXPECT_EQ(chain[1]->PreformattedKind, 7);
}

} // namespace
} // namespace vpg
