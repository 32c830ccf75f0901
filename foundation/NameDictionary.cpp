/*
 * Keeps a vector of entries sorted by a case-insensitive hash and finds a name by interpolating
 * between hash values. Add looks the name up first, inserts it at its sorted place and drops the
 * cached look-up, because an insertion shifts the indexes behind it. Find answers a repeated
 * question from the cache and otherwise runs Search. The look-ups are const but write the mutable
 * cache, so threads that share a dictionary need a lock.
 */
#include "foundation/NameDictionary.h"

#include "foundation/Ascii.h"

#include <cstdint>

namespace vpg {

namespace {

constexpr int HashModulus = 1000000;
constexpr int HashOffset = 1000;

} // namespace

int NameHash(const char* name) {
    if (name == nullptr) {
        return 0;
    }
    std::int64_t sum = 0;
    int previous = 'Z';
    for (const char* p = name; *p != '\0'; ++p) {
        int c = SignedCharValue(AsciiToUpper(*p));
        // Multiplying by the previous character makes the order of the characters count. For "A"
        // the sum is (65 + 1000) x (90 + 1000) = 1,160,850, kept as 160,850.
        sum = (sum + std::int64_t{c + HashOffset} * (previous + HashOffset)) % HashModulus;
        previous = c;
    }
    return static_cast<int>(sum);
}

NameDictionary::NameDictionary() : cacheValid_(0), cachedResult_(-1) {}

NameDictionary::~NameDictionary() = default;

const String* NameDictionary::pGetName(int index) const {
    if (index < 0 || index >= GetCount()) {
        return nullptr;
    }
    return &entries_[static_cast<std::size_t>(index)]->name;
}

void NameDictionary::InvalidateCache() const {
    cacheValid_ = 0;
    cachedName_.Clear();
    cachedResult_ = -1;
}

int NameDictionary::Add(const char* name) {
    if (Find(name) >= 0) {
        return 0;
    }
    // Each entry has its own allocation, so a pointer from pGetName stays good after later
    // insertions, although the indexes may change.
    auto entry = std::make_unique<Entry>();
    entry->hash = NameHash(name);
    entry->name.Assign(name);
    auto position = entries_.begin();
    while (position != entries_.end() && (*position)->hash < entry->hash) {
        ++position;
    }
    entries_.insert(position, std::move(entry));
    InvalidateCache();
    return 1;
}

int NameDictionary::Find(const char* name) const {
    String sought(name);
    // The flag is needed because an empty name would equal the cleared cachedName_ and be answered
    // with -1.
    if (cacheValid_ && cachedName_.Equals(sought, 0, 0)) {
        return cachedResult_;
    }
    int result = Search(sought);
    cachedName_.Assign(sought.GetText());
    cachedResult_ = result;
    cacheValid_ = 1;
    return result;
}

int NameDictionary::Contains(const char* name) const {
    return Find(name) >= 0 ? 1 : 0;
}

// Interpolation search over the hashes, then a walk over the entries of
// equal hash.
int NameDictionary::Search(const String& name) const {
    if (entries_.empty()) {
        return -1;
    }
    const int hash = NameHash(name.GetText());
    int lo = 0;
    int hi = GetCount() - 1;
    int candidate = -1;
    bool stop = false;
    while (candidate < 0 && !stop) {
        if (HashAt(lo) == hash) {
            candidate = lo;
            break;
        }
        if (HashAt(hi) == hash) {
            candidate = hi;
            break;
        }
        // Past this test the hash lies strictly between those at lo and hi, so the division below
        // has a positive divisor.
        if (HashAt(hi) < hash || HashAt(lo) > hash) {
            return -1;
        }
        int probe;
        if (HashAt(hi) > HashAt(lo)) {
            probe = lo + static_cast<int>(std::int64_t{hash - HashAt(lo)} * (hi - lo) /
                                          (HashAt(hi) - HashAt(lo)));
            // Rounding down can give lo again, and storing that in lo would repeat the same step
            // forever.
            if (probe == lo && lo < hi) {
                probe = lo + 1;
            }
        } else {
            probe = lo + (hi - lo) / 2;
        }
        stop = (probe == lo || probe == hi) && lo >= hi - 1;
        if (HashAt(probe) > hash) {
            hi = probe;
        } else if (HashAt(probe) == hash) {
            candidate = probe;
        } else {
            lo = probe;
        }
    }
    if (candidate < 0) {
        return -1;
    }
    // Different names can share a hash and the probe may land amid them, so the walk starts at the
    // first.
    while (candidate > 0 && HashAt(candidate - 1) == hash) {
        --candidate;
    }
    for (int i = candidate; i < GetCount() && HashAt(i) == hash; ++i) {
        if (entries_[static_cast<std::size_t>(i)]->name.Equals(name, 0, 0)) {
            return i;
        }
    }
    return -1;
}

} // namespace vpg
