/*
 * Checks that a MarkupTables object starts almost empty and fills itself on demand. A new one has
 * its 256 entity entries but no tag names and no dictionary, and the two Ensure methods bring
 * those in.
 */
#include "foundation/MarkupTables.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

TEST(MarkupTablesTest, StartsWithEntitiesAndNothingElse) {
    MarkupTables tables;
    EXPECT_EQ(tables.GetEntityTable().GetCount(), 256);
    EXPECT_EQ(tables.GetHtmlTagNames().GetCount(), 0);
    EXPECT_EQ(tables.pGetTagDictionary(), nullptr);
    EXPECT_EQ(tables.GetQuoteAttributeValues(), 0);
    EXPECT_EQ(tables.GetCheckNumericTags(), 1);
}

// The totals are read again after a second EnsureTagNameLists, so a call that added names twice
// would show up in the count.
TEST(MarkupTablesTest, TagNameListsAreFilledOnce) {
    MarkupTables tables;
    tables.EnsureTagNameLists();
    EXPECT_EQ(tables.GetHtmlTagNames().GetCount(), 123); // 122 names and the empty one
    EXPECT_EQ(tables.GetMailTagNames().GetCount(), 4);
    EXPECT_EQ(tables.GetOfficeTagNames().GetCount(), 41);
    EXPECT_STREQ(tables.GetHtmlTagNames().GetTitle().GetText(), "HTML tags");
    EXPECT_STREQ(tables.GetMailTagNames().GetTitle().GetText(), "Mail tags");
    EXPECT_STREQ(tables.GetOfficeTagNames().GetTitle().GetText(), "Office tags");
    const char* htmlNames[] = {"", "!DOCTYPE", "h6", "nosmartquote", "BLINK", "xmp", "hn"};
    for (const char* name : htmlNames) {
        EXPECT_TRUE(tables.GetHtmlTagNames().Contains(name)) << name;
    }
    // "o:p" is an Office name, so finding it here would mean that the lists had been mixed.
    EXPECT_FALSE(tables.GetHtmlTagNames().Contains("o:p"));
    EXPECT_TRUE(tables.GetMailTagNames().Contains("X-TAB"));
    EXPECT_TRUE(tables.GetOfficeTagNames().Contains("o:P"));
    EXPECT_TRUE(tables.GetOfficeTagNames().Contains("![endif]--"));
    tables.EnsureTagNameLists();
    EXPECT_EQ(tables.GetHtmlTagNames().GetCount(), 123);
}

TEST(MarkupTablesTest, TheDictionaryIsCreatedOnFirstUse) {
    MarkupTables tables;
    TagDictionary& dictionary = tables.EnsureTagDictionary();
    EXPECT_EQ(dictionary.GetVersion(), 4);
    // Comparing addresses shows that the second call hands back the same object, so a reference
    // taken earlier still points at the dictionary in use.
    EXPECT_EQ(&tables.EnsureTagDictionary(), &dictionary);
    EXPECT_EQ(tables.pGetTagDictionary(), &dictionary);
}

} // namespace
} // namespace vpg
