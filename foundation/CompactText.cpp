/*
 * Builds and copies length-prefixed texts in a single allocation; the other constructors here
 * delegate to the one taking a count.
 */
#include "foundation/CompactText.h"

#include "foundation/String.h"

#include <cstring>

namespace vpg {

CompactText::CompactText(const char* text)
    : CompactText(text, text != nullptr ? static_cast<int>(std::strlen(text)) : 0) {}

CompactText::CompactText(const char* text, int count) {
    const int length = PrefixedTextLength(text, count);
    if (length == 0) {
        return;
    }
    text_.reset(new char[PrefixedTextBytes(length)]);
    WritePrefixedText(text_.get(), text, length);
}

CompactText::CompactText(const String& text) : CompactText(text.GetText(), text.GetLength()) {}

// The copy is complete before move assignment releases the old text, so a failed allocation leaves
// this object unchanged.
CompactText& CompactText::operator=(const CompactText& other) {
    if (this != &other) {
        *this = CompactText(other);
    }
    return *this;
}

} // namespace vpg
