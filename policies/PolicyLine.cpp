#include "policies/PolicyLine.h"

#include "foundation/Ascii.h"
#include "foundation/MessageSink.h"

#include <cstring>

namespace vpg {
namespace {

// Names and values lose blanks, tabs and a carriage return left by a line
// that ended in CR LF.
constexpr const char* kTrimSet = " \r";

// The text before the first ':' of text (all of it without one), trimmed.
void NamePartOf(const String& text, String& out) {
    int colon = -1;
    if (text.FindChar(0, ':', colon, 1)) {
        out.AssignSubstring(text.GetText(), 0, colon);
    } else {
        out = text;
    }
    out.Trim(0, kTrimSet);
}

int IsAnyOf(const String& value, const char* first, const char* second) {
    return value.Equals(first, 0, 0) || value.Equals(second, 0, 0);
}

} // namespace

PolicyLine::PolicyLine(MessageSink* sink) : sink(sink) {
    Reset();
}

void PolicyLine::Reset() {
    lineText.Clear();
    valueText.Clear();
    alternativeName.Clear();
    reportRepeats = 0;
    noneFlag = 0;
    yesFlag = 0;
    noFlag = 0;
    matched = 0;
    category = 0;
    changed = 1;
}

void PolicyLine::SetText(const String& text) {
    lineText = text;
    int length = lineText.GetLength();
    while (length > 0 && lineText.GetText()[length - 1] == '\r') {
        --length;
    }
    lineText.Truncate(length);
    int colon = -1;
    if (lineText.FindChar(0, ':', colon, 1)) {
        valueText.AssignSubstring(lineText.GetText(), colon + 1, -1);
        valueText.Trim(0, kTrimSet);
    } else {
        valueText.Clear();
    }
    noneFlag = IsAnyOf(valueText, "(none)", "none");
    yesFlag = IsAnyOf(valueText, "Yes", "true");
    noFlag = IsAnyOf(valueText, "no", "false");
}

void PolicyLine::GetNamePart(String& out) const {
    NamePartOf(lineText, out);
}

void PolicyLine::Report(const String& text, int level) const {
    if (sink != nullptr) {
        sink->SetText(text.GetText());
        sink->ReportText(level);
    }
}

namespace {

// A run of characters of a text, without a copy.
struct TextSpan {
    const char* begin;
    int length;
};

bool IsTrimmed(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The text up to end without the blanks, tabs and carriage returns at
// either end.
TextSpan TrimmedSpan(const char* begin, const char* end) {
    while (begin < end && IsTrimmed(*begin)) {
        ++begin;
    }
    while (end > begin && IsTrimmed(end[-1])) {
        --end;
    }
    return {begin, static_cast<int>(end - begin)};
}

// What NamePartOf gives, as a span of the text.
TextSpan NameSpanOf(const char* text) {
    const char* colon = std::strchr(text, ':');
    return TrimmedSpan(text, colon != nullptr ? colon : text + std::strlen(text));
}

bool SameWithoutCase(TextSpan a, TextSpan b) {
    if (a.length != b.length) {
        return false;
    }
    for (int i = 0; i < a.length; ++i) {
        if (AsciiToLower(a.begin[i]) != AsciiToLower(b.begin[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string_view PolicyNameOf(const char* text, bool toColon) {
    const char* colon = toColon ? std::strchr(text, ':') : nullptr;
    const TextSpan name = TrimmedSpan(text, colon != nullptr ? colon : text + std::strlen(text));
    return std::string_view(name.begin, static_cast<std::size_t>(name.length));
}

// Every line of a policy file is offered to every policy and every keyed
// value: the names are compared where they stand, without copies.
int PolicyLine::NamePartContains(const char* key) const {
    const TextSpan name = NameSpanOf(lineText.GetText());
    const int keyLength = static_cast<int>(std::strlen(key));
    if (keyLength == 0) {
        return 0;
    }
    for (int start = 0; start + keyLength <= name.length; ++start) {
        int matched = 0;
        while (matched < keyLength &&
               AsciiToLower(name.begin[start + matched]) == AsciiToLower(key[matched])) {
            ++matched;
        }
        if (matched == keyLength) {
            return 1;
        }
    }
    return 0;
}

int IsLineForPolicy(const PolicyLine& line, const char* name) {
    const char* text = line.lineText.GetText();
    // Most of the policies a line is offered to differ from it in their
    // first letter already.
    const bool mayBeName = FirstNameCharacter(text, true) == FirstNameCharacter(name, false);
    if (!mayBeName && line.alternativeName.GetLength() == 0) {
        return 0;
    }
    const TextSpan namePart = NameSpanOf(text);
    if (mayBeName && SameWithoutCase(namePart, TrimmedSpan(name, name + std::strlen(name)))) {
        return 1;
    }
    if (line.alternativeName.GetLength() == 0) {
        return 0;
    }
    return SameWithoutCase(namePart, NameSpanOf(line.alternativeName.GetText()));
}

} // namespace vpg
