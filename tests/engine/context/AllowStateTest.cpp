/*
 * Checks how UpdateAllowState changes a tracker's section flags and allow switches for different
 * line types. Each test feeds lines through Apply and then looks at the tracker, which keeps its
 * state from one call to the next. The expected totals start from a fresh tracker with every
 * switch on.
 */
#include "engine/context/AllowState.h"

#include "ContextFixture.h"
#include "engine/lines/SourceLine.h"

namespace vpg {
namespace {

class AllowStateTest : public ContextFixture {
protected:
    void Apply(int lineType, const char* text) {
        SourceLine line;
        line.SetText(text);
        UpdateAllowState(policies, &tracker, &line, lineType);
    }
    // The sum equals the number of allowed switches because each one is 0 or 1.
    int CountAllowed() const {
        int count = 0;
        for (int value : tracker.allow) {
            count += value;
        }
        return count;
    }
    Tracker tracker;
};

TEST_F(AllowStateTest, NullStateAndOtherTypesChangeNothing) {
    UpdateAllowState(policies, nullptr, nullptr, 1013);
    // The line type decides, not the text: 1020 leaves the switches alone although the line reads
    // as a DISALLOW command.
    Apply(1020, "$_$_DISALLOW All");
    EXPECT_EQ(CountAllowed(), kAllowSwitches);
    EXPECT_EQ(tracker.insideContentsList, 0);
}

TEST_F(AllowStateTest, SectionLinesSetAndClearTheirFlags) {
    Apply(1013, "");
    EXPECT_EQ(tracker.insideContentsList, 1);
    Apply(1015, "");
    EXPECT_EQ(tracker.insideHtmlSection, 1);
    Apply(1014, "");
    Apply(1016, "");
    EXPECT_EQ(tracker.insideContentsList, 0);
    EXPECT_EQ(tracker.insideHtmlSection, 0);
}

TEST_F(AllowStateTest, AllowAndDisallowChangeTheSwitchGroups) {
    // One line can name several groups, in any case; the exact total shows that no switch outside
    // the two groups changed.
    Apply(1031, "$_$_DISALLOW headings, LISTS");
    EXPECT_EQ(CountAllowed(), kAllowSwitches - kHeadingSwitches - kListSwitches);
    EXPECT_EQ(tracker.allow[AllowNumberedHeadings], 0);
    EXPECT_EQ(tracker.allow[AllowCharacterBullets], 0);
    EXPECT_EQ(tracker.allow[AllowDefinitions], 1);
    Apply(1030, "$_$_ALLOW Lists");
    EXPECT_EQ(tracker.allow[AllowRomanBullets], 1);
    Apply(1031, "$_$_DISALLOW All");
    EXPECT_EQ(CountAllowed(), 0);
    // Reset undoes the command it is given to: DISALLOW Reset turns every switch on, ALLOW Reset
    // turns every switch off.
    Apply(1031, "$_$_DISALLOW Reset");
    EXPECT_EQ(CountAllowed(), kAllowSwitches);
    Apply(1030, "$_$_ALLOW Reset");
    EXPECT_EQ(CountAllowed(), 0);
}

TEST_F(AllowStateTest, UnknownWordsAreReportedOnlyWhileAnalysingForOutput) {
    Apply(1030, "$_$_ALLOW Tables");
    EXPECT_TRUE(messages().empty());
    // The same unknown word stayed silent above; with the analysis location and the output pass
    // set it is reported, quoted as written.
    context.trackers.codeLocation = AnalysisLocation;
    context.fileState.outputPass = 1;
    Apply(1030, "$_$_ALLOW Tables");
    Apply(1031, "$_$_DISALLOW Quotes");
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0], "TAG ERROR: Unknown ALLOW command : \"Tables\"");
    EXPECT_EQ(messages()[1], "TAG ERROR: Unknown DISALLOW command : \"Quotes\"");
}

} // namespace
} // namespace vpg
