#include "engine/directives/TagAttribute.h"

#include "engine/context/Context.h"
#include "foundation/PatternReplacer.h"

#include <cstring>

namespace vpg {
namespace {

// Where FindTextBetween stands in its scan.
struct TextBetweenSearch {
    MatchPattern* startPattern = nullptr;
    int start = -1; // the position after the remembered start match
    int found = 0;
    String* out = nullptr;
};

constexpr char kEndSentinel[] = " \xFF";

// A pattern whose last character is '*' or '%'.
int EndsInWildcard(const char* pattern) {
    std::size_t length = std::strlen(pattern);
    return length > 0 && (pattern[length - 1] == '*' || pattern[length - 1] == '%');
}

// The value with the pattern characters '|', '*', '%' and '?' escaped.
void AppendEscaped(String& pattern, const String& value) {
    for (int i = 0; i < value.GetLength(); ++i) {
        char c = value.GetText()[i];
        if (c == '|' || c == '*' || c == '%' || c == '?') {
            pattern.AppendChar('|');
        }
        pattern.AppendChar(c);
    }
}

// The value of an attribute from the text after its '=': a quoted value
// whole, else the word up to the next blank without a trailing ','. written
// receives the value as the tag text shows it.
void TakeValue(const String& text, String& value, String& written) {
    char first = text.GetLength() > 0 ? text.GetText()[0] : '\0';
    int closing = -1;
    if ((first == '"' || first == '\'') && text.CountChar(first) > 1) {
        text.FindChar(1, first, closing, 1);
        value.AssignSubstring(text.GetText(), 1, closing - 1);
        written.AssignSubstring(text.GetText(), 0, closing + 1);
        return;
    }
    if (first == '"' || first == '\'') {
        int end = -1;
        text.FindChar(0, '>', end, 1);
        written.AssignSubstring(text.GetText(), 0, end < 0 ? -1 : end);
        value.AssignSubstring(written.GetText(), 1, -1);
        return;
    }
    text.GetField(1, ' ', written);
    value = written;
    if (value.EndsWith(",", 1)) {
        value.Truncate(value.GetLength() - 1);
    }
}

// The attribute written with its '=' and value: the value and the pattern
// that cuts it out of the tag text.
int FindValuedAttribute(Context& context, const char* name, const String& tagText, String& value,
                        String& removal) {
    String subject(" ");
    subject += tagText;
    if (subject.EndsWith(">", 1)) {
        subject.Truncate(subject.GetLength() - 1);
    }
    // The sentinel must follow a single blank: the matcher gives up on a run
    // of blanks before it, so a value at the end of a text that ends in
    // blanks would not be found.
    subject.Trim(1, nullptr);
    subject += kEndSentinel;
    String startPattern("?W");
    startPattern += name;
    startPattern += "*W=";
    String text;
    if (!FindTextBetween(context, subject, startPattern.GetText(), kEndSentinel, text)) {
        return 0;
    }
    text.ReplaceChar(0, '\n', ' ', 0);
    text.ReplaceChar(0, '\t', ' ', 0);
    text.Trim(0, nullptr);
    String written;
    TakeValue(text, value, written);
    removal = name;
    removal += "*W=*W";
    AppendEscaped(removal, written);
    return 1;
}

int IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The position of the attribute written without a value: the name as a
// whole word, after white space (or at the start) and before white space, a
// '>' or the end of the text; -1 when there is none.
int FindBareAttribute(const char* name, const String& tagText) {
    const int length = static_cast<int>(std::strlen(name));
    const char* text = tagText.GetText();
    int position = -1;
    for (int start = 0; tagText.Find(start, name, position, 0, 0); start = position + 1) {
        const char after = text[position + length];
        if ((position == 0 || IsWhiteSpace(text[position - 1])) &&
            (after == '\0' || after == '>' || IsWhiteSpace(after))) {
            return position;
        }
    }
    return -1;
}

void RemoveAttribute(Context& context, const String& removal, String& tagText) {
    PatternReplacer& replacer = context.tagWorkArea.replacers[0];
    replacer.SetLocked(0);
    replacer.RemoveAllPatterns();
    if (replacer.AddPattern(MatchReplace, removal.GetText(), "", 0) == nullptr) {
        return;
    }
    if (replacer.Run(tagText.GetText(), nullptr, tagText.GetLength()) > 0) {
        tagText.AssignBytes(replacer.pGetResult(), replacer.GetResultLength());
    }
}

} // namespace

int FindTextCallback(PatternMatcher*, MatchPattern* pattern, MatchState* state,
                     CharBuffer* workText, int* position, void* userData) {
    auto& search = *static_cast<TextBetweenSearch*>(userData);
    if (pattern == search.startPattern) {
        if (search.start < 0) {
            search.start = state->end + 1;
        }
        *position = state->end + (EndsInWildcard(pattern->pGetPattern()) ? 1 : 0);
        return MatchNothingDone;
    }
    if (search.start < 0) {
        return MatchNothingDone;
    }
    if (state->start < search.start) {
        search.start = -1;
        return MatchNothingDone;
    }
    search.out->AssignSubstring(workText->pGetText(), search.start, state->start - search.start);
    search.found = 1;
    return MatchStopScan;
}

int FindTextBetween(Context& context, const String& text, const char* startPattern,
                    const char* endPattern, String& out) {
    PatternReplacer& replacer = context.tagWorkArea.replacers[1];
    replacer.SetLocked(0);
    replacer.RemoveAllPatterns();
    TextBetweenSearch search;
    search.out = &out;
    search.startPattern = replacer.AddCallbackPattern(MatchCallReplacer, startPattern, nullptr, 0,
                                                      FindTextCallback, &search);
    MatchPattern* end = replacer.AddCallbackPattern(MatchCallReplacer, endPattern, nullptr, 0,
                                                    FindTextCallback, &search);
    if (search.startPattern != nullptr && end != nullptr) {
        replacer.Run(text.GetText(), nullptr, text.GetLength());
    }
    if (!search.found) {
        out.Clear();
    }
    return search.found;
}

int GetTagAttribute(Context& context, const char* name, String& tagText, String& out, int remove) {
    out.Clear();
    if (tagText.GetLength() < static_cast<int>(std::strlen(name)) ||
        tagText.FindNoCase(name) == nullptr) {
        return 0;
    }
    String removal;
    if (FindValuedAttribute(context, name, tagText, out, removal)) {
        if (remove) {
            RemoveAttribute(context, removal, tagText);
        }
        return 1;
    }
    const int position = FindBareAttribute(name, tagText);
    if (position < 0) {
        return 0;
    }
    if (remove) {
        tagText.ReplaceRange(position, static_cast<int>(std::strlen(name)), "");
    }
    return 1;
}

} // namespace vpg
