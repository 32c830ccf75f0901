/*
 * Judges by simple signs whether a line reads as program source. LooksLikeCode trims the text,
 * using the scratch line's workTrimmed when a copy is needed, and hands it to
 * TrimmedLooksLikeCode, which tries the line's ending, its first and last words, a leading '#' and
 * typical operators, and stops at the first sign found. Strict mode widens the list of statement
 * starts and adds a last group of weaker signs. The tests rely on a non-empty text, which the
 * early return for an empty one ensures.
 */
#include "engine/lines/LooksLikeCode.h"

#include "engine/lines/SourceLine.h"
#include "foundation/Ascii.h"

#include <cstring>
#include <initializer_list>

namespace vpg {

namespace {

// Search distances from the start of the text.
constexpr int kCaseLabelReach = 50;
constexpr int kOperatorReach = 80;

bool Has(const String& text, const char* what) {
    return text.Contains(what) != 0;
}

bool HasExactly(const String& text, const char* what) {
    int position = -1;
    return text.Find(0, what, position, 1, 0) != 0;
}

// On success position holds where the match starts, which OperatorsLikeCode uses to look at the
// character before it.
bool HasWithin(const String& text, const char* what, int reach, int& position) {
    return text.Find(0, what, position, 0, reach) != 0;
}

bool BeginsWithOneOf(const String& text, std::initializer_list<const char*> starts) {
    for (const char* s : starts) {
        if (text.StartsWith(s, 0)) {
            return true;
        }
    }
    return false;
}

// A final ';' that closes an entity such as "&lt;" or "&amp;".
bool ClosesEntity(const String& text) {
    const int n = text.GetLength();
    const char* p = text.GetText();
    return (n > 3 && p[n - 4] == '&') || (n > 4 && p[n - 5] == '&');
}

// Called for a text whose last character is ';', so the tests look at what stands before it:
// "f(x);" and "i++;" pass by their ending, "a = b;" by its '='. A sentence that merely ends in a
// semicolon needs one of the listed starts to pass.
bool IsStatementEnd(const String& text, int strict) {
    if (ClosesEntity(text)) {
        return false;
    }
    const int n = text.GetLength();
    const char* p = text.GetText();
    if ((n > 1 && p[n - 2] == ')') || (n > 2 && p[n - 3] == '+' && p[n - 2] == '+') ||
        text.ContainsChar('=')) {
        return true;
    }
    if (BeginsWithOneOf(text, {"int ", "char ", "static ", "extern ", "struct ", "this->", "void ",
                               "long ", "delete ", "this.", "return"})) {
        return true;
    }
    return strict && BeginsWithOneOf(text, {"class ", "switch ", "break"});
}

bool EndsLikeCode(const String& text, char last, int strict) {
    if (last == '{' || last == '}') {
        return true;
    }
    if (last == ';') {
        return IsStatementEnd(text, strict);
    }
    int position = -1;
    // "case 3:" counts, while a colon with no "case " near the start does not.
    return last == ':' && HasWithin(text, "case ", kCaseLabelReach, position);
}

// A word of a text, as its first character and its length.
struct Word {
    // Points into the text and is not zero-terminated there, so length alone marks where the word
    // ends.
    const char* text;
    int length;

    // The word equals keyword, whatever the case of its letters.
    bool Is(const char* keyword) const {
        // Equal lengths are required first, otherwise "if" would match the start of "iffy".
        return static_cast<int>(std::strlen(keyword)) == length &&
               CompareTextN(text, keyword, length, 1) == 0;
    }

    bool IsOneOf(std::initializer_list<const char*> keywords) const {
        for (const char* keyword : keywords) {
            if (Is(keyword)) {
                return true;
            }
        }
        return false;
    }
};

bool WordsLikeCode(const String& text, char last) {
    // The text is trimmed: its first word ends at its first blank or tab, its
    // last word follows its last one.
    const char* p = text.GetText();
    const int n = text.GetLength();
    int firstEnd = 0;
    while (firstEnd < n && !IsBlankOrTab(p[firstEnd])) {
        ++firstEnd;
    }
    int start = n;
    while (start > 0 && !IsBlankOrTab(p[start - 1])) {
        --start;
    }
    // In a text of one word, first and final are that same word.
    const Word first{p, firstEnd};
    const Word final{p + start, n - start};
    // The keywords below are at most five characters long, or six for a
    // whole text.
    if (first.length <= 5 &&
        ((first.Is("if") && final.Is("then")) || (first.Is("case") && final.Is("of")) ||
         (first.Is("until") && final.Is("or")))) {
        return true;
    }
    if (final.length == 2 && final.Is("*/") &&
        first.IsOneOf({"else", "begin", "end", "case", "break"})) {
        return true;
    }
    // Takes in a routine heading such as "function Area(r)".
    if (last == ')' && first.IsOneOf({"procedure", "function", "routine"})) {
        return true;
    }
    return n <= 6 && Word{p, n}.IsOneOf({"else", "begin", "end", "break", "repeat"});
}

bool PreprocessorLine(const String& text, char last) {
    if (text.GetText()[0] != '#') {
        return false;
    }
    if (last == '"' || last == '>') {
        return true;
    }
    if (text.GetLength() <= 3) {
        return false;
    }
    // The '>' that closes an include line may already be written as an entity.
    if (text.EndsWith("&gt;", 1)) {
        return true;
    }
    // The words are looked for anywhere in the line, so "#  define X 1" passes too. "undef",
    // "endif" and "else" carry no trailing blank because they may end the line.
    for (const char* word :
         {"ifdef ", "undef", "endif", "else", "ifndef ", "define ", "include "}) {
        if (Has(text, word)) {
            return true;
        }
    }
    return Has(text, "while") && text.ContainsChar('(');
}

bool OperatorsLikeCode(const String& text) {
    if (text.ContainsChar('(') && HasExactly(text, "if (")) {
        return true;
    }
    int position = -1;
    // A text with "===" is refused here, as a longer row of equals signs is not taken for a
    // comparison.
    if (text.ContainsChar('=') && HasWithin(text, "==", kOperatorReach, position) &&
        !Has(text, "===")) {
        return true;
    }
    if (!text.ContainsChar('/')) {
        return false;
    }
    // A "//" straight after ':' is taken for part of a web address. Position 0 is tested first so
    // that nothing before the text is read.
    if (HasWithin(text, "//", kOperatorReach, position) &&
        (position == 0 || text.GetText()[position - 1] != ':')) {
        return true;
    }
    return text.ContainsChar('*') && (Has(text, "/*") || Has(text, "*/"));
}

bool StrictSignsOfCode(const String& text, char last) {
    if (last == '}' || last == ')') {
        return true;
    }
    if (last == ';' && !ClosesEntity(text)) {
        return true;
    }
    if (Has(text, "public ") || Has(text, "private ") || Has(text, "const ")) {
        return true;
    }
    const bool ampersand = text.ContainsChar('&');
    // The text may hold entities, so "->" and "&&" are looked for in their escaped forms.
    if ((ampersand && Has(text, "-&gt;")) || (text.ContainsChar('*') && Has(text, " *")) ||
        (ampersand && Has(text, "&amp;&amp;"))) {
        return true;
    }
    if (text.ContainsChar('=') && (Has(text, "!=") || Has(text, ">=") || Has(text, "<="))) {
        return true;
    }
    return Has(text, "::");
}

// The tests of a text without blanks and tabs at either end.
int TrimmedLooksLikeCode(const String& line, int strict) {
    const char last = line.GetText()[line.GetLength() - 1];
    if (EndsLikeCode(line, last, strict) || WordsLikeCode(line, last) ||
        PreprocessorLine(line, last) || OperatorsLikeCode(line)) {
        return 1;
    }
    return strict && StrictSignsOfCode(line, last) ? 1 : 0;
}

} // namespace

int LooksLikeCode(SourceLine& scratch, const String& text, int strict) {
    // The text up to its first zero byte, without blanks and tabs at either end.
    const char* p = text.GetText();
    int begin = 0;
    int end = static_cast<int>(std::strlen(p));
    TrimBlanksAndTabs(p, begin, end);
    if (begin == end) {
        return 0;
    }
    // A text that is trimmed already is tested as it is.
    const bool trimmed = begin == 0 && end == text.GetLength();
    if (!trimmed) {
        scratch.workTrimmed.AssignBytes(p + begin, end - begin);
    }
    const int code = TrimmedLooksLikeCode(trimmed ? text : scratch.workTrimmed, strict);
    ReleaseLongBuffer(scratch.workTrimmed);
    return code;
}

} // namespace vpg
