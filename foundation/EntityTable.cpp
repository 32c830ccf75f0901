#include "foundation/EntityTable.h"

#include "foundation/EntityTableData.h"
#include "foundation/String.h"

#include <algorithm>
#include <cstring>

namespace vpg {

// The whole table is loaded at once in the order that adding its entries one
// by one gives: both lists sorted, and of equal keys the later entry first
// (so the entries go in last to first and are sorted stably).
EntityTable::EntityTable() {
    byName_.reserve(kHtmlEntityCount);
    byCode_.reserve(kHtmlEntityCount);
    for (int i = kHtmlEntityCount - 1; i >= 0; --i) {
        byName_.emplace_back(kHtmlEntities[i].name, kHtmlEntities[i].code);
        byCode_.emplace_back(kHtmlEntities[i].name, kHtmlEntities[i].code);
    }
    constexpr int kWholeName = 1 << 30;
    std::stable_sort(byName_.begin(), byName_.end(), [](const Entity& a, const Entity& b) {
        return CompareTextN(a.name.GetText(), b.name.GetText(), kWholeName, 0) < 0;
    });
    std::stable_sort(byCode_.begin(), byCode_.end(),
                     [](const Entity& a, const Entity& b) { return a.code < b.code; });
}

void EntityTable::Clear() {
    byName_.clear();
    byCode_.clear();
}

void EntityTable::Add(const char* name, int code) {
    // Both lists stay sorted, so the first entry that does not come before
    // the new one is found by halving.
    int length = static_cast<int>(std::strlen(name));
    auto namePlace = std::partition_point(byName_.begin(), byName_.end(), [&](const Entity& e) {
        return CompareTextN(e.name.GetText(), name, length, 0) < 0;
    });
    byName_.insert(namePlace, Entity(name, code));
    auto codePlace = std::partition_point(byCode_.begin(), byCode_.end(),
                                          [&](const Entity& e) { return e.code < code; });
    byCode_.insert(codePlace, Entity(name, code));
}

// A search between two bounds that first looks at the bounds themselves and
// then halves the range by its middle entry; it fails when the middle meets
// a bound.
const Entity* EntityTable::FindByName(const char* text) const {
    if (text == nullptr || *text == '\0' || byName_.empty()) {
        return nullptr;
    }
    int length = static_cast<int>(std::strlen(text));
    auto isKey = [&](const Entity& entity) {
        return entity.name.GetLength() == length &&
               std::memcmp(entity.name.GetText(), text, length) == 0;
    };
    int low = 0;
    int high = GetCount() - 1;
    while (true) {
        if (isKey(byName_[low])) {
            return &byName_[low];
        }
        if (isKey(byName_[high])) {
            return &byName_[high];
        }
        int middle = low + (high - low) / 2;
        if (middle == low || middle == high) {
            return nullptr;
        }
        int order = CompareTextN(text, byName_[middle].name.GetText(), length, 0);
        if (order == 0) {
            return &byName_[middle];
        }
        if (order > 0) {
            low = middle;
        } else {
            high = middle;
        }
    }
}

const Entity* EntityTable::FindByCode(int code) const {
    if (byCode_.empty() || code < byCode_.front().code || code > byCode_.back().code) {
        return nullptr;
    }
    int low = 0;
    int high = GetCount() - 1;
    while (true) {
        if (byCode_[low].code == code) {
            return &byCode_[low];
        }
        if (byCode_[high].code == code) {
            return &byCode_[high];
        }
        int middle = low + (high - low) / 2;
        if (middle == low || middle == high) {
            return nullptr;
        }
        if (byCode_[middle].code > code) {
            high = middle;
        } else {
            low = middle;
        }
    }
}

} // namespace vpg
