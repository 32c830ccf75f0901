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

} // namespace
} // namespace vpg
