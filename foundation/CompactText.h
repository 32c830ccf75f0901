#pragma once

#include "foundation/PrefixedText.h"

#include <memory>

namespace vpg {

class String;

// A text that is kept for long and many times over (a heading's texts and
// keys, an outline title, a queued piece of paragraph text, a line of a
// laid-out region), held in exactly its length: it is set whole and read
// whole. An empty text holds no storage. Like an assigned string, a text
// ends at its first NUL.
class CompactText {
public:
    CompactText() = default;
    // NULL is the empty text.
    CompactText(const char* text);
    // The first count bytes of the text, or fewer when a NUL comes first.
    CompactText(const char* text, int count);
    CompactText(const String& text);
    CompactText(const CompactText& other) : CompactText(other.GetText(), other.GetLength()) {}
    CompactText(CompactText&& other) noexcept = default;
    CompactText& operator=(const CompactText& other);
    CompactText& operator=(CompactText&& other) noexcept = default;

    // Never NULL: "" for the empty text.
    const char* GetText() const { return ReadPrefixedText(text_.get()); }
    int GetLength() const { return ReadPrefixedLength(text_.get()); }

private:
    // The storage holds the length, then the text and its NUL, so that a
    // text takes no more room than a pointer where it is kept.
    std::unique_ptr<char[]> text_;
};

} // namespace vpg
