/*
 * Checks that a list of named definitions is searched by whole name in any case, and that an
 * absent, empty or null name finds nothing.
 */
#include "engine/context/DefinitionList.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

std::unique_ptr<TaggedDefinition> Named(const char* name) {
    auto definition = std::make_unique<TaggedDefinition>();
    definition->name = name;
    return definition;
}

TEST(DefinitionListTest, FindsTheFirstOfEqualNamesWithoutRegardToCase) {
    DefinitionList list;
    list.Append(Named("Hot"));
    // Taken before the second entry is added, so that the search can be shown to return this very
    // object and not the later HOT.
    TaggedDefinition* first = list.pGetDefinition(0);
    list.Append(Named("HOT"));
    list.Append(Named("cold"));
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.pFind("hot"), first);
    EXPECT_EQ(list.pFind("COLD"), list.pGetDefinition(2));
    EXPECT_EQ(list.pFind("ho"), nullptr);
    EXPECT_EQ(list.pFind(""), nullptr);
    EXPECT_EQ(list.pFind(nullptr), nullptr);
}

TEST(DefinitionListTest, ClearEmptiesTheList) {
    DefinitionList list;
    list.Append(Named("a"));
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.pFind("a"), nullptr);
    // An index past the end gives nullptr, here on an emptied list.
    EXPECT_EQ(list.pGetDefinition(0), nullptr);
}

} // namespace
} // namespace vpg
