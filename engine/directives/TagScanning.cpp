#include "engine/directives/TagScanning.h"

#include "foundation/String.h"
#include "policies/FC.h"

namespace vpg {

namespace {

int TextLength(const char* text) {
    int n = 0;
    while (text != nullptr && text[n] != '\0') {
        ++n;
    }
    return n;
}

// The name of a tag text as the tag parser reads it: the policy set's tag
// delimiters (or the directive prefix) dropped, then the text up to the first blank, ',' or '='
// after its first character. Empty for a nested tag.
void ReadTagName(FC& fc, const String& tagText, String& name) {
    const char* start = fc.startTagDelimiter.GetText().GetText();
    const char* end = fc.endTagDelimiter.GetText().GetText();
    String text(tagText);
    text.CollapseBlanks();
    name.Clear();
    int position = -1;
    if (text.Find(0, start, position, 0, 0)) {
        if (text.Find(1, start, position, 0, 0)) {
            return;
        }
        const int startLength = TextLength(start);
        const int endLength = TextLength(end);
        if (text.GetLength() > startLength + endLength) {
            text.KeepSubstring(startLength, text.GetLength() - startLength - endLength);
        }
    } else if (text.StartsWith(fc.directiveDelimiter.GetText().GetText(), 0)) {
        text.KeepFrom(fc.directiveDelimiter.GetText().GetLength());
    }
    text.Trim(0, " \t");
    int nameEnd = text.GetLength();
    for (char c : {' ', ',', '='}) {
        int found = -1;
        if (text.FindChar(1, c, found, 1) && found < nameEnd) {
            nameEnd = found;
        }
    }
    name.AssignSubstring(text.GetText(), 0, nameEnd);
}

bool IsListed(const String& list, const String& name) {
    String key(",");
    key += name;
    key.Append(",");
    return list.Contains(key.GetText()) != 0;
}

} // namespace

int ScanLineForTags(FC& fc, Context*, const char* startDelimiter, const char* endDelimiter,
                    const char* allowed, const char* excluded, const String& line, String& out) {
    out = line;
    if (startDelimiter == nullptr || *startDelimiter == '\0' || endDelimiter == nullptr ||
        *endDelimiter == '\0' || !line.ContainsChar(startDelimiter[0])) {
        return 0;
    }
    const bool hasAllowed = allowed != nullptr;
    const bool hasExcluded = excluded != nullptr;
    String allowedList(",");
    allowedList.Append(allowed);
    allowedList.Append(",");
    String excludedList(",");
    excludedList.Append(excluded);
    excludedList.Append(",");
    const bool angleBrackets = startDelimiter[0] == '<' && endDelimiter[0] == '>';
    const int endLength = TextLength(endDelimiter);
    int kept = 0;
    int p = 0;
    String tag;
    String name;
    for (;;) {
        int start = -1;
        int end = -1;
        if (!out.Find(p, startDelimiter, start, 0, 0) || !out.Find(p, endDelimiter, end, 0, 0)) {
            return kept;
        }
        if (end < start) {
            p = end + 1;
            continue;
        }
        tag.AssignSubstring(out.GetText(), start, end + endLength - start);
        ReadTagName(fc, tag, name);
        if (angleBrackets) {
            for (const char* mark : {"</", "<", ">"}) {
                name.Replace(0, mark, "", 1, 1, nullptr, nullptr);
            }
        }
        bool keep = false;
        if (hasAllowed) {
            keep = IsListed(allowedList, name);
        } else if (hasExcluded) {
            keep = !IsListed(excludedList, name);
        }
        if (keep) {
            ++kept;
            p = end + endLength;
        } else {
            out.Replace(p, tag.GetText(), "", 0, 0, nullptr, nullptr);
        }
    }
}

int ScanLineForInlineTags(FC& fc, Context* context, const char* allowed, const char* excluded,
                          const String& line, String& out) {
    return ScanLineForTags(fc, context, fc.startTagDelimiter.GetText().GetText(),
                           fc.endTagDelimiter.GetText().GetText(), allowed, excluded, line, out);
}

} // namespace vpg
