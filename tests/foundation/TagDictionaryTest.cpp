/*
 * Looks up tags and attributes by name in the version 4 dictionary and checks the small integer
 * class that comes back. The fixture gives each test its own dictionary. The last two tests build
 * HtmlTagInfo records by hand, to show how attribute groups and comma-separated strings become the
 * allowed, deprecated and extended lists.
 */
#include "foundation/TagDictionary.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

class TagDictionaryTest : public ::testing::Test {
protected:
    TagDictionary dictionary_{4};
};

// Index 105 is the last record; 106 is one past the end and must give a null pointer.
TEST_F(TagDictionaryTest, HoldsEveryTagOfTheTable) {
    EXPECT_EQ(dictionary_.GetVersion(), 4);
    EXPECT_EQ(dictionary_.GetCount(), 106);
    EXPECT_STREQ(dictionary_.pGetRecord(0)->GetName().GetText(), "!doctype");
    EXPECT_EQ(dictionary_.pGetRecord(0)->GetKind(), kDeclarationTag);
    EXPECT_STREQ(dictionary_.pGetRecord(105)->GetName().GetText(), "xmp");
    EXPECT_EQ(dictionary_.pGetRecord(106), nullptr);
}

// Case, outer blanks and one leading slash make no difference, so "/TD" and " td " both give 1. A
// second leading slash does: "//td" gives 0, like an unknown or empty name.
TEST_F(TagDictionaryTest, ClassifyTag) {
    const struct {
        const char* name;
        int kind;
    } cases[] = {
        {"/TD", 1},      {" td ", 1},    {"td/", 1}, {"h6", 1},      {"ul", 1},
        {"FONT", 4},     {"/center", 4}, {"xmp", 4}, {"marquee", 3}, {"xml", 3},
        {"!DOCTYPE", 2}, {"?xml", 2},    {"o:p", 0}, {"h7", 0},      {"", 0},
        {"//td", 0},     {"t/d", 1},     {"bdo", 0}, {"blink", 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dictionary_.ClassifyTag(c.name), c.kind) << '"' << c.name << '"';
    }
}

// 0 and 1 are different misses: td/foo gives 0 because the tag is known but the attribute is not,
// while foo/bar gives 1 because the tag has no record. No slash is dropped here, so "/td" also
// counts as a missing tag.
TEST_F(TagDictionaryTest, ClassifyAttribute) {
    const struct {
        const char* tag;
        const char* attribute;
        int result;
    } cases[] = {
        {"td", "WIDTH", 3},        {"td", "bordercolor", 4}, {"td", "onclick", 5},
        {"td", "foo", 0},          {"foo", "bar", 1},        {"br", "onclick", 0},
        {"br", "id", 5},           {"br", "lang", 0},        {"isindex", "prompt", 5},
        {"isindex", "onclick", 0}, {"center", "id", 0},      {"dir", "onkeyup", 5},
        {"button", "type", 5},     {"head", "dir", 5},       {"head", "id", 0},
        {" TD ", " Colspan ", 5},  {"/td", "width", 1},      {"a", "href", 5},
        {"script", "language", 3}, {"script", "id", 0},      {"font", "face", 3},
        {"marquee", "id", 0},      {"!doctype", "html", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dictionary_.ClassifyAttribute(c.tag, c.attribute), c.result)
            << c.tag << "/" << c.attribute;
    }
}

TEST_F(TagDictionaryTest, OtherVersionsAreEmpty) {
    TagDictionary other(3);
    EXPECT_EQ(other.GetCount(), 0);
    EXPECT_EQ(other.ClassifyTag("td"), 0);
    EXPECT_EQ(other.ClassifyAttribute("td", "width"), 1);
}

TEST(HtmlTagInfoTest, GroupsJoinTheAllowedAttributes) {
    HtmlTagInfo all("  x  ", kStandardTag, kAllAttributeGroups, "own", nullptr, nullptr);
    EXPECT_STREQ(all.GetName().GetText(), "x");
    // The groups supply 16 names and "own" one more, 17 in all.
    EXPECT_EQ(all.GetAllowed().GetCount(), 4 + 10 + 2 + 1);
    EXPECT_TRUE(all.GetAllowed().Contains("lang"));
    EXPECT_TRUE(all.GetAllowed().Contains("onkeyup"));
    EXPECT_TRUE(all.GetAllowed().Contains("title"));
    EXPECT_TRUE(all.GetAllowed().Contains("own"));
    EXPECT_EQ(all.GetDeprecated().GetCount(), 0);
    EXPECT_EQ(all.GetExtended().GetCount(), 0);

    HtmlTagInfo core("y", kStandardTag, kCoreAttributes | kI18nAttributes, nullptr, nullptr,
                     nullptr);
    EXPECT_EQ(core.GetAllowed().GetCount(), 6);
    EXPECT_FALSE(core.GetAllowed().Contains("onclick"));
}

TEST(HtmlTagInfoTest, BlanksAndEmptyFieldsDoNotMatter) {
    HtmlTagInfo clean("t", kStandardTag, 0, "a,b,c", "d,e", "f");
    HtmlTagInfo messy("t", kStandardTag, 0, " a , ,b,,c ,", ",d ,  e", " f,");
    const NameDictionary* lists[][2] = {{&clean.GetAllowed(), &messy.GetAllowed()},
                                        {&clean.GetDeprecated(), &messy.GetDeprecated()},
                                        {&clean.GetExtended(), &messy.GetExtended()}};
    for (auto& pair : lists) {
        // Must stop the test on a mismatch, since the loop below indexes both lists with one
        // count.
        ASSERT_EQ(pair[0]->GetCount(), pair[1]->GetCount());
        for (int i = 0; i < pair[0]->GetCount(); ++i) {
            EXPECT_STREQ(pair[0]->pGetName(i)->GetText(), pair[1]->pGetName(i)->GetText());
        }
    }
}

} // namespace
} // namespace vpg
