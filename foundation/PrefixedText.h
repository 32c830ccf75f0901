#pragma once

#include <cstddef>
#include <cstring>

namespace vpg {

// The storage of a text kept in exactly its length (CompactText,
// PooledText): the length as an int, the bytes, a NUL. No storage (NULL) is
// the empty text.

// The length kept of the first count bytes of a text: up to its first NUL,
// 0 for NULL or a count below 1.
int PrefixedTextLength(const char* text, int count);
// The bytes that the storage of a text of the length takes.
inline std::size_t PrefixedTextBytes(int length) {
    return sizeof(int) + static_cast<std::size_t>(length) + 1;
}
// Writes the text of the length into storage of PrefixedTextBytes(length).
void WritePrefixedText(char* storage, const char* text, int length);

// Never NULL: "" for no storage.
inline const char* ReadPrefixedText(const char* storage) {
    return storage != nullptr ? storage + sizeof(int) : "";
}
inline int ReadPrefixedLength(const char* storage) {
    int length = 0;
    if (storage != nullptr) {
        std::memcpy(&length, storage, sizeof length);
    }
    return length;
}

} // namespace vpg
