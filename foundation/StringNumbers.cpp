// Numbers of String: the numbering styles written and read, and real numbers.
// Everything here is independent of the process locale.

#include "foundation/Ascii.h"
#include "foundation/String.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>

namespace vpg {

namespace {

constexpr int LettersPerPosition = 26;

// Digits count from 1: 1 gives a and 26 gives z. 0 has no letter, so the caller leaves it out.
char LetterOf(int digit, bool upper) {
    char letter = static_cast<char>('a' + digit - 1);
    return upper ? AsciiToUpper(letter) : letter;
}

// Bijective base 26 with at most three letters: 1 = a, 26 = z, 27 = aa.
void AppendLetters(String& text, int value, bool upper) {
    // Plain base 26 digits come first; 702 splits into 1, 1, 0. Three letters reach as far as
    // 18278, which is zzz.
    int high = value / (LettersPerPosition * LettersPerPosition);
    int middle = (value % (LettersPerPosition * LettersPerPosition)) / LettersPerPosition;
    int low = value % LettersPerPosition;
    // Bijective digits have no zero, so an empty low position borrows 26 from the middle while a
    // higher position is left: 52 turns from 2, 0 into 1, 26 (az). Values of 0 or less have
    // nothing to borrow from and skip both loops.
    while (low <= 0 && !(middle <= 0 && high <= 0)) {
        --middle;
        low += LettersPerPosition;
    }
    // Must follow the low loop, which can leave middle at 0 or -1. 702 goes from 1, 0, 26 to 0,
    // 26, 26 (zz), and 676 from 1, -1, 26 to 0, 25, 26 (yz).
    while (middle <= 0 && high > 0) {
        middle += LettersPerPosition;
        --high;
    }
    for (int digit : {high, middle, low}) {
        if (digit > 0) {
            text.AppendChar(LetterOf(digit, upper));
        }
    }
}

// Each table is indexed by one decimal digit; entry 0 is empty so that a zero digit adds nothing.
const char* const RomanThousands[] = {"", "m", "mm", "mmm"};
const char* const RomanHundreds[] = {"", "c", "cc", "ccc", "cd", "d", "dc", "dcc", "dccc", "cm"};
const char* const RomanTens[] = {"", "x", "xx", "xxx", "xl", "l", "lx", "lxx", "lxxx", "xc"};
const char* const RomanUnits[] = {"", "i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix"};

// The numeral is built apart from the target so that ToUpper cannot change text already there.
// 1994 gives m, cm, xc and iv, so mcmxciv. Values of 0 or less append nothing.
void AppendRoman(String& text, int value, bool upper) {
    if (value <= 0) {
        return;
    }
    String numeral;
    int thousands = value / 1000;
    if (thousands <= 3) {
        numeral.Append(RomanThousands[thousands]);
    }
    numeral.Append(RomanHundreds[(value / 100) % 10]);
    numeral.Append(RomanTens[(value / 10) % 10]);
    numeral.Append(RomanUnits[value % 10]);
    if (upper) {
        numeral.ToUpper();
    }
    text.Append(numeral.GetText());
}

void AppendDecimal(String& text, int value) {
    // The longest int, -2147483648, takes 11 characters; one place is held back for the
    // terminating zero, which to_chars does not write.
    char digits[16];
    auto result = std::to_chars(digits, digits + sizeof digits - 1, value);
    *result.ptr = '\0';
    text.Append(digits);
}

// Reads text[first, last] (an optional sign and digits) in the base; fails
// when the value lies outside the range of int.
bool ReadInteger(const char* text, int first, int last, int base, int* value) {
    bool negative = text[first] == '-';
    if (text[first] == '+' || text[first] == '-') {
        ++first;
    }
    std::int64_t magnitude = 0;
    // The negative range of int reaches one further, so -2147483648 is accepted and 2147483648 is
    // not.
    const std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + (negative ? 1 : 0);
    for (int i = first; i <= last; ++i) {
        // ParseDigits has already checked that these are digits of the base. Testing the limit
        // after each one keeps the next multiplication within 64 bits.
        magnitude = magnitude * base + (text[i] - '0');
        if (magnitude > limit) {
            return false;
        }
    }
    *value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

// The decimal and octal styles: a signed number among characters that are
// not letters.
bool ParseDigits(const char* text, int length, int base, int* value) {
    // Blanks and punctuation before the number are skipped, but a letter there fails: in "(-12)."
    // the number starts at the minus sign.
    int first = -1;
    for (int i = 0; i < length && first < 0; ++i) {
        if (IsDecimalDigit(text[i]) || text[i] == '+' || text[i] == '-') {
            first = i;
        } else if (IsAsciiLetter(text[i])) {
            return false;
        }
    }
    int last = -1;
    // Searches backwards, no further than first. A lone sign finds no digit, leaves last at -1 and
    // fails.
    for (int i = length - 1; i >= first && first >= 0 && last < 0; --i) {
        if (IsDecimalDigit(text[i])) {
            last = i;
        } else if (IsAsciiLetter(text[i])) {
            return false;
        }
    }
    if (last < 0) {
        return false;
    }
    for (int i = first; i <= last; ++i) {
        // A sign counts in first place only, so 12-3 fails; 18 fails in base 8 because of its 8.
        bool sign = i == first && (text[i] == '+' || text[i] == '-');
        if (!sign && (!IsDecimalDigit(text[i]) || text[i] - '0' >= base)) {
            return false;
        }
    }
    return ReadInteger(text, first, last, base, value);
}

// Takes the first ASCII letter wherever it stands and reads no further, so "(c)" gives 3 and the
// result lies in 1..26.
bool ParseLetter(const char* text, int length, int* value) {
    for (int i = 0; i < length; ++i) {
        if (IsAsciiLetter(text[i])) {
            *value = AsciiToLower(text[i]) - 'a' + 1;
            return true;
        }
    }
    return false;
}

struct RomanGroup {
    const char* lower;
    const char* upper;
    int value;
};

// Searched in this order; each group found counts once.
const RomanGroup RomanGroups[] = {
    {"xl", "XL", 40}, {"ix", "IX", 9}, {"iv", "IV", 4}, {"iii", "III", 3},
    {"ii", "II", 2},  {"i", "I", 1},   {"v", "V", 5},   {"xxx", "XXX", 30},
    {"xx", "XX", 20}, {"x", "X", 10},  {"l", "L", 50},
};

void RemoveFirstExact(String& text, const char* group) {
    int position;
    if (text.Find(0, group, position, 1, 0)) {
        text.ReplaceRange(position, static_cast<int>(std::strlen(group)), "");
    }
}

// Adds the groups found and removes each one, so that its letters are not counted again. In xiv,
// iv adds 4 and leaves x, which adds 10. Were i and v searched before iv, the same text would give
// 16. A text without any group gives 0.
int ParseRoman(const char* text) {
    String work(text);
    int value = 0;
    for (const RomanGroup& group : RomanGroups) {
        if (work.Contains(group.lower)) {
            value += group.value;
            RemoveFirstExact(work, group.lower);
            RemoveFirstExact(work, group.upper);
        }
    }
    return value;
}

bool IsRealStart(char c) {
    return IsDecimalDigit(c) || c == '+' || c == '-' || c == '.';
}

// Values below this magnitude are written by WriteSmallReal.
constexpr double SmallRealLimit = 1e9;

// The value in thousandths, rounded to nearest with ties to even as
// std::to_chars rounds: |value| is m * 2^-shift exactly, so 1000 * m (below
// 2^63) divided by 2^shift gives the quotient and the exact remainder.
std::uint64_t RoundedThousandths(double value) {
    constexpr int MantissaBits = 52;
    constexpr int ExponentBias = 1023;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> MantissaBits) & 0x7ff);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << MantissaBits) - 1);
    // Subnormal values lack the implied leading bit and use the exponent of the smallest normal
    // values, hence a shift of 1074.
    int shift = MantissaBits + ExponentBias - 1;
    if (biased != 0) {
        mantissa |= std::uint64_t{1} << MantissaBits;
        shift = MantissaBits + ExponentBias - biased;
    }
    const std::uint64_t scaled = mantissa * 1000;
    // The scaled value is below 2^63, so this shift leaves less than one half; shifting a 64-bit
    // integer that far would also be undefined.
    if (shift >= 64) {
        return 0; // below a half thousandth
    }
    const std::uint64_t quotient = scaled >> shift;
    const std::uint64_t remainder = scaled & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    // A tie goes to the even neighbour: 0.0625 is 62.5 thousandths and gives 62, while 0.1875 is
    // 187.5 and gives 188.
    const bool up = remainder > half || (remainder == half && (quotient & 1) != 0);
    return quotient + (up ? 1 : 0);
}

// Writes a finite value below SmallRealLimit with three decimals, exactly as
// std::to_chars does, without its general arbitrary-precision path.
// Returns the end of the text written.
char* WriteSmallReal(char* out, double value) {
    // The sign bit, unlike a comparison with 0, also keeps the minus of negative zero.
    if (std::signbit(value)) {
        *out++ = '-';
    }
    const std::uint64_t thousandths = RoundedThousandths(value);
    out = std::to_chars(out, out + 16, thousandths / 1000).ptr;
    // The fraction needs its leading zeros: 2.0625 rounds to 2062 thousandths, split into 2 and
    // 62, and is written as 2.062.
    const int decimals = static_cast<int>(thousandths % 1000);
    *out++ = '.';
    *out++ = static_cast<char>('0' + decimals / 100);
    *out++ = static_cast<char>('0' + decimals / 10 % 10);
    *out++ = static_cast<char>('0' + decimals % 10);
    return out;
}

} // namespace

String::String(int value) : String() {
    AppendNumber('1', value, 0);
}

String& String::operator+=(int value) {
    AppendNumber('1', value, 0);
    return *this;
}

int String::AppendNumber(char style, int value, int trailingBlank) {
    switch (style) {
    case 'a':
    case 'A':
        AppendLetters(*this, value, style == 'A');
        break;
    case 'i':
    case 'I':
        AppendRoman(*this, value, style == 'I');
        break;
    default:
        AppendDecimal(*this, value);
        break;
    }
    if (trailingBlank) {
        AppendChar(' ');
    }
    return 1;
}

// On failure, which includes an unknown style, the result is 0 and *value is -1. The Roman styles
// report success for any text.
int String::ParseNumber(char style, int* value) const {
    if (value == nullptr) {
        return 0;
    }
    *value = -1;
    int parsed = -1;
    bool ok = false;
    switch (style) {
    case '1':
        ok = ParseDigits(buffer_, length_, 10, &parsed);
        break;
    case 'O':
        ok = ParseDigits(buffer_, length_, 8, &parsed);
        break;
    case 'a':
    case 'A':
        ok = ParseLetter(buffer_, length_, &parsed);
        break;
    case 'i':
    case 'I':
        parsed = ParseRoman(buffer_);
        ok = true;
        break;
    default:
        break;
    }
    if (!ok) {
        return 0;
    }
    *value = parsed;
    return 1;
}

// Blanks and punctuation around the number are skipped, but a letter anywhere from the start of
// the text to its end fails, so 1e5 and 12px are refused. On failure *value is -1, unless the
// pointer is null.
int String::ParseReal(double* value) const {
    if (value == nullptr) {
        return 0;
    }
    *value = -1;
    int first = -1;
    for (int i = 0; i < length_ && first < 0; ++i) {
        if (IsRealStart(buffer_[i])) {
            first = i;
        } else if (IsAsciiLetter(buffer_[i])) {
            return 0;
        }
    }
    int last = -1;
    for (int i = length_ - 1; i >= first && first >= 0 && last < 0; --i) {
        if (IsDecimalDigit(buffer_[i]) || buffer_[i] == '.') {
            last = i;
        } else if (IsAsciiLetter(buffer_[i])) {
            return 0;
        }
    }
    if (last < 0) {
        return 0;
    }
    int points = 0;
    int digits = 0;
    for (int i = first; i <= last; ++i) {
        char c = buffer_[i];
        if (IsDecimalDigit(c)) {
            ++digits;
        } else if (c == '.') {
            ++points;
        } else if (i != first) {
            return 0;
        }
    }
    // Refuses a lone point or sign as well as 1.2.3.
    if (points > 1 || digits == 0) {
        return 0;
    }
    bool negative = buffer_[first] == '-';
    // The sign is applied by hand, since from_chars does not accept a plus.
    if (buffer_[first] == '+' || buffer_[first] == '-') {
        ++first;
    }
    double parsed = 0;
    auto result =
        std::from_chars(buffer_ + first, buffer_ + last + 1, parsed, std::chars_format::fixed);
    // The whole range must be consumed; a value too large for double also fails here.
    if (result.ec != std::errc() || result.ptr != buffer_ + last + 1) {
        return 0;
    }
    *value = negative ? -parsed : parsed;
    return 1;
}

int String::AppendReal(double value, int trailingBlank) {
    // Room for the widest value with three decimals (about 310 digits).
    char formatted[400];
    // NaN and the infinities fail this comparison, so WriteSmallReal receives finite values only.
    if (std::fabs(value) < SmallRealLimit) {
        // WriteSmallReal sets no terminating zero, so the length is passed along.
        AppendBytes(formatted, static_cast<int>(WriteSmallReal(formatted, value) - formatted));
    } else {
        auto result = std::to_chars(formatted, formatted + sizeof formatted - 1, value,
                                    std::chars_format::fixed, 3);
        if (result.ec == std::errc()) {
            *result.ptr = '\0';
            Append(formatted);
        }
    }
    if (trailingBlank) {
        AppendChar(' ');
    }
    return 1;
}

} // namespace vpg
