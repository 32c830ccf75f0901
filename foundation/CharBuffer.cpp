/*
 * Edits a growable text in place. Insert, Append and ReplaceRange check their arguments and leave
 * the work to Splice, which has Reserve make room, moves the tail and sets the new length; Assign
 * is Clear followed by Append. While an array exists, the length stays below the capacity and a
 * NUL follows the text.
 */
#include "foundation/CharBuffer.h"

#include <cstring>
#include <string>

namespace vpg {

void CharBuffer::Free() {
    text_.reset();
    length_ = 0;
    capacity_ = 0;
}

void CharBuffer::Reserve(int n) {
    if (text_ && n < capacity_) {
        return;
    }
    // Rounds up so that the terminator fits: n = 254 gives 256 bytes and capacity 255, n = 255
    // gives 512 and 511.
    int size = ((n + 1) / 256) * 256 + 256;
    std::unique_ptr<char[]> grown(new char[size]);
    if (text_) {
        std::memcpy(grown.get(), text_.get(), length_);
    }
    grown[length_] = '\0';
    text_ = std::move(grown);
    capacity_ = size - 1;
}

void CharBuffer::Clear() {
    if (!text_) {
        Reserve(0);
    }
    length_ = 0;
    text_[0] = '\0';
}

void CharBuffer::Assign(const char* text, int length) {
    Clear();
    if (text == nullptr) {
        return;
    }
    Append(text, length < 0 ? static_cast<int>(std::strlen(text)) : length);
}

void CharBuffer::Append(const char* text, int length) {
    if (text == nullptr || length <= 0) {
        return;
    }
    Splice(length_, 0, text, length);
}

int CharBuffer::Insert(int position, const char* text) {
    if (text == nullptr || *text == '\0') {
        return 1;
    }
    if (position < 0 || position > length_) {
        return 0;
    }
    Splice(position, 0, text, static_cast<int>(std::strlen(text)));
    return 1;
}

int CharBuffer::ReplaceRange(int position, int count, const char* text) {
    if (position < 0 || position > length_) {
        return 0;
    }
    if (count < 0) {
        count = 0;
    }
    // Subtracting keeps a huge count from overflowing, as position + count could.
    if (count > length_ - position) {
        count = length_ - position;
    }
    Splice(position, count, text, text ? static_cast<int>(std::strlen(text)) : 0);
    return 1;
}

// Lets count characters at the position give way to textLength characters.
void CharBuffer::Splice(int position, int count, const char* text, int textLength) {
    if (text_ && textLength > 0 && text >= text_.get() && text < text_.get() + capacity_ + 1) {
        std::string own(text, textLength); // the text lies in this buffer, which may move
        Splice(position, count, own.data(), textLength);
        return;
    }
    int newLength = length_ - count + textLength;
    Reserve(newLength);
    char* base = text_.get();
    // The tail moves before the text is written, which would otherwise overwrite it. Replacing 2
    // characters at 1 of "abcdef" by "WXYZ" moves "def" from 3 to 5, giving "aWXYZdef".
    std::memmove(base + position + textLength, base + position + count, length_ - position - count);
    if (textLength > 0) {
        std::memmove(base + position, text, textLength);
    }
    length_ = newLength;
    base[length_] = '\0';
}

} // namespace vpg
