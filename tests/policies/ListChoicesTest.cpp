/*
 * Checks both directions between the numbers and the words of a list policy: FormatListChoice
 * turns a number into its word and FindListChoice a word into its number, counting from 1 along
 * the comma-separated list.
 */
#include "policies/ListChoices.h"
#include "policies/ListPolicy.h"
#include "policies/PolicyDeclaration.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

TEST(ListChoicesTest, FormatGivesTheWordOrNone) {
    ListPolicy policy;
    DefineListPolicy(policy, 3, 2, "Paper size", "A3,A4,A5,Letter");
    struct Case {
        int index;
        int result;
        const char* word;
    };
    // -1 succeeds with "(none)", while 0, 5 and -2 give the same word with result 0, so only the
    // result tells them apart.
    const Case cases[] = {{1, 1, "A3"},     {4, 1, "Letter"}, {-1, 1, "(none)"},
                          {0, 0, "(none)"}, {5, 0, "(none)"}, {-2, 0, "(none)"}};
    for (const Case& c : cases) {
        String out;
        EXPECT_EQ(FormatListChoice(policy, c.index, out), c.result) << c.index;
        EXPECT_STREQ(out.GetText(), c.word) << c.index;
    }
}

TEST(ListChoicesTest, FindComparesWholeWordsWithoutCaseAndWithCollapsedBlanks) {
    ListPolicy policy;
    DefineListPolicy(policy, 3, 1, "Style", "plain,Two  words,last");
    struct Case {
        const char* word;
        int result, index;
    };
    const Case cases[] = {{"PLAIN", 1, 1},        {"  last\t", 1, 3}, {"two words", 1, 2},
                          {"two \t words", 1, 2}, {"pla", 0, -1},     {"", 0, -1}};
    for (const Case& c : cases) {
        // 99 is no possible answer, so a failed search that left the index untouched would show.
        int index = 99;
        EXPECT_EQ(FindListChoice(policy, String(c.word), index), c.result) << c.word;
        EXPECT_EQ(index, c.index) << c.word;
    }
}

} // namespace
} // namespace vpg
