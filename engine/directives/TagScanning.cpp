/*
 * Copies a line while leaving out the tags whose names a filter rejects. ScanLineForTags walks the
 * line with FindNextTag, has ParseTag read each tag's name, and asks TagNameFilter whether the tag
 * stays. Text is copied only when a tag is stripped and once more at the end, so kept tags travel
 * with the text around them.
 */
#include "engine/directives/TagScanning.h"

#include "engine/directives/TagParser.h"
#include "engine/directives/TagSearch.h"
#include "foundation/String.h"
#include "policies/FC.h"

#include <initializer_list>

namespace vpg {

namespace {

bool IsListed(const String& list, const String& name) {
    // The commas around the key demand a whole entry, and the filter puts commas around its lists
    // to match. A blank after a comma in the list becomes part of the entry, so "A, B" does not
    // list "B".
    String key(",");
    key += name;
    key.Append(",");
    return list.Contains(key.GetText()) != 0;
}

// Which tags a scan keeps: with neither list none, with an allowed list the
// listed ones, with only an excluded list all but the listed ones. Names of
// angle-bracket tags are compared without their brackets and '/'.
class TagNameFilter {
public:
    TagNameFilter(const char* allowed, const char* excluded, bool angleBrackets)
        : hasAllowed_(allowed != nullptr), hasExcluded_(excluded != nullptr),
          angleBrackets_(angleBrackets) {
        allowed_.Append(allowed);
        allowed_.Append(",");
        excluded_.Append(excluded);
        excluded_.Append(",");
    }

    bool Keeps(String& name) const {
        if (angleBrackets_) {
            // "</" has to go before "<": otherwise "</B>" would become "/B" and miss the entry
            // "B". The caller's name is changed by this.
            for (const char* mark : {"</", "<", ">"}) {
                name.Replace(0, mark, "", 1, 1, nullptr, nullptr);
            }
        }
        // An allowed list decides alone; an excluded list given with it has no effect.
        if (hasAllowed_) {
            return IsListed(allowed_, name);
        }
        return hasExcluded_ && !IsListed(excluded_, name);
    }

private:
    bool hasAllowed_;
    bool hasExcluded_;
    bool angleBrackets_;
    String allowed_ = ",";
    String excluded_ = ",";
};

void AppendPart(String& out, String& part, const String& text, int from, int to) {
    part.AssignBytes(text.GetText() + from, to - from);
    out += part;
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
    // The result is not needed: the parser fills in the name before it tests whether it knows it,
    // so the names of foreign tags arrive here too.
    ParseTag(fc, *context, tag, name, arguments, message, level);
}

} // namespace

int ScanLineForTags(FC& fc, Context* context, const char* startDelimiter, const char* endDelimiter,
                    const char* allowed, const char* excluded, const String& line, String& out) {
    // out is cleared and refilled while line is still being read, so one string in both roles
    // needs a copy of the source.
    if (&out == &line) {
        const String copy(line);
        return ScanLineForTags(fc, context, startDelimiter, endDelimiter, allowed, excluded, copy,
                               out);
    }
    out = line;
    if (startDelimiter == nullptr || *startDelimiter == '\0' || endDelimiter == nullptr ||
        *endDelimiter == '\0' || !line.ContainsChar(startDelimiter[0])) {
        return 0;
    }
    if (context == nullptr) {
        context = fc.pGetContext();
    }
    const TagNameFilter filter(allowed, excluded,
                               startDelimiter[0] == '<' && endDelimiter[0] == '>');
    out.Clear();
    int kept = 0;
    // Everything before this position is already in out or was stripped. With "a<B>b<I>c" and "B"
    // allowed, <B> leaves it at 0; <I> at 5 appends "a<B>b" and moves it to 8; the final copy adds
    // "c", giving "a<B>bc" and the result 1.
    int copied = 0;
    int start = -1;
    int end = -1;
    String tag;
    String name;
    for (int from = 0; FindNextTag(line, from, startDelimiter, endDelimiter, start, end);
         from = end) {
        tag.AssignBytes(line.GetText() + start, end - start);
        ReadTagName(fc, context, tag, name);
        if (filter.Keeps(name)) {
            ++kept;
            continue;
        }
        // tag serves as scratch space here; its own text is no longer needed once the name is
        // read.
        AppendPart(out, tag, line, copied, start);
        copied = end;
    }
    AppendPart(out, tag, line, copied, line.GetLength());
    return kept;
}

int ScanLineForInlineTags(FC& fc, Context* context, const char* allowed, const char* excluded,
                          const String& line, String& out) {
    return ScanLineForTags(fc, context, fc.startTagDelimiter.GetText().GetText(),
                           fc.endTagDelimiter.GetText().GetText(), allowed, excluded, line, out);
}

} // namespace vpg
