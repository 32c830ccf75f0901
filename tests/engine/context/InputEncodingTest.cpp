/*
 * Checks the single yes or no answer on whether input is UTF-8, which is drawn from the bytes, a
 * byte-order mark and the character set named in the policies. One test reads files, the other a
 * list of lines in memory.
 */
#include "engine/context/InputEncoding.h"

#include "../../foundation/TemporaryFolder.h"
#include "foundation/StringList.h"
#include "policies/FC.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

TEST(InputEncodingTest, OneDecisionFromTheBytesAndTheNamedCharacterSet) {
    TemporaryFolder folder;
    struct Case {
        const char* bytes;
        const char* encoding;
        int utf8;
    } cases[] = {
        {"na\xC3\xAFve\n", "", 1},
        {"one no-break\xC2\xA0space in\nmany lines\nof ASCII\n", "", 1},
        {"\xEF\xBB\xBFna\xC3\xAFve\n", "", 1},
        {"\xEF\xBB\xBFplain\n", "", 1},
        // A byte-order mark outweighs a named character set.
        {"\xEF\xBB\xBFna\xC3\xAFve\n", "iso-8859-1", 1},
        {"plain\n", "UTF-8", 1},
        {"plain ASCII\n", "", 0},
        // Not UTF-8 throughout, or the user named another character set.
        {"na\xC3\xAFve\ncaf\xE9\n", "", 0},
        {"na\xC3\xAFve\n", "iso-8859-1", 0},
    };
    for (const Case& c : cases) {
        FC policies;
        policies.characterEncoding.SetText(c.encoding);
        const std::string name = folder.Write("in.txt", c.bytes);
        EXPECT_EQ(IsUtf8Input(policies, name.c_str(), nullptr), c.utf8) << c.bytes;
    }
}

TEST(InputEncodingTest, LinesInMemoryAreJudgedByTheirBytes) {
    FC policies;
    StringList lines;
    lines.Add("na\xC3\xAFve");
    // When a list is given, its lines decide and the file name does not matter, so a name without
    // a file will do.
    EXPECT_EQ(IsUtf8Input(policies, "no such file", &lines), 1);
    // A lone E9 byte is not valid UTF-8, and one such line turns the answer for the whole list.
    lines.Add("caf\xE9");
    EXPECT_EQ(IsUtf8Input(policies, "no such file", &lines), 0);
}

} // namespace
} // namespace vpg
