/*
 * Checks a list of tags with their positions: where an added tag is placed and which one a search
 * from a given position finds. FindNext and FindPrevious return 1 and set the index, or return 0
 * and set it to -1. Names match whatever their case, an empty name matches any tag, and a search
 * stays within the block it starts in. A last test covers the start values of the Tracker, from
 * which a tag without a position gets its place.
 */
#include "engine/context/TagList.h"

#include "engine/context/Tracker.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

class TagListTest : public ::testing::Test {
protected:
    // Fills in the text and code that the searches do not look at, so a test gives just name and
    // place.
    void Add(const char* name, int block, int line) {
        list.AddEntry(String(name), String("args"), 0, LinePosition(block, line), tracker);
    }

    TagList list;
    Tracker tracker;
};

TEST_F(TagListTest, UnsetPositionTakesTheLineAfterTheTracker) {
    tracker.position = LinePosition(0, 41);
    // A position of -1/-1 means none was given: the entry takes the tracker's block and the line
    // after the tracker's, so 41 gives 42.
    list.AddEntry(String("QUAD"), String("c"), 2, LinePosition(-1, -1), tracker);
    const TagEntry* entry = list.pGetTag(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->position.block, 0);
    EXPECT_EQ(entry->position.line, 42);
    EXPECT_EQ(entry->code, 2);
    EXPECT_EQ(std::string(entry->text.GetText()), "c");
}

TEST_F(TagListTest, NegativeBlockGivesTheTopOfTheMainText) {
    tracker.position.Reset();
    list.AddEntry(String("X"), String(""), 0, LinePosition(-1, -1), tracker);
    // A negative block makes the given line worthless too: with the tracker unset, -1/7 ends at
    // 0/0 and not at 0/7.
    list.AddEntry(String("Y"), String(""), 0, LinePosition(-1, 7), tracker);
    for (int index = 0; index < 2; ++index) {
        EXPECT_EQ(list.pGetTag(index)->position.block, 0);
        EXPECT_EQ(list.pGetTag(index)->position.line, 0);
    }
}

TEST_F(TagListTest, PreviousAndNextAroundATag) {
    Add("FOLIO", 0, 5);
    Add("folio", 0, 20);
    // No search here can give 99, so the checks below prove that the index was written.
    int index = 99;
    EXPECT_EQ(list.FindPrevious(String("FOLIO"), LinePosition(0, 20), index, 0), 1);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(list.FindPrevious(String("FOLIO"), LinePosition(0, 20), index, 1), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(list.FindNext(String("FOLIO"), LinePosition(0, 20), index, 0), 0);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(list.FindNext(String("Folio"), LinePosition(0, 20), index, 1), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(list.FindPrevious(String("FOLIO"), LinePosition(0, 5), index, 0), 0);
    EXPECT_EQ(index, -1);
}

TEST_F(TagListTest, TagsOfAnotherBlockAreNeverFound) {
    Add("FOLIO", 2, 3);
    int index = 0;
    EXPECT_EQ(list.FindNext(String("FOLIO"), LinePosition(0, 1), index, 1), 0);
    EXPECT_EQ(list.FindPrevious(String("FOLIO"), LinePosition(0, 10), index, 1), 0);
    EXPECT_EQ(list.FindPrevious(String("FOLIO"), LinePosition(2, 10), index, 1), 1);
}

TEST_F(TagListTest, EmptyNameFindsAnyTag) {
    Add("A", 0, 3);
    Add("B", 0, 8);
    Add("C", 0, 9);
    int index = -1;
    EXPECT_EQ(list.FindNext(String(""), LinePosition(0, 4), index, 0), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(list.FindPrevious(String(""), LinePosition(0, 8), index, 0), 1);
    EXPECT_EQ(index, 0);
    // A name is compared as a whole: neither A nor B will do for AB.
    EXPECT_EQ(list.FindNext(String("AB"), LinePosition(0, 0), index, 1), 0);
}

TEST_F(TagListTest, ASearchPassesOverTheTagsOfOtherNames) {
    Add("A", 0, 3);
    Add("B", 0, 5);
    Add("A", 0, 7);
    Add("B", 0, 9);
    Add("A", 1, 4);
    const struct {
        bool next;
        const char* name;
        int block, line, inclusive;
        int index;
    } cases[] = {
        {false, "a", 0, 8, 0, 2},  {false, "A", 0, 7, 0, 0},  {false, "A", 0, 7, 1, 2},
        {false, "B", 0, 4, 1, -1}, {false, "A", 1, 10, 0, 4}, {true, "b", 0, 5, 0, 3},
        {true, "B", 0, 5, 1, 1},   {true, "A", 0, 7, 0, -1},  {true, "C", 0, 0, 1, -1},
        {true, "", 0, 5, 0, 2},
    };
    for (const auto& c : cases) {
        int index = 99;
        const LinePosition at(c.block, c.line);
        const int found = c.next ? list.FindNext(String(c.name), at, index, c.inclusive)
                                 : list.FindPrevious(String(c.name), at, index, c.inclusive);
        EXPECT_EQ(index, c.index) << c.name << " " << c.block << "/" << c.line;
        EXPECT_EQ(found, c.index >= 0 ? 1 : 0) << c.name;
    }
    // Clearing must also drop whatever the searches go by: the old A is no longer found, and the
    // next tag starts at index 0 again.
    list.Clear();
    int index = 99;
    EXPECT_EQ(list.FindNext(String("A"), LinePosition(0, 0), index, 1), 0);
    Add("a", 0, 2);
    EXPECT_EQ(list.FindNext(String("A"), LinePosition(0, 0), index, 1), 1);
    EXPECT_EQ(index, 0);
}

TEST_F(TagListTest, IndexesOutsideTheListGiveNull) {
    Add("A", 0, 3);
    EXPECT_EQ(list.pGetTag(-1), nullptr);
    // The count is one past the last index, so this tests the upper limit itself.
    EXPECT_EQ(list.pGetTag(list.GetCount()), nullptr);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.pGetTag(0), nullptr);
}

TEST(TrackerTest, ResetGivesTheStartValues) {
    Tracker tracker;
    tracker.allow[AllowDefinitions] = 0;
    tracker.listDepth = 3;
    tracker.workFlag = 0;
    tracker.position = LinePosition(0, 4);
    tracker.insideHtmlSection = 1;
    tracker.workText = "x";
    tracker.Reset();
    // One switch was turned off above, but the loop asks for all of them to be on.
    for (int value : tracker.allow) {
        EXPECT_EQ(value, 1);
    }
    EXPECT_EQ(tracker.listDepth, 0);
    EXPECT_EQ(tracker.workFlag, 1);
    EXPECT_EQ(tracker.position.IsSet(), 0);
    EXPECT_EQ(tracker.savedPosition.IsSet(), 0);
    EXPECT_EQ(tracker.currentLine, nullptr);
    EXPECT_EQ(tracker.insideHtmlSection, 0);
    EXPECT_EQ(tracker.workText.GetLength(), 0);
}

} // namespace
} // namespace vpg
