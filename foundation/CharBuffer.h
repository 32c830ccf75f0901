#pragma once

#include <memory>

namespace vpg {

// A growable text for the pattern engine: an owned character array with its
// length and capacity, growing in 256-byte steps and always NUL-terminated.
class CharBuffer {
public:
    CharBuffer() = default;
    CharBuffer(const CharBuffer&) = delete;
    CharBuffer& operator=(const CharBuffer&) = delete;
    CharBuffer(CharBuffer&&) noexcept = default;
    CharBuffer& operator=(CharBuffer&&) noexcept = default;

    // Releases the array; length and capacity become 0.
    void Free();
    // Makes room for n characters and the terminator; a request below the
    // capacity changes nothing.
    void Reserve(int n);
    // Empties the buffer, then copies length characters of the text (the
    // whole C string for a negative length); a null text leaves it empty.
    void Assign(const char* text, int length);
    // Inserts a C string before the position; 0 for a position outside
    // 0..length, 1 otherwise (also for an empty text, which changes nothing).
    int Insert(int position, const char* text);
    // Replaces count characters at the position by the text (null = empty);
    // position and count are clipped to the text. 0 when the position lies
    // outside 0..length.
    int ReplaceRange(int position, int count, const char* text);
    // Appends length characters of a text.
    void Append(const char* text, int length);
    // Empties the text and keeps the array.
    void Clear();

    // The text; "" while no array exists.
    const char* pGetText() const { return text_ ? text_.get() : ""; }
    int GetLength() const { return length_; }
    int GetCapacity() const { return capacity_; }

private:
    void Splice(int position, int count, const char* text, int textLength);

    std::unique_ptr<char[]> text_;
    int length_ = 0;
    int capacity_ = 0;
};

} // namespace vpg
