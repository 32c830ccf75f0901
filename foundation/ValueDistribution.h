#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace vpg {

class TextFile;

// One distinct value of a ValueDistribution.
struct DistributionEntry {
    int value = 0;
    // A copy of the text given when the value was first added, or null.
    std::unique_ptr<char[]> text;
    // How often the value was added.
    int count = 1;

    const char* GetText() const { return text.get(); }
};

// How often each integer value occurs: line lengths, indentation columns,
// positions and codes of characters, gathered while a file is analysed. It
// answers percentiles, the most frequent values and their share, and dumps
// itself into the diagnostics file.
//
// The entries are kept either by ascending value or by descending count;
// both orders come from one exchange pattern over all pairs, which fixes the
// order of entries with equal keys (results downstream depend on it).
class ValueDistribution {
public:
    enum Order { ByValue = 0, ByCount = 1 };

    ValueDistribution();
    ValueDistribution(const ValueDistribution&) = delete;
    ValueDistribution& operator=(const ValueDistribution&) = delete;
    virtual ~ValueDistribution();

    // The number of distinct values.
    int GetCount() const { return static_cast<int>(entries_.size()); }
    // The sum of all values added, one term per addition.
    long long GetSum() const { return sum_; }
    // The number of additions.
    int GetNumberOfValues() const { return numberOfValues_; }
    // The smallest and largest values added; 0 while empty.
    int GetMinimum() const { return minimum_; }
    int GetMaximum() const { return maximum_; }
    int GetOrder() const { return order_; }
    // The entry at a 0-based index in the current order, or NULL.
    const DistributionEntry* pGetEntry(int index) const;

    // Deletes every entry; the counters become 0 and the order by value.
    int Clear();
    // Counts one occurrence of value. text (may be NULL) is kept only with
    // the first occurrence.
    int Add(int value, const char* text);
    int SortByValue();
    int SortByFrequency();
    // The value below which percent per cent of the additions lie, linearly
    // interpolated between neighbouring values; -1 when nothing was added.
    int Percentile(int percent);
    // The number of additions covered by the n most frequent values.
    int SumOfTopCounts(int n);
    // The entry of a 1-based frequency rank (1 = most frequent), or NULL.
    const DistributionEntry* GetByRank(int rank);

    // Write a header line ("<n>  values in range <min>  to <max> ") and one
    // line per entry in the current order, as numbers ("Rank 1 Value = 8
    // Frequency = 3") or as characters ("Rank 1 "x " Frequency = 3", the
    // entry's text or else its value as a character). 0 when a line could
    // not be written.
    int DumpValues(TextFile& file) const;
    int DumpCharacters(TextFile& file) const;

private:
    int WriteHeader(TextFile& file) const;
    int Dump(TextFile& file, bool asCharacters) const;

    using EntryPointer = std::unique_ptr<DistributionEntry>;

    std::vector<EntryPointer> entries_;
    // The entry of each value, so that an addition finds it at once.
    std::unordered_map<int, DistributionEntry*> index_;
    long long sum_;
    int numberOfValues_;
    int minimum_;
    int maximum_;
    int order_;
};

} // namespace vpg
