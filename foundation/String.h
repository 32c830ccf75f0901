#pragma once

#include <cstdint>
#include <cstring>
#include <utility>

namespace vpg {

// The program's own growable byte string. Every text of the engine is one:
// source lines, policy values, file names, messages, table cells. It holds
// 8-bit characters in the input's code page (or UTF-8 after conversion),
// always followed by a NUL, with its length and capacity.
//
// Conventions of every operation:
// - Operations that can fail return 1 for success and 0 for failure; the
//   others return 1 all the same.
// - Positions are 0-based; an out position is set to -1 before a search and
//   stays -1 when nothing is found. Field numbers are 1-based.
// - Every position argument is checked: a position outside the text makes
//   the operation fail with 0 and change nothing.
// - Case-insensitive comparison folds the ASCII letters only. Where texts
//   are ordered, characters compare as signed 8-bit values, so bytes
//   0x80-0xFF sort before ASCII. Nothing depends on the process locale.
// - A const char* argument may be NULL; NULL and "" are treated alike unless
//   an operation says otherwise. A text ends at its first NUL for every
//   operation that takes or measures C strings; only AssignBytes stores NULs
//   inside the length.
// - Out-parameters named "pointer to ..." are pointers (NULL allowed where an
//   operation says so); other out-parameters are references.
//
// Storage: the allocation holds capacity + 2 bytes (text, terminator and one
// spare byte) and always comes in multiples of 256 bytes. A new string has a
// 256-byte buffer and capacity 254. Growth (Reserve) takes a request as asked
// up to 512 characters; above that, a request below 1.25 x capacity is raised
// to 2 x capacity (to 1.5 x capacity from 500,000 characters on). Copies
// never share buffers and a copy's capacity follows its own growth history.
//
// A string knows whether a NUL may lie inside its length: only the byte-wise
// writes (AssignBytes, AppendBytes, a NUL character, the writable buffer)
// can put one there. A copy of a text that holds none takes its length as it
// is, without looking for one.
class String {
public:
    // Construction and destruction.
    String();
    String(const char* text);
    String(const String& other) : String() { CopyText(other); }
    // The decimal text of the value.
    explicit String(int value);
    virtual ~String();

    // Read access. The text is always NUL-terminated; a pointer to it stays
    // valid until the string next changes.
    const char* GetText() const { return buffer_; }
    int GetLength() const { return length_; }
    int GetCapacity() const { return capacity_; }
    // The length of the text up to its first NUL, found from the known
    // length: a text known to hold none is not looked at.
    int GetLengthBeforeNul() const {
        if (!mayHoldNul_) {
            return length_;
        }
        const void* nul = std::memchr(buffer_, '\0', static_cast<std::size_t>(length_));
        return nul == nullptr ? length_ : static_cast<int>(static_cast<const char*>(nul) - buffer_);
    }
    // Writable characters for in-place edits that keep the length; writing
    // past GetLength() or changing the terminator is not allowed.
    char* pGetBuffer() {
        mayHoldNul_ = true;
        return buffer_;
    }

    // Assignment and appending. The common cases (a text from elsewhere
    // that fits the buffer) are inline: every line and word is copied.
    int Assign(const char* text);
    String& operator=(const char* text);
    String& operator=(const String& other) {
        if (this != &other) {
            CopyText(other);
        }
        return *this;
    }
    // Copies every byte of other, NULs included: the copy holds a NUL only
    // where other may.
    int AssignAllBytes(const String& other) {
        if (this == &other) {
            return 1;
        }
        if (AssignBytes(other.buffer_, other.length_) == 0) {
            return 0;
        }
        mayHoldNul_ = other.mayHoldNul_;
        return 1;
    }
    // Copies exactly count bytes, NULs included; fails for a negative count.
    int AssignBytes(const char* bytes, int count) {
        if (count > 0 && bytes != nullptr && !IsInsideBuffer(bytes)) {
            if (Reserve(count) == 0) {
                return 0;
            }
            std::memcpy(buffer_, bytes, static_cast<std::size_t>(count));
            length_ = count;
            buffer_[length_] = '\0';
            mayHoldNul_ = true;
            return 1;
        }
        return AssignBytesRare(bytes, count);
    }
    // count characters of text from offset; a negative count means to the
    // end of text. Fails (and empties) when offset lies outside text; a count
    // beyond the characters available is clipped to them.
    int AssignSubstring(const char* text, int offset, int count);
    // The same from a string, measured by its known length, so that a piece
    // of a long text costs its own length only; the piece ends at a NUL
    // within it.
    int AssignSubstring(const String& text, int offset, int count);
    // Exchanges the two strings' texts, each with its buffer.
    void Swap(String& other) {
        std::swap(buffer_, other.buffer_);
        std::swap(length_, other.length_);
        std::swap(capacity_, other.capacity_);
        std::swap(mayHoldNul_, other.mayHoldNul_);
    }
    int Reserve(int count) {
        if (count <= capacity_ && (buffer_ != emptyText_ || count <= 0)) {
            return 1;
        }
        return Grow(count);
    }
    // Inline: strings are emptied for every word and line.
    int Clear() {
        if (buffer_ == nullptr) {
            Reserve(0);
        }
        return ClearExisting();
    }
    int ClearExisting() {
        if (buffer_ == nullptr) {
            return 0;
        }
        length_ = 0;
        EndText();
        mayHoldNul_ = false;
        return 1;
    }
    int Append(const char* text) {
        if (text != nullptr && *text != '\0') {
            AppendKnown(text, static_cast<int>(std::strlen(text)));
        }
        return 1;
    }
    // Appends exactly count bytes, NULs included; fails for a negative count.
    int AppendBytes(const char* bytes, int count) {
        if (count < 0 || (bytes == nullptr && count > 0)) {
            return 0;
        }
        if (count > 0) {
            AppendKnown(bytes, count);
            mayHoldNul_ = true;
        }
        return 1;
    }
    int AppendChar(char c) {
        if (Reserve(length_ + 1) == 0) {
            return 0;
        }
        mayHoldNul_ = mayHoldNul_ || c == '\0';
        buffer_[length_++] = c;
        buffer_[length_] = '\0';
        return 1;
    }
    // The += operators append and return this string (not a copy, so that
    // texts built by repeated += stay linear in their length).
    String& operator+=(const String& other);
    String& operator+=(const char* text);
    String& operator+=(int value);
    String operator+(const String& other) const;
    String operator+(const char* text) const;

    // Editing in place.
    int Insert(int position, const char* text);
    int InsertChar(int position, char c);
    int ReplaceRange(int position, int count, const char* text);
    // Replaces non-overlapping occurrences of pattern from start, left to
    // right, never rescanning inserted text. With replacement NULL and a
    // fill character, each character of a match is overwritten instead.
    // maxCount 0 means no limit; the result is 0 when a positive maxCount
    // was not reached. counter (may be NULL) is raised per replacement.
    int Replace(int start, const char* pattern, const char* replacement, int maxCount,
                int caseSensitive, const char* fillChar, int* counter);
    int ReplaceAll(const char* pattern, const char* replacement, int maxCount, int caseSensitive);
    int ReplaceAllCounted(const char* pattern, const char* replacement, int maxCount,
                          int caseSensitive, int* counter);
    int ReplaceChar(int start, char a, char b, int maxCount);
    // Removes the characters of set (NULL: a blank) from both ends, or from
    // the end only; a blank in the set also removes tabs. The trailing scan
    // never looks at the first character.
    int Trim(int trailingOnly, const char* set);
    int Truncate(int position);
    int KeepSubstring(int start, int count);
    int KeepFrom(int position);
    int CollapseBlanks();
    // Class 1 letters, 2 digits, 3 all but letters, digits, blank and tab,
    // 4 blank, tab, CR and LF, 5 bytes 0x7F-0xFF; other classes delete nothing.
    int RemoveCharClass(int charClass);
    // Makes each NUL inside the length a blank; 1 when there was one. The
    // text is then known to hold none.
    int BlankNuls();
    int ToLower();
    int ToUpper();

    // Search, comparison and access.
    // maxLength > 0: the match must end before start + maxLength.
    int Find(int start, const char* text, int& position, int caseSensitive, int maxLength) const;
    int Contains(const char* text) const;
    // Pointer into the buffer at the first case-insensitive occurrence, or NULL.
    const char* FindNoCase(const char* text) const;
    // With caseSensitive 0 a sought lower-case letter also finds its capital;
    // a sought capital or any other character finds only itself.
    int FindChar(int start, char c, int& position, int caseSensitive) const;
    // A character other than a lower-case letter is found as it is, by one
    // library scan: most callers look for punctuation.
    int ContainsChar(char c) const {
        if (c < 'a' || c > 'z') {
            return std::memchr(buffer_, c, static_cast<std::size_t>(length_)) != nullptr ? 1 : 0;
        }
        return ContainsLetter(c);
    }
    int CountChar(char c) const;
    int StartsWith(const char* text, int caseSensitive) const;
    int EndsWith(const char* text, int caseSensitive) const;
    int Equals(const char* text, int caseSensitive, int ignoreBlanks) const;
    int Equals(const String& other, int caseSensitive, int ignoreBlanks) const;
    // Equal lengths and equal texts without regard to case.
    bool operator==(const String& other) const;
    // The character at index 0..length (the terminator included), else NULL.
    const char* pGetCharAt(int index) const;
    char* pGetCharAt(int index);

    // Fields. A blank delimiter also splits at tabs and takes a run of
    // blanks and tabs as one split; the delimiter '\xBF' (word-break mode)
    // ends a field also at a blank, tab, ',', ';', '<', '>', "&lt;" and
    // "&gt;". out may be this string itself.
    int GetFieldFrom(const char* from, int n, char delimiter, String& out, int& offset) const;
    int GetField(int n, char delimiter, String& out) const;
    int GetFieldAndOffset(int n, char delimiter, String& out, int& offset) const;
    // Field 1 from *position; on success *position moves past the token and
    // one delimiter. 0 with out empty at the end of the text.
    int NextToken(int* position, char delimiter, String& out) const;

    // Text tests; the line classes inherit or replace them.
    virtual int HasNoLetters() const;
    virtual int HasNoLettersOrDigits() const;
    virtual int HasNoLowerCase() const;
    virtual int HasNoneOf(const char* set) const;

    // Numbers. Styles: '1' decimal (and every other character when writing),
    // 'a'/'A' letters (1 = a, 27 = aa), 'i'/'I' roman numerals, 'O' octal
    // (reading only). Numbers are written and read in the C locale.
    int AppendNumber(char style, int value, int trailingBlank);
    // Reads an integer from the whole text; *value is -1 first. A number
    // outside the range of int fails.
    int ParseNumber(char style, int* value) const;
    // Reads a real number embedded in the text; *value is -1 first.
    int ParseReal(double* value) const;
    // Three decimals, no blanks around, then one blank when asked.
    int AppendReal(double value, int trailingBlank);

    // Character conversions of input lines, in place.
    // Tab stops every tabSize columns (a size below 1 is taken as 1); one
    // tab never becomes more than 17 blanks.
    int ExpandTabs(int tabSize);
    // Takes the bytes as UTF-16 units and replaces the text by its UTF-8
    // form; a surrogate pair becomes one 4-byte sequence, a lone surrogate
    // U+FFFD; a zero unit ends the text. 1 when every unit was below 0x80.
    int Utf16ToUtf8(int bigEndian);
    // Code page 437 to Latin-1. counter (may be NULL) counts the joints of
    // horizontal rules among the box-drawing characters.
    int DosToLatin1(int replaceBoxes, int questionMarks, int countBoxes, int* counter);
    int MacQuotesToAscii();
    int SmartQuotesToAscii(int keepDashes);
    int DecodeQuotedPrintable(int printableOnly);
    int DecodeUrlEscapes();
    // Removes terminal escape sequences. *lineDrawingMode (1 while the DEC
    // line-drawing set is selected) is kept by the caller across the lines
    // of a file; *escapeFound is set to 1 when an ESC is met (never reset);
    // message receives "Unknown Escape sequence : ESC " and the last unknown
    // sequence, and is left untouched when there was none. The pointers may
    // be NULL.
    int StripEscapeSequences(int* lineDrawingMode, int* escapeFound, String& message);

private:
    // The text of every string that has never held a character (see Storage).
    static char emptyText_[2];
    // Writes the NUL after the text; the shared empty text, which the empty
    // strings of every thread point to, is never written.
    void EndText() {
        if (buffer_ != emptyText_) {
            buffer_[length_] = '\0';
        }
    }

    // Gives the storage the capacity for count characters (Reserve's growth).
    int Grow(int count);
    // AssignBytes for a NULL or negative count, an empty text, or bytes
    // taken from this string itself.
    int AssignBytesRare(const char* bytes, int count);
    // ContainsChar for a lower-case letter, which also finds its capital.
    int ContainsLetter(char c) const;
    // Copies another string's text up to its first NUL, as Assign would
    // from its characters, without measuring it again.
    void CopyText(const String& other) {
        const int length = other.GetLengthBeforeNul();
        if (length == 0) {
            ClearExisting();
            return;
        }
        if (AssignBytes(other.buffer_, length)) {
            mayHoldNul_ = false;
        }
    }
    // Takes the text of a string built from this one's characters, which
    // holds a NUL only where this one may.
    void TakeRebuilt(const String& rebuilt) {
        const bool mayHoldNul = mayHoldNul_;
        if (AssignBytes(rebuilt.buffer_, rebuilt.length_)) {
            mayHoldNul_ = mayHoldNul;
        }
    }
    // Appends text[0, count) (count > 0), which may be part of this string.
    void AppendKnown(const char* text, int count) {
        if (IsInsideBuffer(text)) {
            Splice(length_, 0, text, count);
            return;
        }
        if (Reserve(length_ + count) == 0) {
            return;
        }
        std::memcpy(buffer_ + length_, text, static_cast<std::size_t>(count));
        length_ += count;
        buffer_[length_] = '\0';
    }
    // Makes the characters [position, position + count) into text[0, textLength).
    void Splice(int position, int count, const char* text, int textLength);
    // Replaces each marker followed by two hexadecimal digits by the byte of
    // that value when it lies in lowest..highest; decoded bytes are not
    // decoded again.
    int DecodeHexEscapes(char marker, int lowest, int highest);
    // True when p points into this string's allocation.
    bool IsInsideBuffer(const char* p) const {
        return buffer_ != emptyText_ &&
               reinterpret_cast<std::uintptr_t>(p) - reinterpret_cast<std::uintptr_t>(buffer_) <
                   static_cast<std::uintptr_t>(capacity_) + 2;
    }

    char* buffer_;
    int length_;
    int capacity_;
    bool mayHoldNul_ = false;
};

// -1, 0 or 1: the first n characters of a and b compared, characters ordered
// as signed 8-bit values. With caseInsensitive, characters whose capitals are
// equal count as equal, but a difference orders by the unmapped characters.
int CompareTextN(const char* a, const char* b, int n, int caseInsensitive);

// 1 for '0'-'9', 0 for every other code (bytes with bit 7 set included).
int IsAsciiDigit(int c);

} // namespace vpg
