#include "output/pdf/TextRunList.h"
#include "foundation/String.h"

#include <gtest/gtest.h>

#include <cstring>

namespace vpg {
namespace {

// Runs appended after others were removed show only their own styles and
// texts.
TEST(TextRunListTest, RunsAppendedAfterRemovalsHoldOnlyTheirNewTexts) {
    TextRunList queue;
    TextStyle wide;
    wide.indentLevel = 3;
    wide.statementType = 210;
    queue.Append(wide, "a long first text of the queue");
    queue.Append(wide, "second");
    queue.RemoveRange(0, 0);
    queue.RemoveAll();
    EXPECT_EQ(0, queue.GetCount());
    const TextStyle plain;
    queue.Append(plain, "x");
    queue.Append(plain, "");
    queue.Append(wide, "third");
    ASSERT_EQ(3, queue.GetCount());
    EXPECT_STREQ("x", queue.GetText(0));
    EXPECT_EQ(0, queue.GetStyle(0).indentLevel);
    EXPECT_EQ(plain.statementType, queue.GetStyle(1).statementType);
    EXPECT_STREQ("", queue.GetText(1));
    EXPECT_STREQ("third", queue.GetText(2));
    EXPECT_EQ(3, queue.GetStyle(2).indentLevel);
}

TEST(TextRunListTest, RemovedRangesLeaveTheOtherRunsInOrder) {
    struct Case {
        int first;
        int last;
        int removed;
        const char* left;
    } cases[] = {
        {0, 0, 1, "bcde"}, {0, 2, 1, "de"},   {1, 1, 1, "acde"}, {1, 3, 1, "ae"},
        {3, 9, 1, "abc"},  {-2, 1, 1, "cde"}, {0, 4, 1, ""},     {3, 2, 0, "abcde"},
    };
    for (const Case& c : cases) {
        TextRunList queue;
        for (const char* text : {"a", "b", "c", "d", "e"}) {
            queue.Append(TextStyle(), text);
        }
        EXPECT_EQ(c.removed, queue.RemoveRange(c.first, c.last)) << c.first << " " << c.last;
        String left;
        for (int i = 0; i < queue.GetCount(); ++i) {
            left.Append(queue.GetText(i));
        }
        EXPECT_STREQ(c.left, left.GetText()) << c.first << " " << c.last;
    }
}

// The filler takes words off the front of a run: the run keeps the rest,
// and taking more than the run holds leaves it empty. A run's width is
// unknown until it is measured, and again once its front is dropped.
TEST(TextRunListTest, DroppedFrontsLeaveTheRestOfTheRun) {
    const struct {
        int count;
        const char* left;
    } cases[] = {
        {0, "words of a run"}, {6, "of a run"}, {14, ""}, {20, ""}, {-3, "words of a run"}};
    for (const auto& c : cases) {
        TextRunList queue;
        queue.Append(TextStyle(), "first");
        queue.Append(TextStyle(), "words of a run");
        queue.Append(TextStyle(), "last");
        EXPECT_LT(queue.GetWidth(1), 0);
        queue.SetWidth(1, 5000, 2);
        queue.SetWidth(2, 1800, 0);
        queue.DropFront(1, c.count);
        // The rest of the run is measured again, unless the filler knows it.
        EXPECT_LT(queue.GetWidth(1), 0) << c.count;
        EXPECT_EQ(queue.GetWidth(2), 1800) << c.count;
        EXPECT_STREQ(queue.GetText(1), c.left) << c.count;
        EXPECT_EQ(queue.GetLength(1), static_cast<int>(std::strlen(c.left))) << c.count;
        EXPECT_STREQ(queue.GetText(2), "last") << c.count;
    }
}

} // namespace
} // namespace vpg
