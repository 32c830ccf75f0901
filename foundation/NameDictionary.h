#pragma once

#include "foundation/String.h"

#include <memory>
#include <vector>

namespace vpg {

// The case-insensitive hash by which a NameDictionary orders its names:
// starting from a previous character 'Z', the sum over the characters c
// (signed 8-bit, a-z taken as A-Z) of (c + 1000) x (previous + 1000), modulo
// 1,000,000. The empty name hashes to 0. The sum is reduced as it goes, so
// no name overflows, and names short enough never to wrap a 32-bit sum
// (below about 1,800 characters) get the plain value of the formula.
int NameHash(const char* name);

// A titled set of names with fast case-insensitive look-up, for fixed
// vocabularies filled once and queried for every word or tag of a text.
// Names are kept sorted by NameHash and found by interpolation search; the
// last look-up and its result are cached.
class NameDictionary {
public:
    NameDictionary();
    NameDictionary(const NameDictionary&) = delete;
    NameDictionary& operator=(const NameDictionary&) = delete;
    ~NameDictionary();

    // A label for the owner ("HTML tags", "Mail tags"); never read here.
    const String& GetTitle() const { return title_; }
    void SetTitle(const char* title) { title_.Assign(title); }
    int GetCount() const { return static_cast<int>(entries_.size()); }
    // The name at a 0-based index (in hash order), or NULL.
    const String* pGetName(int index) const;

    // Adds the name unless it is present (compared without regard to case):
    // 1 when added, 0 when it was already there.
    int Add(const char* name);
    // The 0-based index of the name (without regard to case), or -1.
    int Find(const char* name) const;
    int Contains(const char* name) const;

private:
    struct Entry {
        int hash;
        String name;
    };

    int Search(const String& name) const;
    int HashAt(int index) const { return entries_[static_cast<std::size_t>(index)]->hash; }
    void InvalidateCache() const;

    String title_;
    std::vector<std::unique_ptr<Entry>> entries_;
    mutable int cacheValid_;
    mutable String cachedName_;
    mutable int cachedResult_;
};

} // namespace vpg
