/*
 * Checks NameHash and the NameDictionary that keeps its names ordered by it. Names are compared
 * without regard to case, Find returns an index or -1, and an index holds only until the next name
 * is added, since a new name may go in before older ones. Names sharing a hash and the cached
 * look-up get tests of their own.
 */
#include "foundation/NameDictionary.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

// Null and the empty name both hash to 0, and "e2" and "f0" share a value that a later test relies
// on. For the single byte E9 the product 977 * 1090 = 1064930 is reduced to 64930.
TEST(NameDictionaryTest, NameHash) {
    struct Case {
        const char* name;
        int hash;
    } cases[] = {
        {"A", 160850},   {"a", 160850},  {"com", 476406},
        {"COM", 476406}, {"", 0},        {nullptr, 0},
        {"e2", 287660},  {"f0", 287660}, {"\xE9", (977 * 1090) % 1000000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameHash(c.name), c.hash) << (c.name ? c.name : "NULL");
    }
}

// Hashes must stay within 0 to 999999 for long names too. The FF bytes are negative where char is
// signed, and 200000 characters give a running sum plenty of room to overflow.
TEST(NameDictionaryTest, LongNamesNeverGiveANegativeHash) {
    std::string name(100000, '\xFF');
    name += std::string(100000, 'z');
    int hash = NameHash(name.c_str());
    EXPECT_GE(hash, 0);
    EXPECT_LT(hash, 1000000);
}

// The spelling added first is the one that is kept; the second Add returns 0 and changes nothing.
TEST(NameDictionaryTest, AddIgnoresNamesPresentInAnyCase) {
    NameDictionary dictionary;
    EXPECT_EQ(dictionary.Add("com"), 1);
    EXPECT_EQ(dictionary.Add("COM"), 0);
    EXPECT_EQ(dictionary.GetCount(), 1);
    EXPECT_EQ(dictionary.Find("Com"), 0);
    EXPECT_EQ(dictionary.Contains("cOm"), 1);
    EXPECT_STREQ(dictionary.pGetName(0)->GetText(), "com");
}

TEST(NameDictionaryTest, FindInAnEmptyDictionaryAndOutsideTheHashes) {
    NameDictionary dictionary;
    EXPECT_EQ(dictionary.Find("x"), -1);
    EXPECT_EQ(dictionary.GetTitle().GetLength(), 0);
    dictionary.SetTitle("HTML tags");
    EXPECT_STREQ(dictionary.GetTitle().GetText(), "HTML tags");
    dictionary.Add("com");                // 476406
    dictionary.Add("A");                  // 160850
    EXPECT_EQ(dictionary.Find(""), -1);   // hash 0, below the first
    EXPECT_EQ(dictionary.Find("e2"), -1); // 287660, between
    EXPECT_EQ(dictionary.Find("ZZZZ"), -1);
    EXPECT_EQ(dictionary.Contains("co"), 0); // a prefix of an entry
}

// Equal hashes place "e2" and "f0" side by side, so Find has to compare the names themselves and
// cannot stop at the first entry with the right hash.
TEST(NameDictionaryTest, NamesWithTheSameHashAreBothFound) {
    NameDictionary dictionary;
    for (const char* name : {"org", "e2", "net", "f0", "de"}) {
        dictionary.Add(name);
    }
    int e2 = dictionary.Find("E2");
    int f0 = dictionary.Find("F0");
    ASSERT_GE(e2, 0);
    ASSERT_GE(f0, 0);
    EXPECT_NE(e2, f0);
    EXPECT_STREQ(dictionary.pGetName(e2)->GetText(), "e2");
    EXPECT_STREQ(dictionary.pGetName(f0)->GetText(), "f0");
    EXPECT_EQ(dictionary.Find("g0"), -1);
}

TEST(NameDictionaryTest, EntriesStayInHashOrderAndEveryNameIsFound) {
    NameDictionary dictionary;
    std::string names[300];
    for (int i = 0; i < 300; ++i) {
        // 7919 and 1000 have no common factor, so the 300 numbers are all different and come in
        // scattered order: 0, 919, 838 and so on. None exceeds 999, which is why "name1000" is
        // absent below.
        names[i] = "name" + std::to_string(i * 7919 % 1000);
        dictionary.Add(names[i].c_str());
    }
    for (int i = 1; i < dictionary.GetCount(); ++i) {
        // Less-or-equal, because different names may have the same hash.
        EXPECT_LE(NameHash(dictionary.pGetName(i - 1)->GetText()),
                  NameHash(dictionary.pGetName(i)->GetText()));
    }
    for (const std::string& name : names) {
        int index = dictionary.Find(name.c_str());
        ASSERT_GE(index, 0) << name;
        EXPECT_STREQ(dictionary.pGetName(index)->GetText(), name.c_str());
    }
    EXPECT_EQ(dictionary.Find("name1000"), -1);
    EXPECT_EQ(dictionary.pGetName(300), nullptr);
}

// The look-ups before the second Add are needed to fill the cache. A stale one would still answer
// -1 for "a" or 0 for "com".
TEST(NameDictionaryTest, AddingRecomputesACachedLookUp) {
    NameDictionary dictionary;
    dictionary.Add("com");
    EXPECT_EQ(dictionary.Find("com"), 0);
    EXPECT_EQ(dictionary.Find("com"), 0); // from the cache
    EXPECT_EQ(dictionary.Find("a"), -1);
    dictionary.Add("A"); // hashes below "com": "com" moves to index 1
    EXPECT_EQ(dictionary.Find("a"), 0);
    EXPECT_EQ(dictionary.Find("com"), 1);
}

} // namespace
} // namespace vpg
