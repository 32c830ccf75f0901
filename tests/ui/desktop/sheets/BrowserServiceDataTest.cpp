/*
 * Checks the mapping between stored browser service names and the list positions 0 to 6, in both
 * directions, where position 6 takes the names that the list does not know.
 */
#include "ui/desktop/sheets/BrowserServiceData.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

// The comparison is exact: "NETSCAPE" is position 1, but "Netscape", "firefox" and " Opera" with
// its leading blank all go to 6. An empty name gives 0.
TEST(BrowserServiceDataTest, StoredNamesFindTheirListPositionWithCase) {
    const struct {
        const char* name;
        int index;
    } cases[] = {{"", 0},        {"IExplore", 0},        {"NETSCAPE", 1},
                 {"Opera", 2},   {"Mozilla", 3},         {"Mozilla Firebird", 4},
                 {"Firefox", 5}, {"Netscape", 6},        {"firefox", 6},
                 {"Other", 6},   {"Mozilla Firefox", 6}, {" Opera", 6}};
    for (const auto& c : cases) {
        EXPECT_EQ(BrowserServiceIndex(String(c.name)), c.index) << c.name;
    }
}

TEST(BrowserServiceDataTest, ListPositionsGiveTheNameToStore) {
    // Position 6 has no name of its own and returns this second argument. Positions outside the
    // list, such as -1 and 7, fall back to the first name.
    const String other("Netscape");
    const struct {
        int index;
        const char* name;
    } cases[] = {{0, "IExplore"}, {1, "NETSCAPE"},         {2, "Opera"},
                 {3, "Mozilla"},  {4, "Mozilla Firebird"}, {5, "Firefox"},
                 {6, "Netscape"}, {-1, "IExplore"},        {7, "IExplore"}};
    for (const auto& c : cases) {
        EXPECT_STREQ(BrowserServiceName(c.index, other).GetText(), c.name) << c.index;
    }
    // Every name but "Other"'s comes back to its own position.
    for (int i = 0; i < kOtherBrowserService; ++i) {
        EXPECT_EQ(BrowserServiceIndex(BrowserServiceName(i, String())), i);
    }
}

} // namespace
} // namespace vpg
