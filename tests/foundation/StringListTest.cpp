/*
 * Checks StringList, which holds texts in order, each with an occurrence count, and keeps their
 * total length. Most tests build a list with ListOf, change it and read it back through Joined.
 * Sorting is checked a second way: RandomEntries makes the input, and SortedByList and
 * BubbleSorted turn it into lines of text and count that must agree one by one. The other tests
 * cover growth, merging of duplicates, removal, splitting into fields, copies and the reuse of
 * removed entries.
 */
#include "foundation/StringList.h"
#include "tests/foundation/CpuStopwatch.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace vpg {
namespace {

// The new list allows duplicates, so repeated texts stay separate entries until a test changes
// that.
StringList ListOf(std::initializer_list<const char*> texts) {
    StringList list;
    for (const char* text : texts) {
        list.Add(text);
    }
    return list;
}

// Empty entries show as neighbouring bars: "a||b" is three entries. An empty list and a list of
// one empty text both give "", so the count must be checked where that difference matters.
std::string Joined(const StringList& list) {
    String joined;
    list.Join(joined, "|");
    return joined.GetText();
}

TEST(StringListTest, NewListIsEmptyAndAllowsDuplicates) {
    StringList list;
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetCapacity(), 0);
    EXPECT_EQ(list.AllowsDuplicates(), 1);
    EXPECT_EQ(list.GetItem(0), nullptr);
    EXPECT_EQ(Joined(list), "");
}

TEST(StringListTest, CapacityGrowsIn256SlotSteps) {
    StringList list;
    struct Step {
        // The list grows as soon as its last slot is filled, not at the next Add: 255 entries fit
        // in 256 slots, but 256 entries already mean 512.
        int entries;
        int capacity;
    } steps[] = {{1, 256}, {255, 256}, {256, 512}, {511, 512}, {512, 768}};
    for (const Step& step : steps) {
        while (list.GetCount() < step.entries) {
            list.Add("x");
        }
        EXPECT_EQ(list.GetCapacity(), step.capacity) << step.entries;
    }
    // Reserving less than there is changes nothing; 1000 is rounded up to 1024, the next multiple
    // of 256.
    list.Reserve(100);
    EXPECT_EQ(list.GetCapacity(), 768);
    list.Reserve(1000);
    EXPECT_EQ(list.GetCapacity(), 1024);
    EXPECT_STREQ(list.GetItem(511)->GetText(), "x");
}

TEST(StringListTest, CapacityBeyondTheIntRangeIsRefused) {
    StringList list;
    list.Add("x");
    // Rounded up to a multiple of 256, this would be 0x80000000, which no longer fits in an int.
    // The refusal must leave capacity and entries as they were.
    EXPECT_EQ(list.Reserve(0x7FFFFFFF), 0);
    EXPECT_EQ(list.GetCapacity(), 256);
    EXPECT_EQ(list.GetCount(), 1);
}

TEST(StringListTest, DuplicatesAreCountedWhenNotAllowed) {
    StringList counted;
    counted.SetAllowDuplicates(0);
    // Texts that differ only in case are duplicates here. The first spelling stays, its count
    // rises to 2, and the total length takes the text once: 3 and not 6.
    counted.Add("Abc");
    counted.Add("abc");
    ASSERT_EQ(counted.GetCount(), 1);
    EXPECT_STREQ(counted.GetItem(0)->GetText(), "Abc");
    EXPECT_EQ(counted.pGetEntry(0)->count, 2);
    EXPECT_EQ(counted.GetTotalLength(), 3);
    int index = 99;
    EXPECT_EQ(counted.Find(String("ABC"), index), 1);
    EXPECT_EQ(index, 0);
    // A prefix is no match, and a failed search sets the index to -1.
    EXPECT_EQ(counted.Find(String("AB"), index), 0);
    EXPECT_EQ(index, -1);

    StringList plain = ListOf({"Abc", "abc"});
    ASSERT_EQ(plain.GetCount(), 2);
    EXPECT_EQ(plain.pGetEntry(0)->count, 1);
    EXPECT_EQ(plain.pGetEntry(1)->count, 1);
    EXPECT_EQ(plain.GetTotalLength(), 6);
}

TEST(StringListTest, Sort) {
    struct Case {
        std::initializer_list<const char*> texts;
        int caseInsensitive;
        int descending;
        // Descending turns round the comparison of characters but not the rule that a prefix comes
        // first: "b|a|ab", and the empty text still leads. Bytes compare as signed, so 0xE9
        // precedes "A". Without regard to case, letters count as capitals, which puts "_" behind
        // "b".
        const char* expected;
    } cases[] = {
        {{"b", "ab", "a"}, 0, 0, "a|ab|b"},     {{"b", "ab", "a"}, 0, 1, "b|a|ab"},
        {{"b", "A", "_"}, 0, 0, "A|_|b"},       {{"b", "A", "_"}, 1, 0, "A|b|_"},
        {{"b", "\xE9", "A"}, 0, 0, "\xE9|A|b"}, {{"abc", "ab", "abd", "ab"}, 0, 0, "ab|ab|abc|abd"},
        {{"x", "", "y"}, 0, 1, "|y|x"},         {{"B", "a", "b", "A"}, 1, 0, "a|A|B|b"},
    };
    for (const Case& c : cases) {
        StringList list = ListOf(c.texts);
        EXPECT_EQ(list.Sort(c.caseInsensitive, 0, c.descending), 1);
        EXPECT_EQ(Joined(list), c.expected);
    }
}

TEST(StringListTest, SortByCountKeepsTheOrderOfEqualCounts) {
    StringList list;
    list.SetAllowDuplicates(0);
    for (const char* text : {"one", "two", "three", "two", "four", "three", "four"}) {
        list.Add(text);
    }
    // The counts are 1 for "one" and 2 for the others. Those three must keep the order in which
    // they were added in both directions, so descending is not simply ascending read backwards.
    list.Sort(0, 1, 1);
    EXPECT_EQ(Joined(list), "two|three|four|one");
    list.Sort(0, 1, 0);
    EXPECT_EQ(Joined(list), "one|two|three|four");
}

// Passes of neighbour swaps until one swaps nothing, by the rule of the
// sort: the order the list's sort must give.
std::vector<std::string> BubbleSorted(std::vector<std::pair<std::string, int>> entries,
                                      int caseInsensitive, int byCount, int descending) {
    // True only for a pair in strictly wrong order. Equal entries are therefore never swapped,
    // which keeps their order and lets the passes come to an end.
    const auto outOfOrder = [&](const std::pair<std::string, int>& left,
                                const std::pair<std::string, int>& right) {
        if (byCount) {
            return descending ? left.second < right.second : left.second > right.second;
        }
        const std::string& a = left.first;
        const std::string& b = right.first;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
            // The sign matters: 0xE9 becomes -23 and sorts before all ASCII characters, whatever
            // the platform's plain char is.
            signed char x = static_cast<signed char>(a[i]);
            signed char y = static_cast<signed char>(b[i]);
            if (x != y && caseInsensitive) {
                // Folding goes to capitals, not to small letters: "_" is 95, above "B" (66) but
                // below "b" (98), so the other way would change the order.
                x = x >= 'a' && x <= 'z' ? static_cast<signed char>(x - 32) : x;
                y = y >= 'a' && y <= 'z' ? static_cast<signed char>(y - 32) : y;
            }
            if (x != y) {
                return descending ? x < y : x > y;
            }
        }
        // Reached when one text is the start of the other or both are equal; the shorter one goes
        // first in both directions.
        return a.size() > b.size();
    };
    for (bool swapped = true; swapped;) {
        swapped = false;
        // Written as i + 1 because size() - 1 would wrap round to a huge number for an empty
        // vector.
        for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
            if (outOfOrder(entries[i], entries[i + 1])) {
                std::swap(entries[i], entries[i + 1]);
                swapped = true;
            }
        }
    }
    std::vector<std::string> texts;
    for (const auto& entry : entries) {
        texts.push_back(entry.first + "#" + std::to_string(entry.second));
    }
    return texts;
}

// Short names of few letters (equal texts in other cases, prefixes, bytes
// above 127), each with an occurrence count and a serial number that shows
// where equal entries end up.
std::vector<std::pair<std::string, int>> RandomEntries(int count) {
    // The fixed seed gives the same entries in each run, so a failure can be repeated.
    std::mt19937 random(20240521);
    const std::string letters = "aAbB_\xE9";
    std::vector<std::pair<std::string, int>> entries;
    for (int i = 0; i < count; ++i) {
        std::string text;
        for (int length = static_cast<int>(random() % 4); length > 0; --length) {
            text += letters[random() % letters.size()];
        }
        // Each seventh entry gets the serial number 0, so some texts occur more than once, while
        // the others are made unique by their number. Counts run from 1 to 3 only, which gives
        // many ties when sorting by count.
        entries.emplace_back(text + "." + std::to_string(i % 7 == 0 ? 0 : i), 1 + random() % 3);
    }
    return entries;
}

std::vector<std::string> SortedByList(const std::vector<std::pair<std::string, int>>& entries,
                                      int caseInsensitive, int byCount, int descending) {
    StringList list;
    for (const auto& entry : entries) {
        list.Add(entry.first.c_str());
        // Add appends even a repeated text here, as the list allows duplicates, so the last entry
        // is the one just added and can be given its count.
        list.pGetEntry(list.GetCount() - 1)->count = entry.second;
    }
    list.Sort(caseInsensitive, byCount, descending);
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetCount(); ++i) {
        const StringListItem* item = list.pGetEntry(i);
        texts.push_back(std::string(item->text.GetText()) + "#" + std::to_string(item->count));
    }
    return texts;
}

TEST(StringListTest, SortGivesTheOrderOfNeighbourSwaps) {
    // Counts are part of the compared lines, so equal texts in the wrong order show up when their
    // counts differ.
    const auto entries = RandomEntries(1500);
    for (int caseInsensitive : {0, 1}) {
        for (int byCount : {0, 1}) {
            for (int descending : {0, 1}) {
                SCOPED_TRACE(testing::Message() << caseInsensitive << byCount << descending);
                EXPECT_EQ(SortedByList(entries, caseInsensitive, byCount, descending),
                          BubbleSorted(entries, caseInsensitive, byCount, descending));
            }
        }
    }
}

// A batch of thousands of files is sorted by name. Sorting by passes of
// neighbour swaps took seconds for 8,000 names; a sort of n log n steps
// takes milliseconds, well below the bound even in a sanitizer build on a
// busy machine.
TEST(StringListTest, SortingThousandsOfNamesIsQuick) {
    StringList list;
    for (const auto& entry : RandomEntries(8000)) {
        list.Add(("folder/" + entry.first + ".txt").c_str());
    }
    // Started after the list is filled, so that only the sort is timed.
    const CpuStopwatch stopwatch;
    list.Sort(1, 0, 0);
    EXPECT_LT(stopwatch.Seconds(), 0.5);
}

TEST(StringListTest, InsertAt) {
    struct Case {
        int index;
        int result;
        const char* expected;
    } cases[] = {{0, 1, "x|a|b"}, {1, 1, "a|x|b"}, {2, 1, "a|b|x"}, {3, 0, "a|b"}, {-1, 0, "a|b"}};
    for (const Case& c : cases) {
        StringList list = ListOf({"a", "b"});
        EXPECT_EQ(list.InsertAt(c.index, "x"), c.result) << c.index;
        EXPECT_EQ(Joined(list), c.expected) << c.index;
        EXPECT_EQ(list.GetTotalLength(), c.result ? 3 : 2);
    }
}

TEST(StringListTest, RemoveRange) {
    struct Case {
        int first;
        int last;
        const char* expected;
    } cases[] = {{-5, 99, ""},
                 {3, 2, "a|bb|ccc|dddd"},
                 {1, 2, "a|dddd"},
                 {3, 3, "a|bb|ccc"},
                 {0, 0, "bb|ccc|dddd"}};
    for (const Case& c : cases) {
        StringList list = ListOf({"a", "bb", "ccc", "dddd"});
        list.SetAllowDuplicates(0);
        EXPECT_EQ(list.RemoveRange(c.first, c.last), 1);
        EXPECT_EQ(Joined(list), c.expected);
        EXPECT_EQ(list.AllowsDuplicates(), 0);
        // Added up afresh from the entries that are left, to check the total that the list keeps
        // itself.
        int total = 0;
        for (int i = 0; i < list.GetCount(); ++i) {
            total += list.GetItem(i)->GetLength();
        }
        EXPECT_EQ(list.GetTotalLength(), total);
        // The place behind the last entry must give null and not an entry that was removed.
        EXPECT_EQ(list.GetItem(list.GetCount()), nullptr);
    }
}

TEST(StringListTest, RemoveAllKeepsTheFlags) {
    StringList list = ListOf({"a", "b"});
    list.SetAllowDuplicates(0);
    EXPECT_EQ(list.RemoveAll(), 1);
    EXPECT_EQ(list.GetCount(), 0);
    // Unlike Reserve with a small number, RemoveAll gives up the slots too; the Add below shows
    // that the list can grow again from nothing.
    EXPECT_EQ(list.GetCapacity(), 0);
    EXPECT_EQ(list.GetTotalLength(), 0);
    EXPECT_EQ(list.AllowsDuplicates(), 0);
    list.Add("c");
    EXPECT_EQ(Joined(list), "c");
}

TEST(StringListTest, AddFields) {
    struct Case {
        const char* text;
        const char* delimiter;
        // With a comma, each one separates: "a,,b" has an empty field in the middle. With a space,
        // a run of blanks, tabs included, is one separator, though leading blanks still give one
        // empty field. A separator at the end opens no further field, so "a," has one field and
        // ",," two.
        const char* expected;
        int count;
    } cases[] = {
        {"a,,b", ",", "a||b", 3},   {"a  b", " ", "a|b", 2},
        {"a,", ",", "a", 1},        {"", ",", "", 0},
        {" a", " ", "|a", 2},       {"  a \t b  c ", " ", "|a|b|c", 4},
        {",,", ",", "|", 2},        {"one\xBFtwo&lt;x\xBF\xBFz", "\xBF", "one|two||z", 4},
        {"abc", nullptr, "abc", 1},
    };
    for (const Case& c : cases) {
        StringList list;
        EXPECT_EQ(list.AddFields(String(c.text), c.delimiter), 1);
        EXPECT_EQ(Joined(list), c.expected) << c.text;
        EXPECT_EQ(list.GetCount(), c.count) << c.text;
        // The same fields as GetField gives one by one.
        String text(c.text);
        String field;
        int n = 0;
        // GetField numbers fields from 1 and the list from 0, hence n + 1. A null delimiter, which
        // takes the whole text as one field, is passed to GetField as a zero character.
        while (text.GetField(n + 1, c.delimiter ? c.delimiter[0] : '\0', field)) {
            ASSERT_LT(n, list.GetCount());
            EXPECT_STREQ(list.GetItem(n++)->GetText(), field.GetText());
        }
        EXPECT_EQ(n, list.GetCount());
    }
}

TEST(StringListTest, AddFieldsOfAMegabyteLine) {
    std::string line;
    for (int i = 0; i < 200000; ++i) {
        line += "field,";
    }
    StringList list;
    list.AddFields(String(line.c_str()), ",");
    // The comma at the end adds no empty entry, and the total length leaves the commas out.
    EXPECT_EQ(list.GetCount(), 200000);
    EXPECT_EQ(list.GetTotalLength(), 200000 * 5);
}

TEST(StringListTest, AssignAddAllAndCopies) {
    StringList source = ListOf({"a", "B", "b"});
    StringList target;
    target.SetAllowDuplicates(0);
    target.Add("old");
    // Returns the 3 entries of the source although only 2 are held: the target keeps its own flag,
    // so "b" is counted under "B".
    EXPECT_EQ(target.Assign(source), 3);
    EXPECT_EQ(Joined(target), "a|B");
    EXPECT_EQ(target.pGetEntry(1)->count, 2);
    EXPECT_EQ(target.AddAll(source), 3);
    // Adding the same source again raises "a" from 1 to 2 and "B" from 2 to 4, which the copy
    // below must take over.
    EXPECT_EQ(target.pGetEntry(0)->count, 2);

    StringList copy(target);
    EXPECT_EQ(Joined(copy), "a|B");
    EXPECT_EQ(copy.pGetEntry(1)->count, 4);
    EXPECT_EQ(copy.AllowsDuplicates(), 0);
    // The copy has texts of its own: changing one must not reach the list it was made from.
    copy.GetItem(0)->Assign("changed");
    EXPECT_STREQ(target.GetItem(0)->GetText(), "a");

    StringList self = ListOf({"x", "y"});
    // Adding a list to itself must stop after the entries it had at the start, though the list
    // grows meanwhile.
    self.AddAll(self);
    EXPECT_EQ(Joined(self), "x|y|x|y");
}

TEST(StringListTest, Join) {
    StringList list = ListOf({"a", "b", "c"});
    String out("old");
    list.Join(out, ", ");
    EXPECT_STREQ(out.GetText(), "a, b, c");
    // A null separator joins the texts directly; each Join replaces the old content of the output.
    list.Join(out, nullptr);
    EXPECT_STREQ(out.GetText(), "abc");
}

} // namespace
} // namespace vpg

namespace vpg {
namespace {

// Texts added after many removals hold their text, count and capacity as
// in a new list, and the total length follows them.
TEST(StringListReuseTest, ReusedEntriesLookNew) {
    StringList list;
    const std::string longText(600, 'x');
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 150; ++i) {
            // Long, empty and short texts are mixed, so that entries used again held texts of very
            // different sizes before.
            list.Add(i % 7 == 0 ? longText.c_str() : (i % 5 == 0 ? "" : "line"));
        }
        // Leaves the last 10 entries: with 150 in the list, 0 to 139 go. Later rounds start from
        // 160 and remove 0 to 149.
        list.RemoveRange(0, list.GetCount() - 11);
        ASSERT_EQ(list.GetCount(), 10);
    }
    for (const char* text : {"short", "", longText.c_str(), "again"}) {
        list.Add(text);
        const StringListItem& added = *list.pGetEntry(list.GetCount() - 1);
        const String fresh(text);
        EXPECT_STREQ(added.text.GetText(), text);
        // An entry that kept the room of a longer text from before would differ here from a String
        // made new.
        EXPECT_EQ(added.text.GetCapacity(), fresh.GetCapacity()) << text;
        EXPECT_EQ(added.count, 1);
    }
    int total = 0;
    for (int i = 0; i < list.GetCount(); ++i) {
        total += list.GetItem(i)->GetLength();
    }
    EXPECT_EQ(list.GetTotalLength(), total);
}

} // namespace
} // namespace vpg
