/*
 * Checks how an FC object routes table settings between a default group and a queue of TabPolicy
 * groups. The tests change the object through its setters and read the outcome from the group that
 * pGetOuterTabPolicy or pGetDefaultTabPolicy returns. The setters are expected to reach the newest
 * queued group, or the default group while nothing is queued, whereas pGetOuterTabPolicy gives the
 * oldest queued one. Reports travel two ways: through the message sink into the list behind
 * ShownMessages, or into the object's messageBuffer, and the tests check which way is taken.
 */
#include "engine/tables/TabPolicy.h"
#include "policies/FC.h"

#include "FCTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg {
namespace {

using testing::ShowMessage;
using testing::ShownMessages;

// GoogleTest builds a new fixture object for each test, so policies starts fresh every time. The
// list behind ShownMessages is a function-local static that outlives the fixture, which is why
// SetUp has to empty it.
class FCTablePoliciesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShownMessages().clear();
        // ShowMessage is what fills the list, so a check that nothing was shown would prove
        // nothing without this registration.
        policies.ownMessageSink.SetReportCallback(ShowMessage);
    }

    FC policies;
};

TEST_F(FCTablePoliciesTest, TheQueueIsFirstInFirstOut) {
    EXPECT_EQ(nullptr, policies.pGetOuterTabPolicy());
    policies.CreateNewTabPolicy();
    policies.SetTableBorder(1);
    policies.CreateNewTabPolicy();
    policies.SetTableBorder(2);
    policies.SetTableCaption(String("second"));
    ASSERT_EQ(2, policies.GetTabPolicyQueueCount());
    // This pointer is used only until DeleteOldTabPolicy takes the group off the queue; the later
    // checks fetch the outer group again.
    TabPolicy* first = policies.pGetOuterTabPolicy();
    EXPECT_STREQ("table", first->GetName().GetText());
    EXPECT_EQ(1, first->defaultTableBorderSize.GetValue());
    // The caption was set after the second group was queued, so the first group must still have an
    // empty one.
    EXPECT_STREQ("", first->defaultTableCaption.GetText().GetText());
    policies.DeleteOldTabPolicy();
    ASSERT_EQ(1, policies.GetTabPolicyQueueCount());
    EXPECT_EQ(2, policies.pGetOuterTabPolicy()->defaultTableBorderSize.GetValue());
    EXPECT_STREQ("second", policies.pGetOuterTabPolicy()->defaultTableCaption.GetText().GetText());
    // Neither border, 1 nor 2, may have leaked into the default group while groups were queued.
    EXPECT_EQ(0, policies.pGetDefaultTabPolicy()->defaultTableBorderSize.GetValue());
    policies.DeleteOldTabPolicy();
    EXPECT_EQ(nullptr, policies.pGetOuterTabPolicy());
    // Two removals for two queued groups are in balance, so nothing is reported; one removal too
    // many is covered by RemovingFromAnEmptyQueueIsReported.
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(FCTablePoliciesTest, SettersChangeTheDefaultGroupWhenNothingIsQueued) {
    policies.SetTableHeaderRows(2);
    policies.SetTableAlignment(3);
    policies.SetTableMayBeSparse(1);
    // No group was created, so the values must be found here, with their set flags raised as well.
    const TabPolicy& group = *policies.pGetDefaultTabPolicy();
    EXPECT_EQ(2, group.defaultTableHeaderRows.GetValue());
    EXPECT_EQ(1, group.defaultTableHeaderRows.IsSet());
    EXPECT_EQ(3, group.defaultTableAlignment.GetValue());
    EXPECT_EQ(1, group.expectSparseTables.IsSet());
}

TEST_F(FCTablePoliciesTest, EverySetterSetsItsPolicy) {
    policies.CreateNewTabPolicy();
    policies.SetTableBorder(1);
    policies.SetTableHeaderRows(2);
    policies.SetTableHeaderCols(3);
    policies.SetTableCellSpacing(4);
    policies.SetTableCellPadding(5);
    policies.SetTableMinColumnSeparation(6);
    policies.SetTableConvertXrefs(1);
    policies.SetTableMayBeSparse(1);
    policies.SetTableIgnoreHeader(1);
    policies.SetTableCellAlignment(2);
    policies.SetTableAlignment(3);
    policies.SetTableColourRows(1);
    policies.SetTableAddWidth(1);
    policies.SetTableUsePercentages(1);
    policies.SetTableCaption(String("Caption"));
    policies.SetTableDelimiter(String(";"), 1);
    policies.SetTableLayout(String("grid"));
    policies.SetTableWidth(String("80%"));
    policies.SetTableColour(String("Red"));
    // The only colour given as a hex value: it is expected back under its name, Blue, while the
    // named colours come back as they were written.
    policies.SetTableBorderColour(String("#0000ff"));
    policies.SetTableOddRowColour(String("Silver"));
    policies.SetTableEvenRowColour(String("White"));
    const TabPolicy& group = *policies.pGetOuterTabPolicy();
    // The reference members bind to the policies inside the group, so the loop reads the live
    // objects and can print a policy's own name when a check fails.
    const struct {
        const IntPolicy& policy;
        int value;
    } integers[] = {
        {group.defaultTableBorderSize, 1},
        {group.defaultTableHeaderRows, 2},
        {group.defaultTableHeaderCols, 3},
        {group.defaultTableCellSpacing, 4},
        {group.defaultTableCellPadding, 5},
        {group.minimumTableColumnSeparation, 6},
        {group.convertTableXRefsToLinks, 1},
        {group.expectSparseTables, 1},
        {group.ignoreTableHeaderDuringAnalysis, 1},
        {group.defaultTableCellAlignment, 2},
        {group.defaultTableAlignment, 3},
        {group.colourDataRows, 1},
        {group.addTableWidthMarkup, 1},
        {group.usePercentageWidthsInTables, 1},
    };
    for (const auto& c : integers) {
        EXPECT_EQ(c.value, c.policy.GetValue()) << c.policy.GetName();
        EXPECT_EQ(1, c.policy.IsSet()) << c.policy.GetName();
    }
    const struct {
        const TextPolicy& policy;
        const char* text;
    } texts[] = {
        {group.defaultTableCaption, "Caption"},     {group.defaultTableDelimiterCharacter, ";"},
        {group.defaultTableLayout, "grid"},         {group.defaultTableWidth, "80%"},
        {group.defaultTableColour, "Red"},          {group.defaultTableBorderColour, "Blue"},
        {group.defaultTableOddRowColour, "Silver"}, {group.defaultTableEvenRowColour, "White"},
    };
    for (const auto& c : texts) {
        EXPECT_STREQ(c.text, c.policy.GetText().GetText()) << c.policy.GetName();
        EXPECT_EQ(1, c.policy.IsSet()) << c.policy.GetName();
    }
    // None of the four colours may cause a warning, including the one given as a hex value.
    EXPECT_TRUE(ShownMessages().empty());
}

// An unknown colour name is still stored and marked as set; the warning is an addition, not a
// refusal.
TEST_F(FCTablePoliciesTest, AColourThatIsNotStandardIsWarnedAboutAndKept) {
    policies.SetTableOddRowColour(String("Mauve"));
    const ColourPolicy& odd = policies.pGetDefaultTabPolicy()->defaultTableOddRowColour;
    EXPECT_STREQ("Mauve", odd.GetText().GetText());
    EXPECT_EQ(1, odd.IsSet());
    ASSERT_EQ(1u, ShownMessages().size());
    EXPECT_EQ("WARNING: \"Mauve\" is not a standard HTML colour", ShownMessages()[0]);
    // The last message is kept in the object too, with the same WARNING prefix as the text that
    // was shown.
    EXPECT_STREQ(ShownMessages()[0].c_str(), policies.lastMessage.GetText());
}

// The text changes on both calls. The second argument decides the flag: with 0 the flag stays down
// and the call returns 0, with 1 the flag goes up and the call returns 1.
TEST_F(FCTablePoliciesTest, TheDelimiterIsMarkedSetOnlyOnRequest) {
    const TextPolicy& delimiter = policies.pGetDefaultTabPolicy()->defaultTableDelimiterCharacter;
    EXPECT_EQ(0, policies.SetTableDelimiter(String("|"), 0));
    EXPECT_STREQ("|", delimiter.GetText().GetText());
    EXPECT_EQ(0, delimiter.IsSet());
    EXPECT_EQ(1, policies.SetTableDelimiter(String(","), 1));
    EXPECT_EQ(1, delimiter.IsSet());
}

TEST_F(FCTablePoliciesTest, RemovingFromAnEmptyQueueIsReported) {
    policies.DeleteOldTabPolicy();
    ASSERT_EQ(1u, ShownMessages().size());
    EXPECT_EQ("PROGRAM ERROR: Unexpected NumTabPolicy = 0", ShownMessages()[0]);
}

// This error is left in messageBuffer and is not sent to the sink, so the list of shown messages
// stays empty throughout. A queued group is what counts as being inside a table.
TEST_F(FCTablePoliciesTest, HidingAColumnOutsideARegionLeavesAnError) {
    policies.HideTableColumn(2);
    EXPECT_STREQ("TAG ERROR: HIDE_COLUMN only allowed inside tables",
                 policies.messageBuffer.GetText());
    // Emptied so that the next check sees only what the second call leaves behind.
    policies.messageBuffer.Clear();
    policies.CreateNewTabPolicy();
    policies.HideTableColumn(2);
    EXPECT_STREQ("", policies.messageBuffer.GetText());
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(FCTablePoliciesTest, DirectiveLinesGoToTheNewestGroup) {
    policies.CreateNewTabPolicy();
    policies.CreateNewTabPolicy();
    policies.AddTableDirective(nullptr, "BEGIN_TABLE", String("$_$_BEGIN_TABLE"));
    // The outer group is the older of the two, so it must not have received the line. Once it is
    // removed the newer group becomes the outer one and shows it.
    EXPECT_EQ(0, policies.pGetOuterTabPolicy()->directiveLines.GetCount());
    policies.DeleteOldTabPolicy();
    EXPECT_EQ(1, policies.pGetOuterTabPolicy()->directiveLines.GetCount());
}

TEST_F(FCTablePoliciesTest, TheExtendingFactorComesFromTheDefaultGroup) {
    EXPECT_EQ(5, policies.GetTableExtendingFactor());
    // Changed on the default group itself, before a group is queued, to show that the getter still
    // gives 8 while the queue is not empty.
    policies.pGetDefaultTabPolicy()->tableExtendingFactor.SetValue(8);
    policies.CreateNewTabPolicy();
    EXPECT_EQ(8, policies.GetTableExtendingFactor());
}

} // namespace
} // namespace vpg
