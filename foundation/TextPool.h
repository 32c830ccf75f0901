#pragma once

#include "foundation/PrefixedText.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace vpg {

class String;

// A text kept in a TextPool: read whole, as long as its pool keeps it. It is
// a pointer in size, and copying it shares the pool's bytes.
class PooledText {
public:
    PooledText() = default;

    // Never NULL: "" for the empty text.
    const char* GetText() const { return ReadPrefixedText(stored_); }
    int GetLength() const { return ReadPrefixedLength(stored_); }

private:
    friend class TextPool;

    explicit PooledText(const char* stored) : stored_(stored) {}

    // The length, then the text and its NUL.
    const char* stored_ = nullptr;
};

// Texts that are kept until all of them are given up at once (the texts of
// a heading list's entries), each in exactly its length: many short texts
// take the room of their bytes rather than an allocation each.
class TextPool {
public:
    TextPool() = default;
    TextPool(const TextPool&) = delete;
    TextPool& operator=(const TextPool&) = delete;

    // Keeps the first count bytes of the text, or fewer when a NUL comes
    // first, as a string assignment does; NULL and the empty text take no
    // room.
    PooledText Keep(const char* text, int count);
    PooledText Keep(const String& text);
    // Gives up every text kept; the texts handed out read nothing valid.
    void Clear();

private:
    char* Allocate(std::size_t bytes);

    std::vector<std::unique_ptr<char[]>> blocks_;
    char* free_ = nullptr;
    std::size_t room_ = 0;
};

} // namespace vpg
