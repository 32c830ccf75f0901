#pragma once

#include <set>

namespace vpg {

// The changed marks of a page: one per value the user changed, by the id of
// its control (or another key the page gives it). A marked value keeps the
// user's value through every reload and is stored by every store, until the
// marks are cleared.
class ChangeMarks {
public:
    void Set(int key) { marked_.insert(key); }
    bool IsSet(int key) const { return marked_.count(key) != 0; }
    bool Any() const { return !marked_.empty(); }
    void Clear() { marked_.clear(); }

private:
    std::set<int> marked_;
};

} // namespace vpg
