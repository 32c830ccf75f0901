/*
 * Splits the text of a tag into its name and a delimited argument list and decides whether the
 * name is known. ParseTag works on a copy with collapsed blanks: it drops the delimiters or
 * prefix, reads the name, and then lets PrepareTagArguments cut that name out again and build the
 * list. The list of known names lives in the context's work area and is filled by the first
 * lookup. Errors of ParseTag go back to the caller as message and level, while a failed list is
 * reported through the policy set.
 */
#include "engine/directives/TagParser.h"

#include "engine/context/Context.h"
#include "engine/directives/KnownTagData.h"
#include "engine/directives/TypesettingVariant.h"
#include "engine/lines/ArgumentList.h"
#include "policies/FC.h"

#include <cstring>

namespace vpg {
namespace {

constexpr int kParseErrorLevel = 10;

void AppendRuns(String& list, const char* const* runs, int count) {
    for (int i = 0; i < count; ++i) {
        list.Append(runs[i]);
    }
}

// The names between '!' that the parser knows, built once per work area.
const String& KnownTags(TagWorkArea& workArea) {
    String& list = workArea.knownTags;
    // An empty list means not built yet. The closing '!' appended below completes the last name,
    // so that it too stands between two marks.
    if (list.GetLength() == 0) {
        AppendRuns(list, kKnownTagRuns, kKnownTagRunCount);
        if (IsTypesettingVariant()) {
            AppendRuns(list, kTypesettingTagRuns, kTypesettingTagRunCount);
        }
        list.Append("!");
    }
    return list;
}

int IsOneOf(const String& name, const char* const* names, int count) {
    for (int i = 0; i < count; ++i) {
        if (name.Equals(names[i], 0, 0)) {
            return 1;
        }
    }
    return 0;
}

int IsKnownTagName(TagWorkArea& workArea, const String& name) {
    // The marks on both sides make the search match whole names only: "!HEAD!" does not occur in
    // "!HEADING!".
    String key("!");
    key += name;
    key.Append("!");
    if (KnownTags(workArea).FindNoCase(key.GetText()) != nullptr) {
        return 1;
    }
    return IsOneOf(name, kExtraTagNames, kExtraTagNameCount) ||
           (IsTypesettingVariant() &&
            IsOneOf(name, kTypesettingExtraTagNames, kTypesettingExtraTagNameCount));
}

// The name ends at the first blank, ',' or '=' after position 0.
int NameLength(const String& text) {
    // The nearest separator wins: in "HEADING 2,Intro" the blank is at 7 and the ',' at 9, so the
    // length is 7. Without a separator the whole text is the name.
    int end = text.GetLength();
    for (char separator : {' ', ',', '='}) {
        int position = -1;
        if (text.FindChar(1, separator, position, 1) && position < end) {
            end = position;
        }
    }
    return end;
}

// Drops the delimiters of an in-line tag or the prefix of a directive. 0 for
// a tag that holds a second start delimiter.
int DropTagFrame(FC& policies, String& text) {
    const String& start = policies.startTagDelimiter.GetText();
    const String& end = policies.endTagDelimiter.GetText();
    int position = -1;
    if (start.GetLength() > 0 && text.Find(0, start.GetText(), position, 0, 0)) {
        // The search from position 1 passes over the tag's own start delimiter, so a hit here is a
        // second one.
        if (text.Find(1, start.GetText(), position, 0, 0)) {
            return 0;
        }
        const int frame = start.GetLength() + end.GetLength();
        // A tag with nothing between its delimiters is left as it is.
        if (text.GetLength() > frame) {
            text.KeepSubstring(start.GetLength(), text.GetLength() - frame);
        }
        return 1;
    }
    const String& prefix = policies.directiveDelimiter.GetText();
    if (prefix.GetLength() > 0 && text.StartsWith(prefix.GetText(), 0)) {
        text.KeepFrom(prefix.GetLength());
    }
    return 1;
}

int IsRawTextTag(const String& name) {
    return name.Equals("HTML", 0, 0) || name.Equals("HTML_COMMENT", 0, 0);
}

// Cuts the first occurrence of part, found without regard to case.
void CutFirst(String& text, const char* part) {
    int position = -1;
    if (text.Find(0, part, position, 0, 0)) {
        text.ReplaceRange(position, static_cast<int>(std::strlen(part)), "");
    }
}

} // namespace

int ParseTag(FC& policies, Context& context, const String& tagText, String& name, String& arguments,
             String& message, int& level) {
    name.Clear();
    arguments.Clear();
    message.Clear();
    level = -1;
    String work(tagText);
    work.CollapseBlanks();
    if (!DropTagFrame(policies, work)) {
        message = "Incomplete tag, or nested tag - \"";
        message += tagText;
        message.Append("\"");
        level = kParseErrorLevel;
        return 0;
    }
    work.Trim(0, nullptr);
    name.AssignSubstring(work.GetText(), 0, NameLength(work));
    const int known = IsKnownTagName(context.tagWorkArea, name);
    if (IsRawTextTag(name)) {
        // The 1 skips the single separator after the name; what follows keeps its commas and
        // quotes, since no list is built from it.
        arguments.AssignSubstring(work.GetText(), name.GetLength() + 1, -1);
    } else {
        arguments = work;
        // This runs for unknown names too, so name and arguments are filled even when the result
        // is 0 because of the name.
        PrepareTagArguments(policies, arguments, name.GetText());
    }
    if (known) {
        return 1;
    }
    message = "Unrecognised tag \"";
    message += name;
    message.Append("\" : ");
    message += tagText;
    level = kParseErrorLevel;
    return 0;
}

int PrepareTagArguments(FC& policies, String& text, const char* name) {
    // The text from ParseTag begins with the name, so the first occurrence is the name itself and
    // a repeat of it among the arguments stays.
    CutFirst(text, name);
    text.CollapseBlanks();
    const String& prefix = policies.directiveDelimiter.GetText();
    if (prefix.GetLength() > 0 && text.StartsWith(prefix.GetText(), 0)) {
        CutFirst(text, prefix.GetText());
    }
    String list;
    if (!DelimitArgumentList(text, ", ", 1, list)) {
        policies.messageBuffer = "PROGRAM ERROR: Can't parse tag ";
        policies.messageBuffer.Append(name);
        policies.messageBuffer.Append("=");
        policies.messageBuffer += text;
        policies.Message(policies.messageBuffer.GetText(), kParseErrorLevel);
        return 0;
    }
    text = list;
    return 1;
}

int CountListItems(const String& arguments) {
    // Each argument follows one delimiter, so ",a,b" counts 2. The length test comes first because
    // an empty list has no delimiter to read.
    return arguments.GetLength() > 0 ? arguments.CountChar(arguments.GetText()[0]) : 0;
}

} // namespace vpg
