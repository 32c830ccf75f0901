#include "output/pdf/TextRunList.h"

#include <algorithm>

namespace vpg {

int TextRunList::Append(const TextStyle& style, const char* text) {
    std::unique_ptr<TextRun> run;
    if (spare_.empty()) {
        run = std::make_unique<TextRun>();
    } else {
        run = std::move(spare_.back());
        spare_.pop_back();
    }
    run->style = style;
    run->text.Assign(text);
    runs_.push_back(std::move(run));
    return 1;
}

int TextRunList::RemoveRange(int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, GetCount() - 1);
    if (first > last) {
        return 0;
    }
    for (int i = first; i <= last; ++i) {
        spare_.push_back(std::move(runs_[i]));
    }
    if (first == 0) {
        // The filler's usual removal, which costs a deque far less than an erase.
        for (int i = 0; i <= last; ++i) {
            runs_.pop_front();
        }
        return 1;
    }
    runs_.erase(runs_.begin() + first, runs_.begin() + last + 1);
    return 1;
}

int TextRunList::RemoveAll() {
    RemoveRange(0, GetCount() - 1);
    return 1;
}

} // namespace vpg
