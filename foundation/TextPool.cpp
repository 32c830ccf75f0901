#include "foundation/TextPool.h"

#include "foundation/String.h"

namespace vpg {

namespace {

constexpr std::size_t kBlockBytes = 64 * 1024;
// A text longer than this takes a block of its own, in exactly its size, so
// that a long text never leaves most of a block unused.
constexpr std::size_t kLongestShared = kBlockBytes / 8;

} // namespace

PooledText TextPool::Keep(const char* text, int count) {
    const int length = PrefixedTextLength(text, count);
    if (length == 0) {
        return PooledText();
    }
    char* stored = Allocate(PrefixedTextBytes(length));
    WritePrefixedText(stored, text, length);
    return PooledText(stored);
}

PooledText TextPool::Keep(const String& text) {
    return Keep(text.GetText(), text.GetLength());
}

void TextPool::Clear() {
    blocks_.clear();
    free_ = nullptr;
    room_ = 0;
}

char* TextPool::Allocate(std::size_t bytes) {
    if (bytes > kLongestShared) {
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(bytes));
        return blocks_.back().get();
    }
    if (bytes > room_) {
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(kBlockBytes));
        free_ = blocks_.back().get();
        room_ = kBlockBytes;
    }
    char* stored = free_;
    free_ += bytes;
    room_ -= bytes;
    return stored;
}

} // namespace vpg
