#include "engine/directives/TagScanning.h"

#include "engine/directives/TagParser.h"
#include "engine/directives/TagSearch.h"
#include "foundation/String.h"
#include "policies/FC.h"

#include <initializer_list>

namespace vpg {

namespace {

bool IsListed(const String& list, const String& name) {
    String key(",");
    key += name;
    key.Append(",");
    return list.Contains(key.GetText()) != 0;
}

// The name of a tag as the tag parser reads it; empty without a context.
void ReadTagName(FC& fc, Context* context, const String& tag, String& name) {
    name.Clear();
    if (context == nullptr) {
        return;
    }
    String arguments;
    String message;
    int level = -1;
    ParseTag(fc, *context, tag, name, arguments, message, level);
}

} // namespace

int ScanLineForTags(FC& fc, Context* context, const char* startDelimiter, const char* endDelimiter,
                    const char* allowed, const char* excluded, const String& line, String& out) {
    out = line;
    if (startDelimiter == nullptr || *startDelimiter == '\0' || endDelimiter == nullptr ||
        *endDelimiter == '\0' || !line.ContainsChar(startDelimiter[0])) {
        return 0;
    }
    if (context == nullptr) {
        context = fc.pGetContext();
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
    int kept = 0;
    int p = 0;
    int start = -1;
    int end = -1;
    String tag;
    String name;
    while (FindNextTag(out, p, startDelimiter, endDelimiter, start, end)) {
        tag.AssignSubstring(out.GetText(), start, end - start);
        ReadTagName(fc, context, tag, name);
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
            p = end;
        } else {
            out.Replace(p, tag.GetText(), "", 0, 0, nullptr, nullptr);
        }
    }
    return kept;
}

int ScanLineForInlineTags(FC& fc, Context* context, const char* allowed, const char* excluded,
                          const String& line, String& out) {
    return ScanLineForTags(fc, context, fc.startTagDelimiter.GetText().GetText(),
                           fc.endTagDelimiter.GetText().GetText(), allowed, excluded, line, out);
}

} // namespace vpg
