#include "foundation/TagRemoval.h"

#include "engine/context/TagWorkArea.h"
#include "foundation/Ascii.h"
#include "foundation/EntityConversion.h"
#include "foundation/MarkupTables.h"
#include "foundation/MessageSink.h"
#include "foundation/PatternReplacer.h"
#include "foundation/StringList.h"
#include "foundation/TagFilter.h"
#include "policies/TextOutputOptions.h"

namespace vpg {

namespace {

// The level of every message of the tag remover.
constexpr int kTagMessageLevel = 8;
// The level of the report that a tag could not be removed.
constexpr int kRemovalFailureLevel = 5;
// The conversion mode of heading texts, whose tags are removed by name.
constexpr int kHeadingTextMode = 6;
// The conversion mode that removes every tag.
constexpr int kRemoveAllMode = 7;

// What TagScanCallback knows of its run: one context per bracket.
struct TagScanContext {
    int opening; // 1 for '<', 0 for '>'
    int addressSwitch;
    NameDictionary* htmlTagNames;
    NameDictionary* officeTagNames;
    NameDictionary* mailTagNames;
    TextOutputOptions* options;
    TagDictionary* dictionary;
    StringList* messages;
    MessageSink* sink;
    MarkupTables* tables;
    TagRemovalWorkArea* work;
    int* openPosition; // the pending '<', -1 when none; shared by both contexts
};

void Report(MessageSink& sink, const char* text, const char* detail, int level) {
    sink.SetText(text);
    sink.AppendText(detail);
    sink.ReportText(level);
}

// Reports each distinct message once, a repeated one with " (n times)".
void ReportMessages(MessageSink& sink, const StringList& messages) {
    for (int i = 0; i < messages.GetCount(); ++i) {
        const StringListItem* entry = messages.pGetEntry(i);
        sink.SetText(entry->text.GetText());
        if (entry->count > 1) {
            String count(entry->count);
            count += " ";
            sink.AppendText(" (");
            sink.AppendText(count.GetText());
            sink.AppendText("times)");
        }
        sink.ReportText(kTagMessageLevel);
    }
}

// After the tag text ends inside quotes: the number of '<' and '>' outside
// quotes, and whether the text ends inside a quoted value.
bool EndsInsideQuotes(const String& tag, int* brackets) {
    bool inDouble = false;
    bool inSingle = false;
    *brackets = 0;
    for (const char* p = tag.GetText(); *p != '\0'; ++p) {
        if (*p == '"' && !inSingle) {
            inDouble = !inDouble;
        } else if (*p == '\'' && !inDouble) {
            inSingle = !inSingle;
        } else if ((*p == '<' || *p == '>') && !inDouble && !inSingle) {
            ++*brackets;
        }
    }
    return inDouble || inSingle;
}

bool IsPlainTagToken(const String& token) {
    for (const char* p = token.GetText(); *p != '\0'; ++p) {
        if (!IsAsciiLetter(*p) && *p != '<' && *p != '/' && *p != '_' && *p != '>') {
            return false;
        }
    }
    return true;
}

void TakeFirstToken(const String& tag, String& token) {
    int end = 0;
    const char* text = tag.GetText();
    while (text[end] != '\0' && text[end] != ' ' && text[end] != '\t' && text[end] != '\n') {
        ++end;
    }
    token.AssignSubstring(text, 0, end);
}

// An e-mail address or a URL written in angle brackets, as "<me@host.org>".
bool IsAddressInBrackets(const String& token, const String& tag) {
    if (token.GetLength() <= 7 || token.GetLength() != tag.GetLength()) {
        return false;
    }
    int dots = token.CountChar('.');
    return (token.CountChar('@') == 1 && dots >= 1) || (dots >= 2 && token.Contains("://"));
}

// Tags that stay in the text whatever the options say: addresses in angle
// brackets (unless the caller lets them go) and comparisons such as "x <= y".
bool IsProtected(const TagScanContext& context, bool removeAll) {
    const TagRemovalWorkArea& work = *context.work;
    if (removeAll && context.addressSwitch == 0 && IsAddressInBrackets(work.firstToken, work.tag)) {
        return true;
    }
    return work.firstToken.Equals("<", 1, 0) || work.firstToken.StartsWith("<=", 1) ||
           work.firstToken.StartsWith("<<", 1);
}

// In heading texts a tag goes by its name: HTML, mail and Office tags as
// their switches say, comments when comments are to go.
bool IsRemovedHeadingTag(const TagScanContext& context) {
    const TextOutputOptions& options = *context.options;
    String& name = context.work->name;
    name.Replace(0, name.StartsWith("</", 1) ? "</" : "<", "", 1, 1, nullptr, nullptr);
    name.Replace(0, ">", "", 1, 1, nullptr, nullptr);
    int slash;
    if (name.FindChar(0, '/', slash, 1)) {
        name.Truncate(slash);
    }
    if (context.htmlTagNames->Contains(name.GetText())) {
        return options.RemoveAllHtmlTags;
    }
    if (context.mailTagNames->Contains(name.GetText())) {
        return options.RemoveMailXTags;
    }
    if (context.officeTagNames->Contains(name.GetText())) {
        return options.RemoveOfficeTags;
    }
    return (name.StartsWith("!--", 1) || name.EndsWith("--", 1)) && options.RemoveComments;
}

// Removes the tag from the text that the replacer has not yet copied.
int RemoveTag(PatternReplacer& replacer, const TagScanContext& context, int pending,
              int* position) {
    const String& tag = context.work->tag;
    if (replacer.RemoveAllFromInput(tag.GetText()) == 0) {
        replacer.ReplaceRange(pending, tag.GetLength(), "");
        context.sink->SetText("PROGRAM ERROR: RemoveAllFromInput call failed to extract text");
        context.sink->ReportText(kRemovalFailureLevel);
    }
    *position = pending - 1;
    return MatchReplaced;
}

bool AsksForFiltering(const TextOutputOptions& options) {
    return options.RemoveNonStandardTags || options.RemoveNonStandardAttributes ||
           options.RemoveStyleSheet || options.RemoveOfficeTags || options.RemoveTablePTags ||
           options.RemoveTableSize || options.RemoveTableAlignment || options.RemoveTableColour ||
           options.TagsToLowerCase || options.TagsToUpperCase || options.XhtmlCompatible;
}

// Replaces the tag by its filtered form, or keeps it when the filter says so.
int FilterScannedTag(PatternReplacer& replacer, const TagScanContext& context, int pending, int end,
                     int* position) {
    TagRemovalWorkArea& work = *context.work;
    if (!FilterTag(*context.tables, *context.options, *context.dictionary, *context.messages,
                   work.tag, work.filtered)) {
        return MatchDeleted;
    }
    const char* replacement = context.options->RemoveAllTags ? "" : work.filtered.GetText();
    int after = replacer.ReplaceRange(pending, end - pending + 1, replacement);
    *position = after - 1;
    return MatchReplaced;
}

// The decision for a complete tag from the pending '<' to the '>' at end.
int HandleTag(PatternReplacer& replacer, const TagScanContext& context, int end, int* position) {
    TagRemovalWorkArea& work = *context.work;
    const TextOutputOptions& options = *context.options;
    int pending = *context.openPosition;
    work.tag.AssignSubstring(replacer.GetWorkText().pGetText(), pending, end - pending + 1);
    int brackets;
    if (EndsInsideQuotes(work.tag, &brackets)) {
        if (brackets <= 2) {
            return MatchNothingDone; // this '>' lies in a quoted value
        }
        TakeFirstToken(work.tag, work.firstToken);
        if (IsPlainTagToken(work.firstToken)) {
            Report(*context.sink, "WARNING: Ambiguous quote/brackets in tag - ", work.tag.GetText(),
                   kTagMessageLevel);
        }
    }
    *context.openPosition = -1;
    bool removeAll = options.ConversionMode == kRemoveAllMode || options.RemoveAllTags;
    TakeFirstToken(work.tag, work.firstToken);
    work.name = work.firstToken;
    if (IsProtected(context, removeAll)) {
        return MatchDeleted;
    }
    bool remove =
        options.ConversionMode == kHeadingTextMode ? IsRemovedHeadingTag(context) : removeAll;
    if (remove) {
        return RemoveTag(replacer, context, pending, position);
    }
    if (work.tag.GetLength() > 1 && work.tag.GetText()[1] == ' ') {
        return MatchDeleted;
    }
    if (!AsksForFiltering(options)) {
        return MatchReplaced;
    }
    return FilterScannedTag(replacer, context, pending, end, position);
}

} // namespace

int TagScanCallback(PatternMatcher* matcher, MatchPattern*, MatchState* state, CharBuffer* workText,
                    int* position, void* userData) {
    TagScanContext& context = *static_cast<TagScanContext*>(userData);
    context.work->filtered.Clear();
    int length = workText->GetLength();
    if (!state->matched || state->start < 0 || state->start >= length || state->end < 0 ||
        state->end >= length) {
        return MatchNothingDone;
    }
    if (context.opening) {
        if (*context.openPosition == -1) {
            *context.openPosition = state->start;
        }
        return MatchNothingDone;
    }
    if (*context.openPosition == -1) {
        return MatchNothingDone;
    }
    return HandleTag(*static_cast<PatternReplacer*>(matcher), context, state->end, position);
}

int RemoveTags(TagWorkArea& workArea, MarkupTables& tables, MessageSink& sink,
               TextOutputOptions& options, int addressSwitch, int entitySwitch, const String& in,
               String& out) {
    TagDictionary& dictionary = tables.EnsureTagDictionary();
    TagRemovalWorkArea& work = workArea.tagRemoval;
    work.text.Clear();
    tables.EnsureTagNameLists();
    work.text = in;
    bool hasTags = work.text.ContainsChar('<') && work.text.ContainsChar('>');
    bool hasEntities = work.text.ContainsChar('&') && work.text.ContainsChar(';');
    if (!hasTags && !hasEntities) {
        out = in;
        return 0;
    }
    int result = 0;
    if (hasTags) {
        StringList messages;
        messages.SetAllowDuplicates(0);
        int openPosition = -1;
        TagScanContext opening{1,
                               addressSwitch,
                               &tables.GetHtmlTagNames(),
                               &tables.GetOfficeTagNames(),
                               &tables.GetMailTagNames(),
                               &options,
                               &dictionary,
                               &messages,
                               &sink,
                               &tables,
                               &work,
                               &openPosition};
        TagScanContext closing = opening;
        closing.opening = 0;
        PatternReplacer replacer;
        replacer.AddCallbackPattern(MatchCallReplacer, "<", "", 1, TagScanCallback, &opening);
        replacer.AddCallbackPattern(MatchCallReplacer, ">", "", 1, TagScanCallback, &closing);
        result = replacer.Run(work.text.GetText(), nullptr, work.text.GetLength());
        if (result != 0) {
            work.text.AssignBytes(replacer.pGetResult(), replacer.GetResultLength());
        }
        ReportMessages(sink, messages);
    }
    if (entitySwitch == 1 && hasEntities &&
        (options.ConversionMode == kRemoveAllMode || options.ReplaceEntities == 1)) {
        result += DecodeEntities(workArea.entities, tables.GetEntityTable(), work.text, work.text,
                                 options, &options.UnicodeOutput);
    }
    out = work.text;
    return result;
}

} // namespace vpg
