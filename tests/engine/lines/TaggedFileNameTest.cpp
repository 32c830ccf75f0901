/*
 * Checks that a file name taken from a tag is reduced to its last path part, and that absolute
 * paths, parent folders and empty names are refused with a message.
 */
#include "engine/lines/TaggedFileName.h"

#include "foundation/String.h"
#include "policies/FC.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

TEST(TaggedFileNameTest, OnlyTheNamePartInsideTheOutputFolder) {
    struct Case {
        const char* text;
        int taken;
        const char* name;
    } cases[] = {
        {"part2.pdf", 1, "part2.pdf"},
        {"  chapter one ", 1, "chapter one"},
        {"sub/part2", 1, "part2"},
        {"a\\b", 1, "a\\b"}, // a backslash is an ordinary character
        {"/etc/passwd", 0, ""},
        {"../outside", 0, ""},
        {"sub/../../x", 0, ""},
        {"..", 0, ""},
        {"dir/", 0, ""},
        {"", 0, ""},
    };
    FC fc;
    // Display is switched off, yet the message is still kept in lastMessage, where the check finds
    // it.
    fc.displayMessages.SetValue(0);
    for (const Case& c : cases) {
        fc.lastMessage.Clear();
        // The old content shows that a refusal empties the name instead of leaving the previous
        // one.
        String name("old");
        EXPECT_EQ(TakeTaggedFileName(fc, String(c.text), name), c.taken) << c.text;
        EXPECT_STREQ(name.GetText(), c.name) << c.text;
        if (!c.taken) {
            EXPECT_TRUE(fc.lastMessage.StartsWith("TAG ERROR: ", 1)) << c.text;
        }
    }
}

} // namespace
} // namespace vpg
