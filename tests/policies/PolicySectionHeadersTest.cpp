/*
 * Checks which policy lines count as section headers. Known bracketed names match whatever their
 * letter case, as do dash lines; unknown names, names with text behind the bracket, quoted dashes
 * and empty lines do not.
 */
#include "policies/PolicySectionHeaders.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

TEST(PolicySectionHeadersTest, KnownHeadersAndSeparators) {
    struct Case {
        const char* line;
        int header;
    } cases[] = {
        {"[General Analysis]", 1},
        {"[table GENERATION]", 1},
        {"[Switch to file]", 1},
        {"-----", 1},
        {"! -------- !", 1},
        {"[Control]", 0},
        {"[Bullets] x", 0},
        {"[Bullets]:", 0},
        {"----- \"x\"", 0},
        {"Page Width : 80", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.header, IsPolicySectionHeader(String(c.line))) << c.line;
    }
}

} // namespace
} // namespace vpg
