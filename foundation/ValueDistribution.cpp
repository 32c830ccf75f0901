/*
 * Counts integers in heap-allocated entries that two containers share: the vector owns and orders
 * them, while the map finds them by value through plain pointers. Add either raises the count of a
 * known value or inserts a new entry. The queries reorder the vector as they need it, Percentile
 * by value, SumOfTopCounts and GetByRank by count, so an index given to pGetEntry can mean another
 * entry after a query. The dumps are const and take the order as it stands.
 */
#include "foundation/ValueDistribution.h"

#include "foundation/String.h"
#include "foundation/TextFile.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace vpg {

namespace {

std::unique_ptr<char[]> CopyText(const char* text) {
    if (text == nullptr) {
        return nullptr;
    }
    std::size_t size = std::strlen(text) + 1;
    auto copy = std::make_unique<char[]>(size);
    std::memcpy(copy.get(), text, size);
    return copy;
}

// For every pair (i, j) of all indexes, entries i and j are exchanged when
// exchange(entry i, entry j) holds. Ties keep the order this exact pattern gives them.
template <typename Exchange>
void ExchangeSort(std::vector<std::unique_ptr<DistributionEntry>>& entries, Exchange exchange) {
    std::size_t n = entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            // Entries with equal keys can change places: values 1, 2, 3 with counts 1, 1, 2 come
            // out by count as 3, 2, 1, where a stable sort would give 3, 1, 2.
            if (exchange(*entries[i], *entries[j])) {
                std::swap(entries[i], entries[j]);
            }
        }
    }
}

// Clamps first, because casting a double outside the range of int is undefined. Otherwise the
// fraction is dropped towards zero: 25.9 becomes 25 and -2.5 becomes -2.
int TruncateToInt(double value) {
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

} // namespace

ValueDistribution::ValueDistribution()
    : sum_(0), numberOfValues_(0), minimum_(0), maximum_(0), order_(ByValue) {}

ValueDistribution::~ValueDistribution() = default;

const DistributionEntry* ValueDistribution::pGetEntry(int index) const {
    if (index < 0 || index >= GetCount()) {
        return nullptr;
    }
    return entries_[static_cast<std::size_t>(index)].get();
}

int ValueDistribution::Clear() {
    entries_.clear();
    // The map holds plain pointers to the entries just deleted, so it must be emptied with them.
    index_.clear();
    sum_ = 0;
    numberOfValues_ = 0;
    minimum_ = 0;
    maximum_ = 0;
    order_ = ByValue;
    return 1;
}

int ValueDistribution::Add(int value, const char* text) {
    sum_ += value;
    ++numberOfValues_;
    if (auto found = index_.find(value); found != index_.end()) {
        ++found->second->count;
        return 1;
    }
    auto entry = std::make_unique<DistributionEntry>();
    entry->value = value;
    entry->text = CopyText(text);
    // The pointer stays valid when sorting or growth moves the owning pointers in the vector,
    // since the entry itself keeps its place on the heap.
    index_.emplace(value, entry.get());
    // Ordered by value, the entries hold distinct values in ascending order.
    auto position = entries_.end();
    // With 3 and 8 present, 5 goes in front of 8. The binary search needs ascending values, so in
    // the order by count the entry goes to the end instead.
    if (order_ == ByValue) {
        position = std::lower_bound(
            entries_.begin(), entries_.end(), value,
            [](const EntryPointer& existing, int wanted) { return existing->value < wanted; });
    }
    // Tested before the insertion: a first value of 7 compared with the initial zeros would leave
    // the minimum at 0.
    if (entries_.empty()) {
        minimum_ = value;
        maximum_ = value;
    } else if (value < minimum_) {
        minimum_ = value;
    } else if (value > maximum_) {
        maximum_ = value;
    }
    entries_.insert(position, std::move(entry));
    return 1;
}

int ValueDistribution::SortByValue() {
    if (order_ == ByCount) {
        ExchangeSort(entries_, [](const DistributionEntry& a, const DistributionEntry& b) {
            return a.value < b.value;
        });
        order_ = ByValue;
    }
    return 1;
}

int ValueDistribution::SortByFrequency() {
    if (order_ == ByValue) {
        // The entries start out by ascending value, so the order among equal counts follows from
        // values and counts, not from the sequence of additions.
        ExchangeSort(entries_, [](const DistributionEntry& a, const DistributionEntry& b) {
            return a.count > b.count;
        });
        order_ = ByCount;
    }
    return 1;
}

int ValueDistribution::Percentile(int percent) {
    if (numberOfValues_ <= 0 || entries_.empty()) {
        return -1;
    }
    SortByValue();
    long long total = 0;
    for (const EntryPointer& entry : entries_) {
        total += entry->count;
    }
    const float wanted = static_cast<float>(percent);
    float before = 0; // cumulative percentage before the current entry
    double after = 0; // cumulative percentage after it
    long long cumulative = 0;
    std::size_t next = 0;
    // Values 10, 20, 30 with counts 1, 1, 2 and percent 75: the loop stops after the third entry
    // with before 50 and after 100, so share is 0.5 and the result 25.
    while (after < wanted && next < entries_.size()) {
        before = static_cast<float>(after);
        cumulative += entries_[next++]->count;
        after = static_cast<double>(cumulative) / static_cast<double>(total) * 100.0;
    }
    // The first entry has no lower neighbour to interpolate from; a percent of 0 or less ends here
    // too, with next still 0.
    if (next <= 1) {
        return entries_.front()->value;
    }
    double upper = entries_[next - 1]->value;
    double lower = entries_[next - 2]->value;
    double share = (static_cast<double>(wanted) - before) / (after - before);
    return TruncateToInt(lower + share * (upper - lower));
}

int ValueDistribution::SumOfTopCounts(int n) {
    if (entries_.empty()) {
        return 0;
    }
    // More ranks than distinct values cover all additions, so the total is returned without
    // sorting.
    if (n > GetCount()) {
        return numberOfValues_;
    }
    SortByFrequency();
    int sum = 0;
    for (int i = 0; i < n; ++i) {
        sum += entries_[static_cast<std::size_t>(i)]->count;
    }
    return sum;
}

const DistributionEntry* ValueDistribution::GetByRank(int rank) {
    if (rank < 1 || rank > GetCount()) {
        return nullptr;
    }
    SortByFrequency();
    return entries_[static_cast<std::size_t>(rank - 1)].get();
}

int ValueDistribution::WriteHeader(TextFile& file) const {
    String line;
    line.AppendNumber('1', numberOfValues_, 1);
    line.Append(" values in range ");
    line.AppendNumber('1', minimum_, 1);
    line.Append(" to ");
    line.AppendNumber('1', maximum_, 1);
    return file.WriteLine(line.GetText());
}

int ValueDistribution::Dump(TextFile& file, bool asCharacters) const {
    int written = WriteHeader(file);
    for (int i = 0; i < GetCount(); ++i) {
        const DistributionEntry& entry = *entries_[static_cast<std::size_t>(i)];
        String line("Rank ");
        line.AppendNumber('1', i + 1, 0);
        if (!asCharacters) {
            line.Append(" Value = ");
            line.AppendNumber('1', entry.value, 0);
        } else {
            line.Append(" \"");
            if (entry.GetText() != nullptr) {
                line.Append(entry.GetText());
            } else {
                line.AppendChar(static_cast<char>(entry.value));
            }
            line.Append(" \"");
        }
        line.Append(" Frequency = ");
        line.AppendNumber('1', entry.count, 0);
        // Later lines are still written after a failure, but the 0 of the failed one sticks.
        written &= file.WriteLine(line.GetText());
    }
    return written ? 1 : 0;
}

int ValueDistribution::DumpValues(TextFile& file) const {
    return Dump(file, false);
}

int ValueDistribution::DumpCharacters(TextFile& file) const {
    return Dump(file, true);
}

} // namespace vpg
