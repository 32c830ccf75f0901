#include "engine/lines/LooksLikeCode.h"

#include "engine/lines/SourceLine.h"
#include "foundation/Ascii.h"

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

bool HasWithin(const String& text, const char* what, int reach, int& position) {
    return text.Find(0, what, position, 0, reach) != 0;
}

bool IsOneOf(const String& word, std::initializer_list<const char*> words) {
    for (const char* w : words) {
        if (word.Equals(w, 0, 0)) {
            return true;
        }
    }
    return false;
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
    return last == ':' && HasWithin(text, "case ", kCaseLabelReach, position);
}

bool WordsLikeCode(SourceLine& scratch, const String& text, char last) {
    String& first = scratch.workFirstWord;
    String& final = scratch.workLastWord;
    text.GetField(1, ' ', first);
    // The text is trimmed: its last word follows its last blank or tab.
    int start = text.GetLength();
    while (start > 0 && !IsBlankOrTab(text.GetText()[start - 1])) {
        --start;
    }
    final.AssignSubstring(text.GetText(), start, -1);
    // The words compared below are at most five characters long.
    if (first.GetLength() <= 5 && ((first.Equals("if", 0, 0) && final.Equals("then", 0, 0)) ||
                                   (first.Equals("case", 0, 0) && final.Equals("of", 0, 0)) ||
                                   (first.Equals("until", 0, 0) && final.Equals("or", 0, 0)))) {
        return true;
    }
    if (final.GetLength() == 2 && final.Equals("*/", 0, 0) &&
        IsOneOf(first, {"else", "begin", "end", "case", "break"})) {
        return true;
    }
    if (last == ')' && IsOneOf(first, {"procedure", "function", "routine"})) {
        return true;
    }
    // None of these words is longer than six characters.
    return text.GetLength() <= 6 && IsOneOf(text, {"else", "begin", "end", "break", "repeat"});
}

bool PreprocessorLine(const String& text, char last) {
    if (!text.StartsWith("#", 1)) {
        return false;
    }
    if (last == '"' || last == '>') {
        return true;
    }
    if (text.GetLength() <= 3) {
        return false;
    }
    if (text.EndsWith("&gt;", 1)) {
        return true;
    }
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
    if (text.ContainsChar('=') && HasWithin(text, "==", kOperatorReach, position) &&
        !Has(text, "===")) {
        return true;
    }
    if (!text.ContainsChar('/')) {
        return false;
    }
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
    if ((ampersand && Has(text, "-&gt;")) || (text.ContainsChar('*') && Has(text, " *")) ||
        (ampersand && Has(text, "&amp;&amp;"))) {
        return true;
    }
    if (text.ContainsChar('=') && (Has(text, "!=") || Has(text, ">=") || Has(text, "<="))) {
        return true;
    }
    return Has(text, "::");
}

} // namespace

int LooksLikeCode(SourceLine& scratch, const String& text, int strict) {
    scratch.workTrimmed.Clear();
    scratch.workFirstWord.Clear();
    scratch.workLastWord.Clear();
    scratch.workCurrentWord.Clear();
    String& line = scratch.workTrimmed;
    line = text;
    line.Trim(0, " \t");
    if (line.GetLength() == 0) {
        return 0;
    }
    const char last = line.GetText()[line.GetLength() - 1];
    if (EndsLikeCode(line, last, strict) || WordsLikeCode(scratch, line, last) ||
        PreprocessorLine(line, last) || OperatorsLikeCode(line)) {
        return 1;
    }
    return strict && StrictSignsOfCode(line, last) ? 1 : 0;
}

} // namespace vpg
