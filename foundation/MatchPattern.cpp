#include "foundation/MatchPattern.h"

#include "foundation/Ascii.h"
#include "foundation/MatchState.h"

#include <cstring>

namespace vpg {

namespace {

const char kClassLetters[] = "().1AaZSW*";
const char kEscapable[] = "tn|*?%";

bool IsElementIntroducer(char c) {
    return c == '%' || c == '*' || c == '?' || c == '|';
}

bool IsWildcard(char c) {
    return c == '*' || c == '?';
}

bool IsOneOf(char c, const char* set) {
    return c != '\0' && std::strchr(set, c) != nullptr;
}

} // namespace

void MatchPattern::Set(int type, const char* pattern, const char* replacement, int caseSensitive,
                       MatchCallback callback, void* userData) {
    type_ = type;
    pattern_ = pattern ? pattern : "";
    hasReplacement_ = replacement != nullptr;
    replacement_ = replacement ? replacement : "";
    caseSensitive_ = caseSensitive;
    callback_ = callback;
    userData_ = userData;
    active_ = 1;
    if (caseSensitive_) {
        return;
    }
    for (size_t i = 0; i < pattern_.size(); ++i) {
        if (IsElementIntroducer(pattern_[i])) {
            ++i; // the class letter or escaped character keeps its case
        } else {
            pattern_[i] = AsciiToUpper(pattern_[i]);
        }
    }
}

int MatchPattern::IsInClass(char classLetter, char c) {
    if (classLetter == '*') {
        return 1;
    }
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 128) {
        return 0;
    }
    switch (classLetter) {
    case '(':
        return IsOneOf(c, "(<[{");
    case ')':
        return IsOneOf(c, ")>]}");
    case '.':
        return IsOneOf(c, "!\"&'(),.:;<>[]{}");
    case '1':
        return IsDecimalDigit(c);
    case 'A':
        return IsAsciiUpper(c);
    case 'a':
        return IsAsciiLower(c);
    case 'Z':
        return IsAsciiLetter(c);
    case 'S':
        return c == ' ';
    case 'W':
        return c == ' ' || c == '\t' || c == '\n';
    default:
        return 0;
    }
}

int MatchPattern::MatchesEscape(char escaped, char c) {
    if (escaped == 'n') {
        return c == '\n';
    }
    if (escaped == 't') {
        return c == '\t';
    }
    return c == escaped;
}

char MatchPattern::Fold(char c) const {
    return caseSensitive_ ? c : AsciiToUpper(c);
}

int MatchPattern::MatchStep(int index, const char* text, int leadingWildcardInMatch,
                            MatchState* state) const {
    if (!active_) {
        return 0;
    }
    const char c = text[index];
    const char* p = pattern_.c_str();
    const int oldK = state->position;
    if (c == '\0' || p[oldK] == '\0') {
        state->Reset();
        return 0;
    }
    int k;
    switch (p[oldK]) {
    case '%':
        k = IsInClass(p[oldK + 1], c) ? oldK + 2 : -1;
        break;
    case '|':
        k = MatchesEscape(p[oldK + 1], c) ? oldK + 2 : -1;
        break;
    case '*':
    case '?':
        k = StepWildcard(oldK, index, text, leadingWildcardInMatch, state);
        break;
    default:
        k = StepLiteral(oldK, c, state);
        break;
    }
    if (k < 0) { // the match is abandoned
        state->Reset();
        return 0;
    }
    if (k != oldK) {
        state->count = 0;
        if (oldK == 0 && state->start == -1) {
            state->start = index;
        }
        if (k == 0) {
            state->Reset();
        }
    }
    state->position = k;
    bool lastCharacter = text[index + 1] == '\0';
    if (p[k] == '\0' || (lastCharacter && std::strcmp(p + k, "**") == 0)) {
        state->matched = 1;
        state->end = index;
        return 1;
    }
    return 0;
}

// A literal element at k: the new pattern position, or -1 when the match is
// abandoned. A failure after a run of one repeated literal slides the match
// start, so that "AAB" is found in "AAAB".
int MatchPattern::StepLiteral(int k, char c, MatchState* state) const {
    const char u = Fold(c);
    for (;;) {
        if (pattern_[k] == u) {
            return k + 1;
        }
        if (k < 2 || !IsRunOfOneLiteral(k)) {
            return -1;
        }
        state->start += 1;
        k -= 1;
    }
}

// True when the first k pattern characters are one literal character repeated.
int MatchPattern::IsRunOfOneLiteral(int k) const {
    char first = pattern_[0];
    if (IsElementIntroducer(first)) {
        return 0;
    }
    for (int i = 1; i < k; ++i) {
        if (pattern_[i] != first) {
            return 0;
        }
    }
    return 1;
}

// A "*X" or "?X" element at k: the new pattern position, or -1 when the match
// is abandoned.
int MatchPattern::StepWildcard(int k, int index, const char* text, int leadingWildcardInMatch,
                               MatchState* state) const {
    const char* next = pattern_.c_str() + k + 2;
    if (IsWildcard(next[0])) {
        return k; // adjacent wildcard elements never advance
    }
    int endsAt = WildcardEndsAt(k, index, text, state);
    if (endsAt > 0) {
        return endsAt;
    }
    const char classLetter = pattern_[k + 1];
    const char c = text[index];
    if (IsInClass(classLetter, c)) {
        state->count += 1;
        if (leadingWildcardInMatch && state->start == -1) {
            state->start = index;
        }
        const char following = text[index + 1];
        if (next[0] == '\0' && (following == '\0' || !IsInClass(classLetter, following))) {
            return k + 2;
        }
        return k;
    }
    return FindEarlierAnyRun(k);
}

// The pattern position after the wildcard at k when it ends at the character
// at the index, else 0. A "?" ends only after it has taken a character.
int MatchPattern::WildcardEndsAt(int k, int index, const char* text,
                                 const MatchState* state) const {
    if (pattern_[k] == '?' && state->count < 1) {
        return 0;
    }
    const char* next = pattern_.c_str() + k + 2;
    const char c = text[index];
    switch (next[0]) {
    case '\0':
        return text[index + 1] == '\0' ? k + 2 : 0;
    case '%':
        return IsInClass(next[1], c) ? k + 4 : 0;
    case '|':
        return MatchesEscape(next[1], c) ? k + 4 : 0;
    default:
        return LiteralRunMatches(next, text + index) ? k + 3 : 0;
    }
}

// True when the text begins with the run of literals that starts the pattern
// part (up to the next element introducer or the end).
int MatchPattern::LiteralRunMatches(const char* run, const char* text) const {
    for (; *run != '\0' && !IsElementIntroducer(*run); ++run, ++text) {
        if (*text == '\0' || Fold(*text) != *run) {
            return 0;
        }
    }
    return 1;
}

// The position of the nearest "**" element before the element at k, or -1.
int MatchPattern::FindEarlierAnyRun(int k) const {
    int found = -1;
    for (int i = 0; i < k;) {
        if (IsElementIntroducer(pattern_[i])) {
            if (pattern_[i] == '*' && pattern_[i + 1] == '*') {
                found = i;
            }
            i += 2;
        } else {
            i += 1;
        }
    }
    return found;
}

int ValidatePattern(const char* pattern) {
    if (pattern == nullptr || *pattern == '\0') {
        return -1;
    }
    int length = static_cast<int>(std::strlen(pattern));
    for (int i = 0; i < length; ++i) {
        char c = pattern[i];
        if (c == '|' && !IsOneOf(pattern[i + 1], kEscapable)) {
            return i + 2;
        }
        if ((c == '%' || IsWildcard(c)) && !IsOneOf(pattern[i + 1], kClassLetters)) {
            return i + 2;
        }
        if (IsElementIntroducer(c)) {
            ++i;
        }
    }
    if (length >= 3 && std::strcmp(pattern + length - 2, "**") == 0 &&
        !IsWildcard(pattern[length - 3])) {
        return length - 2;
    }
    return 0;
}

} // namespace vpg
