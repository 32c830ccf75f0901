#include "output/pdf/TextRunList.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

// Removed runs are taken again for later ones: a later run shows only its
// own style and text, whichever run it took.
TEST(TextRunListTest, RunsTakenAgainHoldOnlyTheirNewTexts) {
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
    EXPECT_STREQ("x", queue.GetRun(0).text.GetText());
    EXPECT_EQ(0, queue.GetRun(0).style.indentLevel);
    EXPECT_EQ(plain.statementType, queue.GetRun(1).style.statementType);
    EXPECT_STREQ("", queue.GetRun(1).text.GetText());
    EXPECT_STREQ("third", queue.GetRun(2).text.GetText());
    EXPECT_EQ(3, queue.GetRun(2).style.indentLevel);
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
            left.Append(queue.GetRun(i).text.GetText());
        }
        EXPECT_STREQ(c.left, left.GetText()) << c.first << " " << c.last;
    }
}

} // namespace
} // namespace vpg
