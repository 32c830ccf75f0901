#include "output/pdf/TextRunList.h"

#include <algorithm>
#include <cstring>

namespace vpg {

int TextRunList::Append(const TextStyle& style, const char* text) {
    const std::size_t length = text != nullptr ? std::strlen(text) : 0;
    runs_.push_back(Run{style, texts_.size(), static_cast<int>(length)});
    if (length > 0) {
        texts_.insert(texts_.end(), text, text + length);
    }
    texts_.push_back('\0');
    return 1;
}

// A run's NUL comes with every few dozen characters; the buffer still grows
// in steps of half its size, so that many short statements are not copied
// once for each, nor a long one given twice its room.
void TextRunList::ReserveFor(std::size_t count) {
    const std::size_t needed = texts_.size() + count + count / 32 + 1;
    if (needed > texts_.capacity()) {
        texts_.reserve(std::max(needed, texts_.capacity() + texts_.capacity() / 2));
    }
}

int TextRunList::RemoveRange(int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, GetCount() - 1);
    if (first > last) {
        return 0;
    }
    runs_.erase(runs_.begin() + first, runs_.begin() + last + 1);
    if (runs_.empty()) {
        texts_.clear();
    }
    return 1;
}

int TextRunList::RemoveAll() {
    RemoveRange(0, GetCount() - 1);
    return 1;
}

void TextRunList::DropFront(int index, int count) {
    Run& run = runs_[index];
    count = std::clamp(count, 0, run.length);
    run.start += static_cast<std::size_t>(count);
    run.length -= count;
    run.width = -1;
}

} // namespace vpg
