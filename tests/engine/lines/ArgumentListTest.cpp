/*
 * Runs DelimitArgumentList over literal argument texts and compares the list it builds, in which
 * the chosen delimiter stands before each argument, the first included. The second test uses up
 * the candidates for that delimiter.
 */
#include "engine/lines/ArgumentList.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

TEST(ArgumentListTest, ArgumentsFollowTheFirstFreeDelimiter) {
    struct Case {
        const char* text;
        const char* separators;
        int dropNames;
        const char* list;
    };
    // The literals are split after the escapes because a hex escape takes in any hex digits that
    // follow, such as the A of Arial. In the last case the text already holds \xA1, so \xB1 is
    // taken.
    const Case cases[] = {
        {" Arial, Bold, 10", ",", 1,
         "\xA1"
         "Arial\xA1"
         "Bold\xA1"
         "10"},
        {" a,,b", ",", 1,
         "\xA1"
         "a\xA1\xA1"
         "b"},
        {" a,", ",", 1,
         "\xA1"
         "a\xA1"},
        {"", ",", 1, "\xA1"},
        {" x \"p,q\" , \"say \"\"hi\"\"\"", ",", 0, "\xA1x \"p,q\xA1say \"hi\""},
        {" width=5, url=http://a.b/c?d=e", ",", 1,
         "\xA1"
         "5\xA1url=http://a.b/c?d=e"},
        {" width=5", ",", 0, "\xA1width=5"},
        {" name=\"a=b\"", ",", 1,
         "\xA1"
         "a=b"},
        {" \"x=1\"", ",", 1, "\xA1x=1"},
        {" one two", ", ", 1, "\xA1one\xA1two"},
        {" one, two three", ", ", 1, "\xA1one\xA1two three"},
        {"\xA1 a", ",", 1,
         "\xB1"
         "a"},
    };
    for (const Case& c : cases) {
        String out("untouched");
        EXPECT_EQ(DelimitArgumentList(String(c.text), c.separators, c.dropNames, out), 1) << c.text;
        EXPECT_EQ(std::string(out.GetText()), c.list) << c.text;
    }
}

TEST(ArgumentListTest, ATextHoldingEveryCandidateCannotBeDelimited) {
    String out("untouched");
    EXPECT_EQ(DelimitArgumentList(String(" \xA1\xB1|=~#?/\\+^&*"), ",", 1, out), 0);
    // A refused text leaves the output as it was.
    EXPECT_STREQ(out.GetText(), "untouched");
    // Without the star, that candidate is free and heads the list.
    EXPECT_EQ(DelimitArgumentList(String(" \xA1\xB1|=~#?/\\+^&"), ",", 1, out), 1);
    EXPECT_EQ(out.GetText()[0], '*');
}

} // namespace
} // namespace vpg
