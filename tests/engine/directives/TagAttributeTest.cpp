/*
 * Exercises the lookup of attributes inside the text of one HTML tag, and the search for text
 * between two patterns. Read runs GetTagAttribute on the fixture's tag, checks the return code and
 * hands back the value. With remove set the tag itself is cut, so later reads in a test work on
 * what the earlier ones left.
 */
#include "engine/directives/TagAttribute.h"

#include "engine/context/Context.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

class TagAttributeTest : public ::testing::Test {
protected:
    std::string Read(const char* name, int remove = 0, int expected = 1) {
        // Starts non-empty, so a lookup that finds nothing must also clear the value to pass.
        String value("stale");
        EXPECT_EQ(GetTagAttribute(context, name, tag, value, remove), expected) << name;
        return value.GetText();
    }
    Context context{3, 3};
    String tag;
};

TEST_F(TagAttributeTest, QuotedAndBareValues) {
    tag = "IMG src=\"a b.png\" alt='two words' width = 40, border=0>";
    EXPECT_EQ(Read("src"), "a b.png");
    EXPECT_EQ(Read("ALT"), "two words");
    EXPECT_EQ(Read("width"), "40");
    EXPECT_EQ(Read("border"), "0");
    EXPECT_EQ(Read("height", 0, 0), "");
}

TEST_F(TagAttributeTest, AnAttributeIsFoundOnlyAsAWholeName) {
    tag = "column_value=3 value=9>";
    EXPECT_EQ(Read("value"), "9");
    tag = "column_value=3>";
    EXPECT_EQ(Read("value", 0, 0), "");
}

TEST_F(TagAttributeTest, RemovingCutsNameAndValueAndKeepsTheBlanks) {
    tag = "name=hot type=\"g t\" rest>";
    // Only the attribute's own characters go. The blanks before and after type both stay, hence
    // two between hot and rest.
    EXPECT_EQ(Read("type", 1), "g t");
    EXPECT_STREQ(tag.GetText(), "name=hot  rest>");
    EXPECT_EQ(Read("NAME", 1), "hot");
    EXPECT_STREQ(tag.GetText(), "  rest>");
}

TEST_F(TagAttributeTest, AValueIsFoundAlsoBeforeTrailingBlanks) {
    tag = "   CSS_ID='warn'   >";
    EXPECT_EQ(Read("CSS_ID", 1), "warn");
    EXPECT_STREQ(tag.GetText(), "      >");
}

TEST_F(TagAttributeTest, AnAttributeWithoutValueIsPresentButEmpty) {
    tag = "name=x nowrap >";
    EXPECT_EQ(Read("nowrap"), "");
    tag = "nowrap name=x>";
    EXPECT_EQ(Read("nowrap"), "");
    tag = "nowrapped=1>";
    EXPECT_EQ(Read("nowrap", 0, 0), "");
}

TEST_F(TagAttributeTest, RemovingAnAttributeWithoutValueCutsOnlyItsName) {
    // In the last case the name first turns up as the tail of xnowrap, which is passed over, and
    // then as a whole word at the end of a text without a closing bracket.
    struct Case {
        const char* tag;
        const char* left;
    } cases[] = {
        {"nowrap name=x>", " name=x>"},
        {"name=x NOWRAP size=3>", "name=x  size=3>"},
        {"name=x nowrap>", "name=x >"},
        {"xnowrap nowrap", "xnowrap "},
    };
    for (const Case& c : cases) {
        tag = c.tag;
        EXPECT_EQ(Read("nowrap", 1), "") << c.tag;
        EXPECT_STREQ(tag.GetText(), c.left) << c.tag;
    }
}

TEST_F(TagAttributeTest, TextBetweenTwoPatterns) {
    String out;
    EXPECT_EQ(FindTextBetween(context, String("say <b>bold</b> now"), "<b>", "</b>", out), 1);
    EXPECT_STREQ(out.GetText(), "bold");
    // The result still holds bold from the call above and must come back empty.
    EXPECT_EQ(FindTextBetween(context, String("no end <b>here"), "<b>", "</b>", out), 0);
    EXPECT_EQ(out.GetLength(), 0);
}

} // namespace
} // namespace vpg
