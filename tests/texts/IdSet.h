/*
 * Turns written id ranges and the indexes of a fill list into sets that tests compare directly;
 * order and duplicates are lost in both.
 */
#pragma once

#include "texts/LanguageTextData.h"

#include <set>
#include <sstream>
#include <string>

namespace vpg {

// "1-3,7" as {1, 2, 3, 7}.
inline std::set<int> Ids(const std::string& ranges) {
    std::set<int> ids;
    std::istringstream in(ranges);
    std::string range;
    while (std::getline(in, range, ',')) {
        const std::size_t dash = range.find('-');
        // Without a dash, substr(0, npos) takes the whole item, so "7" gives first and last 7.
        const int first = std::stoi(range.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(range.substr(dash + 1));
        for (int id = first; id <= last; ++id) {
            ids.insert(id);
        }
    }
    return ids;
}

// The entries a fill list names.
inline std::set<int> FilledIds(const FillList& fill) {
    std::set<int> ids;
    for (int i = 0; i < fill.count; ++i) {
        ids.insert(fill.pairs[i].index);
    }
    return ids;
}

} // namespace vpg
