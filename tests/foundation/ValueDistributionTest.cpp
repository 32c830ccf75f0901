/*
 * Checks a table of integer values with their counts, kept in value order or in count order. Add
 * raises the count of a known value or enters a new one; the sorts switch the order, and
 * Percentile, the ranks and the dumps read the entries. The current order is state that the calls
 * share: it decides where Add puts a new value and in which sequence a dump lists the entries.
 * Most tests compare the whole table through the text that Entries builds.
 */
#include "foundation/ValueDistribution.h"

#include "foundation/StringList.h"
#include "foundation/TextFile.h"
#include "tests/foundation/CpuStopwatch.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace vpg {
namespace {

void AddAll(ValueDistribution& distribution, std::initializer_list<int> values) {
    for (int value : values) {
        distribution.Add(value, nullptr);
    }
}

// "value(count) value(count) ..." in the current order.
std::string Entries(const ValueDistribution& distribution) {
    std::string text;
    for (int i = 0; i < distribution.GetCount(); ++i) {
        const DistributionEntry* entry = distribution.pGetEntry(i);
        text += (i ? " " : "") + std::to_string(entry->value) + "(" + std::to_string(entry->count) +
                ")";
    }
    return text;
}

TEST(ValueDistributionTest, AddKeepsValueOrderAndCounters) {
    ValueDistribution distribution;
    AddAll(distribution, {5, 3, 5, 9});
    EXPECT_EQ(Entries(distribution), "3(1) 5(2) 9(1)");
    EXPECT_EQ(distribution.GetSum(), 22);
    // Repeated values are counted here: the three entries stand for four additions, with the sum 5
    // + 3 + 5 + 9 = 22.
    EXPECT_EQ(distribution.GetNumberOfValues(), 4);
    EXPECT_EQ(distribution.GetMinimum(), 3);
    EXPECT_EQ(distribution.GetMaximum(), 9);
    EXPECT_EQ(distribution.GetOrder(), ValueDistribution::ByValue);
}

TEST(ValueDistributionTest, EmptyDistribution) {
    ValueDistribution distribution;
    EXPECT_EQ(distribution.GetMinimum(), 0);
    EXPECT_EQ(distribution.GetMaximum(), 0);
    EXPECT_EQ(distribution.Percentile(50), -1);
    EXPECT_EQ(distribution.SumOfTopCounts(3), 0);
    EXPECT_EQ(distribution.GetByRank(1), nullptr);
    EXPECT_EQ(distribution.pGetEntry(0), nullptr);
    // The 0 reported while empty must not take part in later comparisons; otherwise the maximum
    // after adding -4 would stay 0.
    distribution.Add(-4, nullptr);
    EXPECT_EQ(distribution.GetMinimum(), -4);
    EXPECT_EQ(distribution.GetMaximum(), -4);
}

TEST(ValueDistributionTest, TextIsKeptOnlyWithTheFirstOccurrence) {
    ValueDistribution distribution;
    distribution.Add('*', "star");
    distribution.Add('*', "other");
    distribution.Add('-', nullptr);
    EXPECT_STREQ(distribution.pGetEntry(0)->GetText(), "star");
    EXPECT_EQ(distribution.pGetEntry(1)->GetText(), nullptr);
}

// The expected orders are those of swapping a later entry forward whenever its count is greater.
// For 1(1) 2(1) 3(2), the 3 changes places with the 1, which gives 3 2 1; the entries of equal
// count end up reversed because the 1 was moved to the far end.
TEST(ValueDistributionTest, SortsUseTheExchangePattern) {
    struct Case {
        std::initializer_list<int> values;
        const char* byCount;
    } cases[] = {
        {{3, 5, 5, 9}, "5(2) 3(1) 9(1)"},
        // Ties come out reversed here, unlike a stable sort (3, 1, 2).
        {{1, 2, 3, 3}, "3(2) 2(1) 1(1)"},
        {{1, 2, 3, 4, 4, 4, 2}, "4(3) 2(2) 3(1) 1(1)"},
        {{7}, "7(1)"},
    };
    for (const Case& c : cases) {
        ValueDistribution distribution;
        AddAll(distribution, c.values);
        std::string byValue = Entries(distribution);
        distribution.SortByFrequency();
        EXPECT_EQ(Entries(distribution), c.byCount);
        EXPECT_EQ(distribution.GetOrder(), ValueDistribution::ByCount);
        // Sorting by value has to bring back the very text taken before, so neither sort may lose
        // an entry or a count.
        distribution.SortByValue();
        EXPECT_EQ(Entries(distribution), byValue);
    }
}

TEST(ValueDistributionTest, AddingWhileOrderedByCountAppends) {
    ValueDistribution distribution;
    AddAll(distribution, {1, 2, 2});
    distribution.SortByFrequency();
    // In count order the new value 0 goes to the end, while the known value 1 rises from 1 to 3
    // where it stands. The list is then no longer truly sorted by count, and SortByFrequency
    // leaves it so because the order is already marked ByCount.
    AddAll(distribution, {0, 1, 1});
    EXPECT_EQ(Entries(distribution), "2(2) 1(3) 0(1)");
    distribution.SortByFrequency(); // already by count: nothing changes
    EXPECT_EQ(Entries(distribution), "2(2) 1(3) 0(1)");
    distribution.Clear();
    EXPECT_EQ(distribution.GetOrder(), ValueDistribution::ByValue);
    EXPECT_EQ(distribution.GetSum(), 0);
    // Clear has gone back to value order, so 6 is placed before 8 although it is added later.
    AddAll(distribution, {8, 6});
    EXPECT_EQ(Entries(distribution), "6(1) 8(1)");
}

// Many distinct values: each addition finds its entry at once, and the
// entries stay one per value in ascending order with their counts.
TEST(ValueDistributionTest, AdditionsOverManyValuesTakeLinearTime) {
    // One million additions use 10,000 values from -5000 to 4999, each added 100 times. The ASSERT
    // macros need a function returning void and leave only this lambda when they fail, not the
    // test.
    auto addMany = [](int additions) {
        ValueDistribution distribution;
        const int values = additions / 100;
        for (int i = 0; i < additions; ++i) {
            // Every value in turn: the first round adds them, the others
            // find them.
            distribution.Add(i % values - values / 2, nullptr);
        }
        ASSERT_EQ(distribution.GetCount(), values);
        ASSERT_EQ(distribution.GetNumberOfValues(), additions);
        for (int k = 0; k < values; ++k) {
            ASSERT_EQ(distribution.pGetEntry(k)->value, k - values / 2);
            ASSERT_EQ(distribution.pGetEntry(k)->count, 100);
        }
    };
    // Looking for the value among all entries made four times the additions
    // over four times the values take sixteen times as long.
    const double few = LeastSeconds(5, [&] { addMany(1000000); });
    const double many = LeastSeconds(5, [&] { addMany(4000000); });
    // The limit of 8 lies between the factor 4 of linear time and the 16 of a search through all
    // entries, which leaves room for noise in the measurement.
    EXPECT_LT(many, 8 * few) << few << " s for 1,000,000 additions";
}

// The results fit an interpolation at position count * percent / 100, cut to an integer. For 60
// percent of 10, 20, 30, 40 that is 2.4, between the second and the third value: 20 + 0.4 * 10 =
// 24. At 99 percent it is 3.96, so 39.6 becomes 39.
TEST(ValueDistributionTest, Percentile) {
    struct Case {
        std::initializer_list<int> values;
        int percent;
        int result;
    } cases[] = {
        {{10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20}, 50, 10},
        {{10, 20, 30, 40}, 50, 20},
        {{10, 20, 30, 40}, 60, 24},
        {{10, 20, 30, 40}, 99, 39},
        {{10, 20, 30, 40}, 100, 40},
        {{10, 20, 30, 40}, 200, 80}, // beyond 100 extrapolates
        {{42}, 99, 42},
        {{40, 30, 20, 10, 10}, 50, 15},
    };
    for (const Case& c : cases) {
        ValueDistribution distribution;
        AddAll(distribution, c.values);
        // Starts from count order on purpose: Percentile has to return to value order by itself
        // and leaves the distribution that way, as the last check shows.
        distribution.SortByFrequency();
        EXPECT_EQ(distribution.Percentile(c.percent), c.result) << c.percent;
        EXPECT_EQ(distribution.GetOrder(), ValueDistribution::ByValue);
    }
}

// The counts from the top are 3, 2 and 1. An n beyond the number of entries gives the full sum of
// 6, and zero or less gives 0. Ranks start at 1, so 0 and 4 find no entry.
TEST(ValueDistributionTest, SumOfTopCountsAndRanks) {
    ValueDistribution distribution;
    AddAll(distribution, {1, 2, 2, 3, 3, 3});
    struct Case {
        int n;
        int sum;
    } cases[] = {{0, 0}, {-1, 0}, {1, 3}, {2, 5}, {3, 6}, {10, 6}};
    for (const Case& c : cases) {
        EXPECT_EQ(distribution.SumOfTopCounts(c.n), c.sum) << c.n;
    }
    EXPECT_EQ(distribution.GetByRank(1)->value, 3);
    EXPECT_EQ(distribution.GetByRank(3)->value, 1);
    EXPECT_EQ(distribution.GetByRank(0), nullptr);
    EXPECT_EQ(distribution.GetByRank(4), nullptr);

    ValueDistribution tie;
    AddAll(tie, {4, 9});
    // With equal counts the smaller value takes the first rank.
    EXPECT_EQ(tie.GetByRank(1)->value, 4);
}

std::string DumpedLines(const StringList& lines) {
    String joined;
    lines.Join(joined, "\n");
    return joined.GetText();
}

TEST(ValueDistributionTest, DumpValues) {
    ValueDistribution distribution;
    AddAll(distribution, {5, 3, 5, 9});
    StringList lines;
    TextFile file;
    // The dump goes into this list instead of a file on disk. The file holds a pointer to it, so
    // the list has to exist for as long as the file writes.
    file.pInMemoryOutputList = &lines;
    EXPECT_EQ(distribution.DumpValues(file), 1);
    EXPECT_EQ(DumpedLines(lines), "4  values in range 3  to 9 \n"
                                  "Rank 1 Value = 3 Frequency = 1\n"
                                  "Rank 2 Value = 5 Frequency = 2\n"
                                  "Rank 3 Value = 9 Frequency = 1");
}

// After sorting by count '*' comes first with 2. The heading gives the character codes 42 and 45,
// while the rows show the character or, where one was stored, its text ("dash").
TEST(ValueDistributionTest, DumpCharactersInTheCurrentOrder) {
    ValueDistribution distribution;
    distribution.Add('*', nullptr);
    distribution.Add('-', "dash");
    distribution.Add('*', nullptr);
    distribution.SortByFrequency();
    StringList lines;
    TextFile file;
    file.pInMemoryOutputList = &lines;
    EXPECT_EQ(distribution.DumpCharacters(file), 1);
    EXPECT_EQ(DumpedLines(lines), "3  values in range 42  to 45 \n"
                                  "Rank 1 \"* \" Frequency = 2\n"
                                  "Rank 2 \"dash \" Frequency = 1");
}

TEST(ValueDistributionTest, DumpReportsAFailedWrite) {
    ValueDistribution distribution;
    distribution.Add(1, nullptr);
    // Neither opened nor given a list to write to, so the dump has nowhere to go and must return
    // 0.
    TextFile closed;
    EXPECT_EQ(distribution.DumpValues(closed), 0);
}

} // namespace
} // namespace vpg
