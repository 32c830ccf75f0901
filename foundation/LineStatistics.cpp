#include "foundation/LineStatistics.h"

#include "foundation/ByteBlocks.h"
#include "foundation/String.h"

#include <cstring>

namespace vpg {

namespace {

// The pound sign in the 8-bit code pages of the input.
constexpr char kPoundSign = static_cast<char>(0xA3);

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsOneOf(char c, const char* set) {
    return c != '\0' && std::strchr(set, c) != nullptr;
}

// The classes of every byte, looked up once per character of a line.
constexpr unsigned char kLetterClass = 1;
constexpr unsigned char kDigitClass = 2;
constexpr unsigned char kSeparatorClass = 4;
constexpr unsigned char kUrlPunctuationClass = 8;

bool IsSeparator(char c);
bool IsUrlPunctuation(char c);

struct CharacterClasses {
    unsigned char of[256] = {};

    CharacterClasses() {
        for (int i = 0; i < 256; ++i) {
            const char c = static_cast<char>(i);
            of[i] = static_cast<unsigned char>((IsLetter(c) ? kLetterClass : 0) |
                                               (IsDigit(c) ? kDigitClass : 0) |
                                               (IsSeparator(c) ? kSeparatorClass : 0) |
                                               (IsUrlPunctuation(c) ? kUrlPunctuationClass : 0));
        }
    }
};

const CharacterClasses& Classes() {
    static const CharacterClasses classes;
    return classes;
}

bool IsSeparator(char c) {
    return c == '_' || c == '-' || c == '=' || c == '~' || c == '*';
}

bool IsUrlPunctuation(char c) {
    switch (c) {
    case '<':
    case '>':
    case ':':
    case '/':
    case '?':
    case '&':
    case '.':
        return true;
    default:
        return false;
    }
}

bool IsRuleCharacter(char c) {
    return c == '-' || c == '_' || c == '=';
}

bool IsCurrencySign(char c) {
    return c == '$' || c == kPoundSign;
}

void CountTrimmedLength(const char* line, int length, LineCharacterCounts& counts) {
    int first = 0;
    while (first < length && line[first] == ' ') {
        ++first;
    }
    int last = length - 1;
    while (last >= first && line[last] == ' ') {
        --last;
    }
    counts.trimmedLength = last - first + 1;
}

} // namespace

void CountLineCharacters(const char* line, LineCharacterCounts& counts) {
    counts = LineCharacterCounts();
    if (line == nullptr) {
        return;
    }
    int length = static_cast<int>(std::strlen(line));
    counts.characters = length;
    CountTrimmedLength(line, length, counts);
    // The counts are kept in locals: stores through the reference could
    // alias the line's characters and force every count back to memory.
    const CharacterClasses& classes = Classes();
    int blanks = 0;
    int innerBlanks = 0;
    int separators = 0;
    int urlPunctuation = 0;
    int digits = 0;
    int symbols = 0;
    int letters = 0;
    int transitions = 0;
    int repeatedLetters = 0;
    char before = '\0';
    for (int i = 0; i < length; ++i) {
        const char c = line[i];
        const unsigned char kind = classes.of[static_cast<unsigned char>(c)];
        const bool letterBefore =
            (classes.of[static_cast<unsigned char>(before)] & kLetterClass) != 0;
        if (c == ' ') {
            ++blanks;
            if (i > 0 && before != ' ' && i + 1 < length && line[i + 1] != ' ') {
                ++innerBlanks;
            }
            transitions += letterBefore;
        } else {
            separators += (kind & kSeparatorClass) != 0;
            urlPunctuation += (kind & kUrlPunctuationClass) != 0;
            if (kind & kDigitClass) {
                ++digits;
            } else if (!(kind & kLetterClass)) {
                ++symbols;
            } else {
                ++letters;
                transitions += i > 0 && (before == ' ' || (letterBefore && before != c));
                repeatedLetters += before == c;
            }
        }
        before = c;
    }
    counts.blanks = blanks;
    counts.innerBlanks = innerBlanks;
    counts.separators = separators;
    counts.urlPunctuation = urlPunctuation;
    counts.digits = digits;
    counts.symbols = symbols;
    counts.letters = letters;
    counts.transitions = transitions;
    counts.repeatedLetters = repeatedLetters;
}

namespace {

// The kinds of characters that the symbol test tells apart.
constexpr unsigned char kSymbolKind = 1;
constexpr unsigned char kUrlSymbolKind = 2;
constexpr unsigned char kLetterKind = 4;

struct SymbolKinds {
    unsigned char of[256] = {};

    SymbolKinds() {
        for (int i = 1; i < 256; ++i) {
            const char c = static_cast<char>(i);
            if (IsLetter(c)) {
                of[i] = kLetterKind;
            } else if (c != ' ' && !IsDigit(c)) {
                of[i] = kSymbolKind | (IsUrlPunctuation(c) ? kUrlSymbolKind : 0);
            }
        }
    }
};

const SymbolKinds& Kinds() {
    static const SymbolKinds kinds;
    return kinds;
}

// The trimmed length up to which a line is judged by the scale of short lines.
constexpr int kLongestShortSymbolLine = 19;

// The counts of CountLineCharacters that the symbol test reads, taken
// without the others (the test runs on most lines of every pass), from the
// length characters at line.
void CountSymbolEvidence(const char* line, int length, LineCharacterCounts& counts) {
    const SymbolKinds& kinds = Kinds();
    counts = LineCharacterCounts();
    counts.characters = length;
    CountTrimmedLength(line, length, counts);
    int innerBlanks = 0;
    int urlPunctuation = 0;
    int symbols = 0;
    int repeatedLetters = 0;
    // A blank before the line keeps its first character from counting as an
    // inner blank or a repeated letter.
    char before = ' ';
    for (int i = 0; i < length; before = line[i], ++i) {
        const char c = line[i];
        const unsigned char kind = kinds.of[static_cast<unsigned char>(c)];
        if (kind & kSymbolKind) {
            ++symbols;
            urlPunctuation += (kind & kUrlSymbolKind) != 0;
        } else if (kind & kLetterKind) {
            repeatedLetters += before == c;
        } else if (c == ' ') {
            innerBlanks += before != ' ' && i + 1 < length && line[i + 1] != ' ';
        }
    }
    counts.innerBlanks = innerBlanks;
    counts.urlPunctuation = urlPunctuation;
    counts.symbols = symbols;
    counts.repeatedLetters = repeatedLetters;
}

} // namespace

namespace {

#if defined(__SSE2__)
// 0xFF for each of the sixteen bytes that is a letter, a digit or a blank,
// 0 for the others.
__m128i NonSymbolsOfSixteen(__m128i bytes) {
    const __m128i zero = _mm_setzero_si128();
    // Folding bit 5 maps the capitals onto the small letters and no other
    // byte into them; a byte is within [low, low + span] when its distance
    // from low, saturated at span, is span or less.
    const __m128i fromA =
        _mm_sub_epi8(_mm_or_si128(bytes, _mm_set1_epi8(0x20)), _mm_set1_epi8('a'));
    const __m128i letters = _mm_cmpeq_epi8(_mm_subs_epu8(fromA, _mm_set1_epi8(25)), zero);
    const __m128i from0 = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    const __m128i digits = _mm_cmpeq_epi8(_mm_subs_epu8(from0, _mm_set1_epi8(9)), zero);
    const __m128i blanks = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '));
    return _mm_or_si128(_mm_or_si128(letters, digits), blanks);
}
#endif

// Symbols alone: a line longer than 19 characters (trimmed) is a symbol line
// only when more than a quarter of its trimmed length are symbols, so most
// lines of text are judged by this count before the full one is taken.
int CountSymbols(const char* line, int length) {
#if defined(__SSE2__)
    if (length >= kByteBlock) {
        return length - CountMarkedBytes(line, length, NonSymbolsOfSixteen);
    }
#endif
    const SymbolKinds& kinds = Kinds();
    int symbols = 0;
    for (int i = 0; i < length; ++i) {
        symbols += kinds.of[static_cast<unsigned char>(line[i])] & kSymbolKind;
    }
    return symbols;
}

bool TooFewSymbols(const char* line, int length) {
    LineCharacterCounts counts;
    CountTrimmedLength(line, length, counts);
    const int n = counts.trimmedLength;
    return n > kLongestShortSymbolLine && 4 * CountSymbols(line, length) <= n;
}

// IsSymbolLine of the length characters at line.
int IsSymbolLineOf(const char* line, int length) {
    if (TooFewSymbols(line, length)) {
        return 0;
    }
    LineCharacterCounts counts;
    CountSymbolEvidence(line, length, counts);
    return IsSymbolLineByCounts(counts);
}

} // namespace

int IsSymbolLine(const char* line) {
    return line == nullptr ? 0 : IsSymbolLineOf(line, static_cast<int>(std::strlen(line)));
}

int IsSymbolLine(const String& line) {
    return IsSymbolLineOf(line.GetText(), line.GetLengthBeforeNul());
}

int IsSymbolLineByCounts(const LineCharacterCounts& counts) {
    int s = counts.symbols;
    int n = counts.trimmedLength;
    int a = counts.characters;
    if (4 * counts.urlPunctuation > 3 * s) {
        s -= counts.urlPunctuation;
    }
    int c = s + counts.innerBlanks + counts.repeatedLetters;
    if (n <= 3) {
        return (s > 0 && s == n) || (s >= 2 && c == n);
    }
    if (n <= kLongestShortSymbolLine) {
        return 3 * s >= 2 * n || (3 * s > n && 3 * c >= 2 * n) || (s > 0 && 5 * c >= 4 * n) ||
               c >= n - 1;
    }
    return s > a / 2 || (4 * s > n && 3 * c >= n);
}

int IsUnderlineLine(const char* line) {
    if (line == nullptr || *line == '\0') {
        return 0;
    }
    int ruled = 0;
    char previous = '\0';
    for (const char* p = line; *p != '\0'; ++p) {
        bool atStart = p == line;
        bool accepted;
        if (IsRuleCharacter(*p)) {
            accepted = atStart || previous == *p || previous == ' ';
            ruled = ruled || !atStart;
        } else if (*p == ' ') {
            accepted = atStart || IsRuleCharacter(previous);
        } else {
            accepted = false;
        }
        if (!accepted) {
            return 0;
        }
        previous = *p;
    }
    return ruled;
}

namespace {

// What reading a cell finds out about it.
struct NumberCellScan {
    int read = 0;    // m: characters read
    int support = 0; // p: characters that support a number
    int dots = 0;    // '.' within the number
    int slashes = 0; // '/' within the number
    int colons = 0;  // ':' within the number
    bool leadingCurrency = false;
    bool innerCurrency = false;
};

bool IsStrictRuleSet(int ruleSet) {
    return ruleSet == 1 || ruleSet == 2;
}

bool IsNumberCharacter(char c) {
    return IsDigit(c) || IsOneOf(c, ":/,.-$") || c == kPoundSign;
}

// Reads the cell in three stretches: before the first digit, the number,
// and what follows it.
NumberCellScan ScanNumberCell(int ruleSet, const char* cell) {
    NumberCellScan scan;
    bool strict = IsStrictRuleSet(ruleSet);
    const char* p = cell;
    for (; *p != '\0' && !IsDigit(*p); ++p, ++scan.read) {
        if (IsOneOf(*p, ".*") || (strict && (IsOneOf(*p, " $(-+") || *p == kPoundSign))) {
            ++scan.support;
        }
        scan.leadingCurrency = scan.leadingCurrency || IsCurrencySign(*p);
    }
    for (; *p != '\0' && IsNumberCharacter(*p); ++p, ++scan.read) {
        if (IsDigit(*p) || *p == ',' || *p == '-') {
            ++scan.support;
        } else if (*p == '.') {
            ++scan.dots;
        } else if (*p == '/') {
            ++scan.slashes;
        } else if (*p == ':') {
            ++scan.colons;
        } else {
            scan.innerCurrency = true;
        }
    }
    for (; *p != '\0'; ++p, ++scan.read) {
        if (IsOneOf(*p, "%:.*") || (strict && IsOneOf(*p, " )"))) {
            ++scan.support;
        }
    }
    return scan;
}

// The ratio test: enough of the cell supports the verdict.
bool HasEnoughSupport(int ruleSet, const NumberCellScan& scan) {
    if (scan.read == 0) {
        return false;
    }
    if (IsStrictRuleSet(ruleSet)) {
        return scan.support * 100 >= scan.read * 95;
    }
    return scan.support * 10 >= scan.read * 6;
}

int ClassifyCurrencyCell(bool supported, const NumberCellScan& scan) {
    if (scan.colons > 0) {
        return kOtherCell;
    }
    if (!scan.innerCurrency) {
        return scan.slashes == 0 ? kCurrencyCell : kOtherCell;
    }
    bool nearlyAll = scan.read > 4 && scan.support >= scan.read - 2;
    return (supported || nearlyAll) && scan.slashes == 1 ? kCurrencyWithSlashCell : kOtherCell;
}

int ClassifySlashedCell(bool supported, const NumberCellScan& scan) {
    if (scan.slashes == 2) {
        return kDateCell;
    }
    bool nearlyAll = scan.read > 3 && scan.support >= scan.read - 1;
    return scan.slashes == 1 && (supported || nearlyAll) ? kFractionCell : kOtherCell;
}

} // namespace

int ClassifyNumberCell(int ruleSet, int emptyCode, const char* cell) {
    if (cell == nullptr) {
        cell = "";
    }
    NumberCellScan scan = ScanNumberCell(ruleSet, cell);
    bool supported = HasEnoughSupport(ruleSet, scan);
    if (scan.leadingCurrency || scan.innerCurrency) {
        return ClassifyCurrencyCell(supported, scan);
    }
    if (scan.colons > 0) {
        return scan.slashes == 0 && scan.colons <= 2 ? kTimeCell : kOtherCell;
    }
    if (scan.slashes > 0) {
        return ClassifySlashedCell(supported, scan);
    }
    if (*cell == '\0') {
        return emptyCode;
    }
    if (!supported) {
        return kOtherCell;
    }
    if (scan.dots < 2) {
        return kNumberCell;
    }
    return scan.dots == 3 && scan.read >= 7 && scan.read <= 17 ? kDottedNumberCell : kOtherCell;
}

} // namespace vpg
