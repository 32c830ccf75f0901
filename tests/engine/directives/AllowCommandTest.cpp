/*
 * Runs ParseAllowCommand on an array of switches and compares the whole array afterwards, so a
 * switch changed by mistake shows as clearly as one left unchanged. The second test varies the
 * pass and the code location separately, because an unknown word is reported only when both fit.
 */
#include "engine/directives/AllowCommand.h"

#include "DirectiveFixture.h"
#include "engine/context/TrackerSet.h"

#include <vector>

namespace vpg {
namespace {

class AllowCommandTest : public DirectiveFixture {
protected:
    std::vector<int> Switches() const {
        return std::vector<int>(state.allow, state.allow + kAllowSwitches);
    }
    void SetAll(int value) {
        for (int& flag : state.allow) {
            flag = value;
        }
    }
    // The commands change this tracker; the one in the context only supplies the code location.
    Tracker state;
};

TEST_F(AllowCommandTest, WordsSwitchTheirGroupsInOrder) {
    // Words apply from left to right. Headings covers the first three switches and Lists the next
    // four. ALLOW Reset, headings starts with every switch at 1: Reset clears them, then headings
    // sets the first three again. Under DISALLOW, Reset works the other way and sets every switch
    // to 1.
    struct Case {
        const char* text;
        int allow;
        int before;
        std::vector<int> after;
    } cases[] = {
        {"$_$_ALLOW Headings, Lists", 1, 0, {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}},
        {"$_$_DISALLOW lists", 0, 1, {1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1}},
        {"$_$_DISALLOW All", 0, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"$_$_DISALLOW Reset", 0, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"$_$_ALLOW Reset, headings", 1, 1, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Recognised without regard to case, so cut without regard to case.
        {"$_$_disallow lists", 0, 1, {1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SetAll(c.before);
        ParseAllowCommand(policies, state, c.text, c.allow);
        EXPECT_EQ(Switches(), c.after) << c.text;
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(AllowCommandTest, UnknownWordsAreReportedOnlyByTheAnalysisOfTheOutputPass) {
    SetAll(1);
    context.trackers.codeLocation = AnalysisLocation;
    SetPass(Analysis);
    ParseAllowCommand(policies, state, "$_$_ALLOW Bold", 1);
    SetPass(Output);
    context.trackers.codeLocation = ReaderLocation;
    ParseAllowCommand(policies, state, "$_$_ALLOW Bold", 1);
    EXPECT_TRUE(messages().empty());

    context.trackers.codeLocation = AnalysisLocation;
    ParseAllowCommand(policies, state, "$_$_DISALLOW Bold, Lists", 0);
    // A command without words is reported as one unknown word, the empty one, and changes no
    // switch. The Lists of the line before still took effect after the unknown Bold.
    ParseAllowCommand(policies, state, "$_$_ALLOW", 1);
    EXPECT_EQ(CountMessages("TAG ERROR: Unknown DISALLOW command : \"Bold\""), 1);
    EXPECT_EQ(CountMessages("TAG ERROR: Unknown ALLOW command : \"\""), 1);
    EXPECT_EQ(Switches(), (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1}));
}

} // namespace
} // namespace vpg
