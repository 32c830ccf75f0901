#include "foundation/CompactText.h"

#include "foundation/String.h"

#include <cstring>

namespace vpg {

CompactText::CompactText(const char* text)
    : CompactText(text, text != nullptr ? static_cast<int>(std::strlen(text)) : 0) {}

CompactText::CompactText(const char* text, int count) {
    if (text == nullptr || count <= 0) {
        return;
    }
    const void* nul = std::memchr(text, '\0', static_cast<std::size_t>(count));
    const int length =
        nul != nullptr ? static_cast<int>(static_cast<const char*>(nul) - text) : count;
    if (length == 0) {
        return;
    }
    const auto bytes = static_cast<std::size_t>(length);
    text_.reset(new char[kLengthBytes + bytes + 1]);
    std::memcpy(text_.get(), &length, kLengthBytes);
    std::memcpy(text_.get() + kLengthBytes, text, bytes);
    text_[kLengthBytes + bytes] = '\0';
}

CompactText::CompactText(const String& text) : CompactText(text.GetText(), text.GetLength()) {}

CompactText& CompactText::operator=(const CompactText& other) {
    if (this != &other) {
        *this = CompactText(other);
    }
    return *this;
}

} // namespace vpg
