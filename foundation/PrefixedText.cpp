/*
 * Measures texts and writes them in the length-prefixed form that the header's inline readers take
 * apart.
 */
#include "foundation/PrefixedText.h"

namespace vpg {

int PrefixedTextLength(const char* text, int count) {
    if (text == nullptr || count <= 0) {
        return 0;
    }
    const void* nul = std::memchr(text, '\0', static_cast<std::size_t>(count));
    return nul != nullptr ? static_cast<int>(static_cast<const char*>(nul) - text) : count;
}

void WritePrefixedText(char* storage, const char* text, int length) {
    // Copied bytewise, since a char buffer need not be aligned for an int.
    std::memcpy(storage, &length, sizeof length);
    std::memcpy(storage + sizeof length, text, static_cast<std::size_t>(length));
    storage[sizeof length + static_cast<std::size_t>(length)] = '\0';
}

} // namespace vpg
