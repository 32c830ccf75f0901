#include "output/pdf/TextRunList.h"

#include <algorithm>

namespace vpg {

int TextRunList::Append(const TextStyle& style, const char* text) {
    auto run = std::make_unique<TextRun>();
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
    runs_.erase(runs_.begin() + first, runs_.begin() + last + 1);
    return 1;
}

int TextRunList::RemoveAll() {
    runs_.clear();
    return 1;
}

} // namespace vpg
