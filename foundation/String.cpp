#include "foundation/String.h"

#include "foundation/Ascii.h"
#include "foundation/ByteBlocks.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>

namespace vpg {

namespace {

// Requests above this many characters grow geometrically.
constexpr int GeometricGrowthFrom = 512;
// From this many characters on, growth is by half instead of doubling.
constexpr int SlowGrowthFrom = 500000;
// Texts longer than this are rebuilt in one pass when replacements change their length.
constexpr int RebuildReplaceFrom = 10000;

int TextLength(const char* text) {
    return text == nullptr ? 0 : static_cast<int>(std::strlen(text));
}

bool CharsEqual(char a, char b, int caseSensitive) {
    return caseSensitive ? a == b : AsciiToLower(a) == AsciiToLower(b);
}

// True when pattern[0, patternLength) occurs at text.
bool MatchesAt(const char* text, const char* pattern, int patternLength, int caseSensitive) {
    if (caseSensitive) {
        return std::memcmp(text, pattern, static_cast<std::size_t>(patternLength)) == 0;
    }
    for (int i = 0; i < patternLength; ++i) {
        if (!CharsEqual(text[i], pattern[i], caseSensitive)) {
            return false;
        }
    }
    return true;
}

// True when c is in set; a blank in the set also stands for a tab.
bool IsInTrimSet(char c, const char* set) {
    if (c == '\0') {
        return false;
    }
    if (c == '\t' && std::strchr(set, ' ') != nullptr) {
        return true;
    }
    return std::strchr(set, c) != nullptr;
}

bool IsInCharClass(char c, int charClass) {
    switch (charClass) {
    case 1:
        return IsAsciiLetter(c);
    case 2:
        return IsDecimalDigit(c);
    case 3:
        return !IsAsciiLetter(c) && !IsDecimalDigit(c) && !IsBlankOrTab(c);
    case 4:
        return IsBlankOrTab(c) || c == '\r' || c == '\n';
    case 5:
        return static_cast<unsigned char>(c) >= 0x7F;
    default:
        return false;
    }
}

constexpr char WordBreakDelimiter = '\xBF';

// A blank, a tab or the terminator: what ends a field in blank mode. The
// usual printable character is told apart by its first comparison.
bool IsBlankTabOrNul(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return u <= ' ' && (u == ' ' || u == '\t' || u == '\0');
}

// The bytes that can end a field in word-break mode: the terminator, the
// delimiter and the word ends ('&' only as part of "&lt;" or "&gt;").
constexpr std::array<bool, 256> WordBreakStops() {
    std::array<bool, 256> stops{};
    for (unsigned char c : {'\0', '\t', ' ', ',', ';', '<', '>', '&', '\xBF'}) {
        stops[c] = true;
    }
    return stops;
}

constexpr std::array<bool, 256> wordBreakStops = WordBreakStops();

bool EndsWordBreakField(const char* p) {
    return *p != '&' || std::strncmp(p, "&lt;", 4) == 0 || std::strncmp(p, "&gt;", 4) == 0;
}

// The next field delimiter (a tab too in blank mode) or the terminator at
// or after p.
const char* FindDelimiter(const char* p, char delimiter) {
    if (delimiter == ' ') {
        while (!IsBlankTabOrNul(*p)) {
            ++p;
        }
    } else {
        while (*p != '\0' && *p != delimiter) {
            ++p;
        }
    }
    return p;
}

// The end of the field that starts at p: the terminator, the delimiter, a
// tab in blank mode, or what ends a word in word-break mode. (One loop per
// mode: fields are cut for every word of every line.)
const char* FindFieldEnd(const char* p, char delimiter) {
    if (delimiter != WordBreakDelimiter) {
        return FindDelimiter(p, delimiter);
    }
    while (!wordBreakStops[static_cast<unsigned char>(*p)] || !EndsWordBreakField(p)) {
        ++p;
    }
    return p;
}

} // namespace

// ---- Storage ----

// The text of every string that has never held a character: a string takes
// its own 256-byte buffer only when it first needs to store one, so that
// the many scratch strings that stay empty cost no allocation. Only its
// terminator is ever written, always as NUL.
char String::emptyText_[2] = {'\0', '\0'};

namespace {

// The capacity that a string's first buffer has.
constexpr int FirstCapacity = 254;

// First buffers given back, kept for the next string that needs one: most
// strings never grow past their first buffer, and scratch strings come and
// go for every line, so the allocator is asked once instead of each time.
// At most MaxKeptBuffers (256 KB) are kept per thread. Sanitizer builds ask
// the allocator every time, so that it keeps checking every use.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VPG_STRING_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(VPG_STRING_SANITIZED)
constexpr int MaxKeptBuffers = 0;
#else
constexpr int MaxKeptBuffers = 1024;
#endif

// The kept buffers are chained through their first bytes.
struct KeptBuffers {
    char* first;
    int count;
};

thread_local KeptBuffers keptBuffers = {nullptr, 0};

char* TakeFirstBuffer() {
    KeptBuffers& kept = keptBuffers;
    char* buffer = kept.first;
    if (buffer == nullptr) {
        return new char[FirstCapacity + 2];
    }
    std::memcpy(&kept.first, buffer, sizeof kept.first);
    --kept.count;
    return buffer;
}

// Gives back an allocation of capacity + 2 bytes.
void ReleaseBuffer(char* buffer, int capacity) {
    KeptBuffers& kept = keptBuffers;
    if (capacity != FirstCapacity || kept.count >= MaxKeptBuffers) {
        delete[] buffer;
        return;
    }
    std::memcpy(buffer, &kept.first, sizeof kept.first);
    kept.first = buffer;
    ++kept.count;
}

} // namespace

String::String() : buffer_(emptyText_), length_(0), capacity_(FirstCapacity) {}

String::String(const char* text) : String() {
    Assign(text);
}

String::~String() {
    if (buffer_ != emptyText_ && buffer_ != nullptr) {
        ReleaseBuffer(buffer_, capacity_);
    }
    buffer_ = nullptr;
    length_ = 0;
    capacity_ = 0;
}

// The growth of a string's storage that Reserve decides on; kept out of line
// so that the common case, a buffer large enough already, stays a test in
// every caller.
[[gnu::noinline]] int String::Grow(int count) {
    if (count <= FirstCapacity && buffer_ == emptyText_) {
        buffer_ = TakeFirstBuffer();
        buffer_[0] = '\0';
        return 1;
    }
    std::int64_t wanted = count;
    if (count > GeometricGrowthFrom && 5 * (wanted - capacity_) < wanted) {
        wanted = count < SlowGrowthFrom ? 2 * std::int64_t{capacity_}
                                        : (3 * std::int64_t{capacity_}) / 2;
    }
    std::int64_t allocation = ((wanted + 1) / 256) * 256 + 256;
    if (allocation - 2 > INT32_MAX) {
        return 0;
    }
    char* grown = new char[static_cast<std::size_t>(allocation)];
    if (buffer_ != nullptr && length_ > 0) {
        std::memcpy(grown, buffer_, static_cast<std::size_t>(length_));
    } else {
        length_ = 0;
    }
    grown[length_] = '\0';
    if (buffer_ != emptyText_ && buffer_ != nullptr) {
        ReleaseBuffer(buffer_, capacity_);
    }
    buffer_ = grown;
    capacity_ = static_cast<int>(allocation - 2);
    return 1;
}

void String::Splice(int position, int count, const char* text, int textLength) {
    if (textLength > 0 && IsInsideBuffer(text)) {
        // The text is part of this string: copy it before the buffer moves.
        String copy;
        copy.AssignBytes(text, textLength);
        Splice(position, count, copy.buffer_, textLength);
        return;
    }
    int newLength = length_ - count + textLength;
    if (Reserve(newLength) == 0) {
        return;
    }
    int tail = length_ - position - count;
    std::memmove(buffer_ + position + textLength, buffer_ + position + count,
                 static_cast<std::size_t>(tail));
    if (textLength > 0) {
        std::memcpy(buffer_ + position, text, static_cast<std::size_t>(textLength));
    }
    length_ = newLength;
    EndText();
}

// ---- Assignment and appending ----

int String::Assign(const char* text) {
    const int textLength = TextLength(text);
    if (textLength == 0) {
        return ClearExisting();
    }
    if (IsInsideBuffer(text)) {
        if (text != buffer_) {
            Splice(0, length_, text, textLength);
        }
        mayHoldNul_ = false;
        return 1;
    }
    if (AssignBytes(text, textLength) == 0) {
        return 0;
    }
    mayHoldNul_ = false;
    return 1;
}

String& String::operator=(const char* text) {
    Assign(text);
    return *this;
}

int String::AssignBytesRare(const char* bytes, int count) {
    if (count < 0 || (bytes == nullptr && count > 0)) {
        return 0;
    }
    if (count > 0) {
        // Bytes of this string itself: they stay where they are.
        if ((bytes - buffer_) + count > capacity_) {
            return 0;
        }
        std::memmove(buffer_, bytes, static_cast<std::size_t>(count));
        length_ = count;
        buffer_[length_] = '\0';
        mayHoldNul_ = true;
        return 1;
    }
    Reserve(0);
    length_ = 0;
    EndText();
    mayHoldNul_ = false;
    return 1;
}

int String::AssignSubstring(const char* text, int offset, int count) {
    const char* source = text == nullptr ? "" : text;
    if (offset < 0 ||
        static_cast<int>(strnlen(source, static_cast<std::size_t>(offset))) < offset) {
        ClearExisting();
        return 0;
    }
    int available = TextLength(source + offset);
    if (count < 0 || count > available) {
        count = available;
    }
    if (AssignBytes(source + offset, count) == 0) {
        return 0;
    }
    mayHoldNul_ = false;
    return 1;
}

int String::AssignSubstring(const String& text, int offset, int count) {
    if (offset < 0 || offset > text.length_) {
        ClearExisting();
        return 0;
    }
    const int available = text.length_ - offset;
    if (count < 0 || count > available) {
        count = available;
    }
    const char* piece = text.buffer_ + offset;
    const void* nul =
        text.mayHoldNul_ ? std::memchr(piece, '\0', static_cast<std::size_t>(count)) : nullptr;
    if (nul != nullptr) {
        count = static_cast<int>(static_cast<const char*>(nul) - piece);
    }
    if (AssignBytes(piece, count) == 0) {
        return 0;
    }
    mayHoldNul_ = false;
    return 1;
}

String& String::operator+=(const String& other) {
    const int length = other.GetLengthBeforeNul();
    if (length > 0) {
        AppendKnown(other.buffer_, length);
    }
    return *this;
}

String& String::operator+=(const char* text) {
    Append(text);
    return *this;
}

String String::operator+(const String& other) const {
    String result(*this);
    result.Append(other.buffer_);
    return result;
}

String String::operator+(const char* text) const {
    String result(*this);
    result.Append(text);
    return result;
}

// ---- Editing in place ----

int String::Insert(int position, const char* text) {
    if (position < 0 || position > length_) {
        return 0;
    }
    Splice(position, 0, text, TextLength(text));
    return 1;
}

int String::InsertChar(int position, char c) {
    if (position < 0 || position > length_) {
        return 0;
    }
    mayHoldNul_ = mayHoldNul_ || c == '\0';
    Splice(position, 0, &c, 1);
    return 1;
}

int String::ReplaceRange(int position, int count, const char* text) {
    if (position < 0 || position > length_ || count < 0) {
        return 0;
    }
    if (count > length_ - position) {
        count = length_ - position;
    }
    Splice(position, count, text, TextLength(text));
    return 1;
}

namespace {

// The next position at or after from in text[0, last] that holds c (in
// either case when caseSensitive is 0), or -1.
int FindFirstByte(const char* text, int from, int last, char c, int caseSensitive) {
    if (caseSensitive || AsciiToLower(c) == AsciiToUpper(c)) {
        const void* found = std::memchr(text + from, c, static_cast<std::size_t>(last - from + 1));
        return found == nullptr ? -1 : static_cast<int>(static_cast<const char*>(found) - text);
    }
    const char lower = AsciiToLower(c);
    const char upper = AsciiToUpper(c);
    for (int p = from; p <= last; ++p) {
        if (text[p] == lower || text[p] == upper) {
            return p;
        }
    }
    return -1;
}

// The next occurrence of pattern at or after from in text[0, length), or -1.
int FindOccurrence(const char* text, int length, int from, const char* pattern, int patternLength,
                   int caseSensitive) {
    const int last = length - patternLength;
    for (int p = from; p <= last; ++p) {
        p = FindFirstByte(text, p, last, pattern[0], caseSensitive);
        if (p < 0) {
            return -1;
        }
        if (MatchesAt(text + p + 1, pattern + 1, patternLength - 1, caseSensitive)) {
            return p;
        }
    }
    return -1;
}

bool LimitReached(int done, int maxCount) {
    return maxCount > 0 && done >= maxCount;
}

} // namespace

int String::Replace(int start, const char* pattern, const char* replacement, int maxCount,
                    int caseSensitive, const char* fillChar, int* counter) {
    if (start < 0 || start > length_ || pattern == nullptr || *pattern == '\0' ||
        (replacement == nullptr && fillChar == nullptr)) {
        return 0;
    }
    if (length_ == 0) {
        return 1;
    }
    if (IsInsideBuffer(pattern) || IsInsideBuffer(replacement)) {
        // Pattern or replacement taken from this very text: work on copies,
        // since replacing moves the text.
        String ownPattern(pattern);
        String ownReplacement(replacement);
        return Replace(start, ownPattern.buffer_, replacement ? ownReplacement.buffer_ : nullptr,
                       maxCount, caseSensitive, fillChar, counter);
    }
    int patternLength = TextLength(pattern);
    int replacementLength = TextLength(replacement);
    int done = 0;
    if (replacement != nullptr && length_ > RebuildReplaceFrom &&
        replacementLength != patternLength && maxCount != 1) {
        // Resizing a long text at several places: build the result once
        // instead of moving the rest of the text after every match (one
        // match moves it once, which costs less than copying it all).
        String result;
        result.AssignBytes(buffer_, start);
        int p = start;
        while (!LimitReached(done, maxCount)) {
            int match = FindOccurrence(buffer_, length_, p, pattern, patternLength, caseSensitive);
            if (match < 0) {
                break;
            }
            result.Splice(result.length_, 0, buffer_ + p, match - p);
            result.Append(replacement);
            p = match + patternLength;
            ++done;
            if (counter != nullptr) {
                ++*counter;
            }
        }
        result.Splice(result.length_, 0, buffer_ + p, length_ - p);
        TakeRebuilt(result);
    } else {
        int p = start;
        while (!LimitReached(done, maxCount)) {
            int match = FindOccurrence(buffer_, length_, p, pattern, patternLength, caseSensitive);
            if (match < 0) {
                break;
            }
            if (replacement == nullptr) {
                std::memset(buffer_ + match, *fillChar, static_cast<std::size_t>(patternLength));
                p = match + patternLength;
            } else {
                Splice(match, patternLength, replacement, replacementLength);
                p = match + replacementLength;
            }
            ++done;
            if (counter != nullptr) {
                ++*counter;
            }
        }
    }
    return maxCount > 0 && done < maxCount ? 0 : 1;
}

int String::ReplaceAll(const char* pattern, const char* replacement, int maxCount,
                       int caseSensitive) {
    return Replace(0, pattern, replacement, maxCount, caseSensitive, nullptr, nullptr);
}

int String::ReplaceAllCounted(const char* pattern, const char* replacement, int maxCount,
                              int caseSensitive, int* counter) {
    return Replace(0, pattern, replacement, maxCount, caseSensitive, nullptr, counter);
}

int String::ReplaceChar(int start, char a, char b, int maxCount) {
    if (start < 0 || start > length_) {
        return 0;
    }
    if (length_ == 0) {
        return 1;
    }
    mayHoldNul_ = mayHoldNul_ || b == '\0';
    int done = 0;
    char* const end = buffer_ + length_;
    for (char* p = buffer_ + start; p < end && !LimitReached(done, maxCount); ++p) {
        p = static_cast<char*>(std::memchr(p, a, static_cast<std::size_t>(end - p)));
        if (p == nullptr) {
            break;
        }
        *p = b;
        ++done;
    }
    return maxCount > 0 && done < maxCount ? 0 : 1;
}

namespace {

// Trims the characters for which inSet holds from both ends of a buffer of
// length characters, or from its end only; the trailing scan never looks at
// the first character.
template <class InSet> void TrimBuffer(char* buffer, int& length, int trailingOnly, InSet inSet) {
    int first = 0;
    if (!trailingOnly) {
        while (first < length && inSet(buffer[first])) {
            ++first;
        }
    }
    int last = length - 1;
    while (last > 0 && inSet(buffer[last])) {
        --last;
    }
    int kept = first > last ? 0 : last - first + 1;
    if (first > 0) {
        std::memmove(buffer, buffer + first, static_cast<std::size_t>(kept));
    }
    length = kept;
    buffer[length] = '\0';
}

} // namespace

int String::Trim(int trailingOnly, const char* set) {
    if (length_ == 0) {
        return 1;
    }
    const char* trimSet = set == nullptr || *set == '\0' ? " " : set;
    if (trimSet[0] == ' ' && trimSet[1] == '\0') {
        // The usual set: a blank, which stands for a tab too.
        TrimBuffer(buffer_, length_, trailingOnly, [](char c) { return IsBlankOrTab(c); });
    } else {
        TrimBuffer(buffer_, length_, trailingOnly,
                   [trimSet](char c) { return IsInTrimSet(c, trimSet); });
    }
    return 1;
}

int String::Truncate(int position) {
    if (position < 0) {
        return 0;
    }
    if (position < length_) {
        length_ = position;
        EndText();
    }
    return 1;
}

int String::KeepSubstring(int start, int count) {
    if (start < 0 || start > length_) {
        return 0;
    }
    if (count < 0) {
        count = 0;
    }
    if (count > length_ - start) {
        count = length_ - start;
    }
    std::memmove(buffer_, buffer_ + start, static_cast<std::size_t>(count));
    length_ = count;
    EndText();
    return 1;
}

int String::KeepFrom(int position) {
    return KeepSubstring(position, length_ - position);
}

int String::CollapseBlanks() {
    int kept = 0;
    for (int i = 0; i < length_; ++i) {
        if (IsBlankOrTab(buffer_[i]) && i > 0 && IsBlankOrTab(buffer_[i - 1])) {
            continue;
        }
        buffer_[kept++] = buffer_[i];
    }
    length_ = kept;
    EndText();
    return 1;
}

int String::RemoveCharClass(int charClass) {
    int kept = 0;
    for (int i = 0; i < length_ && buffer_[i] != '\0'; ++i) {
        if (!IsInCharClass(buffer_[i], charClass)) {
            buffer_[kept++] = buffer_[i];
        }
    }
    length_ = kept;
    EndText();
    return 1;
}

int String::BlankNuls() {
    int found = 0;
    if (mayHoldNul_) {
        char* const end = buffer_ + length_;
        for (char* nul = static_cast<char*>(std::memchr(buffer_, '\0', length_)); nul != nullptr;
             nul =
                 static_cast<char*>(std::memchr(nul, '\0', static_cast<std::size_t>(end - nul)))) {
            *nul = ' ';
            found = 1;
        }
        mayHoldNul_ = false;
    }
    return found;
}

int String::ToLower() {
    for (int i = 0; i < length_; ++i) {
        buffer_[i] = AsciiToLower(buffer_[i]);
    }
    return 1;
}

int String::ToUpper() {
    for (int i = 0; i < length_; ++i) {
        buffer_[i] = AsciiToUpper(buffer_[i]);
    }
    return 1;
}

// ---- Search, comparison and access ----

int String::Find(int start, const char* text, int& position, int caseSensitive,
                 int maxLength) const {
    position = -1;
    if (start < 0 || start > length_ || text == nullptr || *text == '\0' || length_ == 0) {
        return 0;
    }
    int patternLength = TextLength(text);
    int end = length_;
    if (maxLength > 0 && maxLength < length_ - start) {
        end = start + maxLength;
    }
    int match = FindOccurrence(buffer_, end, start, text, patternLength, caseSensitive);
    if (match < 0) {
        return 0;
    }
    position = match;
    return 1;
}

int String::Contains(const char* text) const {
    int position;
    return Find(0, text, position, 0, 0);
}

const char* String::FindNoCase(const char* text) const {
    if (text == nullptr || *text == '\0') {
        return nullptr;
    }
    int match = FindOccurrence(buffer_, length_, 0, text, TextLength(text), 0);
    return match < 0 ? nullptr : buffer_ + match;
}

int String::FindChar(int start, char c, int& position, int caseSensitive) const {
    position = -1;
    if (start < 0 || start > length_ || length_ == 0) {
        return 0;
    }
    // A lower-case letter sought without regard to case also finds its
    // capital; every other character is found as it is.
    const int found = start < length_ ? FindFirstByte(buffer_, start, length_ - 1, c,
                                                      caseSensitive || !IsAsciiLower(c))
                                      : -1;
    if (found < 0) {
        return 0;
    }
    position = found;
    return 1;
}

int String::ContainsLetter(char c) const {
    int position;
    return FindChar(0, c, position, 0);
}

int String::CountChar(char c) const {
    // Sixteen bytes are compared at a time: the counted characters are
    // rare in some texts (markers) and frequent in others (blanks).
#if defined(__SSE2__)
    if (length_ >= kByteBlock) {
        const __m128i sought = _mm_set1_epi8(c);
        return CountMarkedBytes(buffer_, length_,
                                [sought](__m128i bytes) { return _mm_cmpeq_epi8(bytes, sought); });
    }
#endif
    int count = 0;
    for (int i = 0; i < length_; ++i) {
        count += buffer_[i] == c ? 1 : 0;
    }
    return count;
}

int String::StartsWith(const char* text, int caseSensitive) const {
    int textLength = TextLength(text);
    if (textLength == 0 || length_ == 0 || length_ < textLength) {
        return 0;
    }
    return MatchesAt(buffer_, text, textLength, caseSensitive) ? 1 : 0;
}

int String::EndsWith(const char* text, int caseSensitive) const {
    int textLength = TextLength(text);
    if (textLength == 0 || length_ == 0 || length_ < textLength) {
        return 0;
    }
    return MatchesAt(buffer_ + length_ - textLength, text, textLength, caseSensitive) ? 1 : 0;
}

int String::Equals(const char* text, int caseSensitive, int ignoreBlanks) const {
    if (buffer_ == nullptr || text == nullptr) {
        return 0;
    }
    if (!ignoreBlanks) {
        if (TextLength(text) != length_) {
            return 0;
        }
        if (caseSensitive) {
            return std::memcmp(buffer_, text, static_cast<std::size_t>(length_)) == 0 ? 1 : 0;
        }
    }
    int i = 0;
    const char* t = text;
    for (;;) {
        if (ignoreBlanks) {
            while (i < length_ && IsBlankOrTab(buffer_[i])) {
                ++i;
            }
            t = SkipBlanksAndTabs(t);
        }
        bool ownEnd = i >= length_;
        bool textEnd = *t == '\0';
        if (ownEnd || textEnd) {
            return ownEnd && textEnd ? 1 : 0;
        }
        if (!CharsEqual(buffer_[i], *t, caseSensitive)) {
            return 0;
        }
        ++i;
        ++t;
    }
}

int String::Equals(const String& other, int caseSensitive, int ignoreBlanks) const {
    if (other.length_ != length_) {
        return 0;
    }
    if (!caseSensitive || ignoreBlanks || buffer_ == nullptr || other.buffer_ == nullptr) {
        return Equals(other.buffer_, caseSensitive, ignoreBlanks);
    }
    // Both lengths are known: the texts are equal when both end at their
    // lengths and their bytes agree.
    return other.GetLengthBeforeNul() == length_ && GetLengthBeforeNul() == length_ &&
                   std::memcmp(buffer_, other.buffer_, static_cast<std::size_t>(length_)) == 0
               ? 1
               : 0;
}

bool String::operator==(const String& other) const {
    return Equals(other, 0, 0) == 1;
}

const char* String::pGetCharAt(int index) const {
    if (index < 0 || index > length_) {
        return nullptr;
    }
    return buffer_ + index;
}

char* String::pGetCharAt(int index) {
    if (index < 0 || index > length_) {
        return nullptr;
    }
    return buffer_ + index;
}

int CompareTextN(const char* a, const char* b, int n, int caseInsensitive) {
    if (n <= 0) {
        return 0;
    }
    if (a == nullptr) {
        return b == nullptr ? 0 : -1;
    }
    if (b == nullptr) {
        return 1;
    }
    for (int i = 0; i < n; ++i) {
        if (a[i] == '\0' || b[i] == '\0') {
            if (a[i] == b[i]) {
                return 0;
            }
            return a[i] == '\0' ? -1 : 1;
        }
        if (a[i] == b[i] || (caseInsensitive && AsciiToUpper(a[i]) == AsciiToUpper(b[i]))) {
            continue;
        }
        return SignedCharValue(a[i]) < SignedCharValue(b[i]) ? -1 : 1;
    }
    return 0;
}

int IsAsciiDigit(int c) {
    return c >= '0' && c <= '9' ? 1 : 0;
}

// ---- Fields ----

int String::GetFieldFrom(const char* from, int n, char delimiter, String& out, int& offset) const {
    offset = 0;
    // One comparison tells a pointer before the text, past it or NULL.
    const std::uintptr_t index =
        reinterpret_cast<std::uintptr_t>(from) - reinterpret_cast<std::uintptr_t>(buffer_);
    if (n < 1 || index >= static_cast<std::uintptr_t>(length_)) {
        out.Clear();
        return 0;
    }
    // Past n - 1 delimiters (a run of blanks and tabs counting as one in
    // blank mode); the field must start before the terminator.
    const char* p = from;
    for (int passed = 1; *p != '\0' && passed < n; ++passed) {
        p = FindDelimiter(p, delimiter);
        if (*p == '\0') {
            break;
        }
        if (delimiter == ' ') {
            p = SkipBlanksAndTabs(p);
        } else {
            ++p;
        }
    }
    if (*p == '\0') {
        out.Clear();
        return 0;
    }
    const char* end = FindFieldEnd(p, delimiter);
    offset = static_cast<int>(p - from);
    // A field ends at the terminator at the latest: it holds no NUL.
    if (out.AssignBytes(p, static_cast<int>(end - p))) {
        out.mayHoldNul_ = false;
    }
    return 1;
}

int String::GetField(int n, char delimiter, String& out) const {
    int offset;
    return GetFieldFrom(buffer_, n, delimiter, out, offset);
}

int String::GetFieldAndOffset(int n, char delimiter, String& out, int& offset) const {
    return GetFieldFrom(buffer_, n, delimiter, out, offset);
}

int String::NextToken(int* position, char delimiter, String& out) const {
    if (position == nullptr || *position < 0 || *position >= length_) {
        out.Clear();
        return 0;
    }
    int offset;
    int result = GetFieldFrom(buffer_ + *position, 1, delimiter, out, offset);
    if (result) {
        *position += out.length_ + 1;
    }
    if (*position > length_) {
        *position = length_;
    }
    return result;
}

// ---- Text tests ----

int String::HasNoLetters() const {
    for (const char* p = buffer_; *p != '\0'; ++p) {
        if (IsAsciiLetter(*p)) {
            return 0;
        }
    }
    return 1;
}

int String::HasNoLettersOrDigits() const {
    for (const char* p = buffer_; *p != '\0'; ++p) {
        if (IsAsciiLetter(*p) || IsDecimalDigit(*p)) {
            return 0;
        }
    }
    return 1;
}

int String::HasNoLowerCase() const {
    for (const char* p = buffer_; *p != '\0'; ++p) {
        if (IsAsciiLower(*p)) {
            return 0;
        }
    }
    return 1;
}

int String::HasNoneOf(const char* set) const {
    if (set == nullptr) {
        return 1;
    }
    for (const char* p = buffer_; *p != '\0'; ++p) {
        if (std::strchr(set, *p) != nullptr) {
            return 0;
        }
    }
    return 1;
}

} // namespace vpg
