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
    length_ = nul != nullptr ? static_cast<int>(static_cast<const char*>(nul) - text) : count;
    if (length_ == 0) {
        return;
    }
    text_.reset(new char[static_cast<std::size_t>(length_) + 1]);
    std::memcpy(text_.get(), text, static_cast<std::size_t>(length_));
    text_[length_] = '\0';
}

CompactText::CompactText(const String& text) : CompactText(text.GetText(), text.GetLength()) {}

CompactText& CompactText::operator=(const CompactText& other) {
    if (this != &other) {
        *this = CompactText(other);
    }
    return *this;
}

} // namespace vpg
