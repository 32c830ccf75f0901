/*
 * Checks the table that finds an HTML entity by its exact name or by its code. The first tests use
 * the table as its constructor fills it; the last one clears it and adds its own entries out of
 * order. A lookup that finds nothing gives a null pointer.
 */
#include "foundation/EntityTable.h"

#include "foundation/EntityTableData.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

// HTML 4 defines 252 entities; &LT;, &GT;, &AMP; and &NBSP; bring the count to 256.
TEST(EntityTableTest, HoldsTheHtmlEntitiesAndFourCapitalSpellings) {
    EntityTable table;
    EXPECT_EQ(table.GetCount(), 256);
    const struct {
        const char* name;
        int code;
    } cases[] = {
        {"&nbsp;", 160},   {"&yuml;", 255},     {"&AElig;", 198},  {"&quot;", 34},
        {"&amp;", 38},     {"&lt;", 60},        {"&gt;", 62},      {"&euro;", 8364},
        {"&trade;", 8482}, {"&thetasym;", 977}, {"&diams;", 9830}, {"&sup1;", 185},
        {"&sup;", 8835},   {"&Prime;", 8243},   {"&prime;", 8242}, {"&LT;", 60},
        {"&GT;", 62},      {"&AMP;", 38},       {"&NBSP;", 160},   {"&fnof;", 402},
    };
    for (const auto& c : cases) {
        const Entity* entity = table.FindByName(c.name);
        ASSERT_NE(entity, nullptr) << c.name;
        EXPECT_EQ(entity->code, c.code) << c.name;
    }
}

TEST(EntityTableTest, EveryEntityIsFoundByNameAndByCode) {
    EntityTable table;
    for (const EntityData& data : kHtmlEntities) {
        const Entity* byName = table.FindByName(data.name);
        ASSERT_NE(byName, nullptr) << data.name;
        EXPECT_STREQ(byName->name.GetText(), data.name);
        // Only the code is compared, because entities can share one: &lt; and &LT; both have 60,
        // and either may be found.
        const Entity* byCode = table.FindByCode(data.code);
        ASSERT_NE(byCode, nullptr) << data.code;
        EXPECT_EQ(byCode->code, data.code);
    }
}

// &EACUTE; is missing here although DecodeEntities accepts it, so the fallback to lower case is
// not part of this lookup.
TEST(EntityTableTest, NamesAreCaseSensitive) {
    EntityTable table;
    const char* missing[] = {"&Amp;", "&EACUTE;", "&eAcute;", "amp;",  "&;",
                             "",      "&zzzz;",   "&AAAA;",   "&apos;"};
    for (const char* name : missing) {
        EXPECT_EQ(table.FindByName(name), nullptr) << name;
    }
    EXPECT_EQ(table.FindByName(nullptr), nullptr);
    EXPECT_STREQ(table.FindByName("&Eacute;")->name.GetText(), "&Eacute;");
}

// Several codes lie right beside an entry, such as 33 before 34, 39 after 38 and 8365 after 8364,
// to catch a search that settles for the nearest one.
TEST(EntityTableTest, CodesOutsideTheTableAreNotFound) {
    EntityTable table;
    const int missing[] = {-1, 0, 33, 39, 159, 8365, 9831, 20000};
    for (int code : missing) {
        EXPECT_EQ(table.FindByCode(code), nullptr) << code;
    }
}

TEST(EntityTableTest, AddKeepsBothListsSortedAndClearEmpties) {
    EntityTable table;
    table.Clear();
    EXPECT_EQ(table.GetCount(), 0);
    EXPECT_EQ(table.FindByName("&amp;"), nullptr);
    EXPECT_EQ(table.FindByCode(38), nullptr);
    // In byte order "&B;" comes before "&a;", so these calls add to the middle and the front as
    // well as the end.
    table.Add("&b;", 2);
    table.Add("&a;", 1);
    table.Add("&B;", 3);
    table.Add("&c;", 1);
    EXPECT_EQ(table.GetCount(), 4);
    EXPECT_EQ(table.FindByName("&B;")->code, 3);
    EXPECT_EQ(table.FindByName("&c;")->code, 1);
    EXPECT_EQ(table.FindByCode(3)->code, 3);
    EXPECT_EQ(table.FindByCode(2)->code, 2);
    // Both "&a;" and "&c;" have code 1, and which of them is found is left open.
    EXPECT_NE(table.FindByCode(1), nullptr);
}

} // namespace
} // namespace vpg
