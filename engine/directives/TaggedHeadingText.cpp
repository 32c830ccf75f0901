#include "engine/directives/TaggedHeadingText.h"

#include "engine/context/Context.h"
#include "engine/directives/HeadingTags.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/SourceLine.h"
#include "foundation/Ascii.h"
#include "policies/FC.h"

namespace vpg {
namespace {

bool IsNameCharacter(char c) {
    return IsAsciiLetter(c) || IsDecimalDigit(c) || c == '_';
}

// The place of the next tag opening form (any case) at or after start that
// is followed by no further name character ("[[HEADING" is not found in
// "[[HEADING_KEYPHRASES"); -1 when there is none.
int FindOpening(const String& text, const String& opening, int start) {
    int position = -1;
    while (start <= text.GetLength() && text.Find(start, opening.GetText(), position, 0, 0)) {
        if (!IsNameCharacter(text.GetText()[position + opening.GetLength()])) {
            return position;
        }
        start = position + 1;
    }
    return -1;
}

int CountOpenings(const String& text, const String& opening) {
    int count = 0;
    for (int at = FindOpening(text, opening, 0); at >= 0; at = FindOpening(text, opening, at + 1)) {
        ++count;
    }
    return count;
}

// The place of the occurrence-th (1-based) opening form; -1 when missing.
int FindOccurrence(const String& text, const String& opening, int occurrence) {
    int at = FindOpening(text, opening, 0);
    for (int n = 1; n < occurrence && at >= 0; ++n) {
        at = FindOpening(text, opening, at + 1);
    }
    return at;
}

// The last opening form that begins before the limit; -1 when none does.
int FindLastOpening(const String& text, const String& opening, int limit) {
    int last = -1;
    for (int at = FindOpening(text, opening, 0); at >= 0 && at < limit;
         at = FindOpening(text, opening, at + 1)) {
        last = at;
    }
    return last;
}

bool IsDirectiveLine(FC& fc, const String& text) {
    String trimmed(text);
    trimmed.Trim(0, nullptr);
    const String& prefix = fc.directiveDelimiter.GetText();
    return prefix.GetLength() > 0 && trimmed.StartsWith(prefix.GetText(), 0);
}

void JoinText(String& text, const String& more) {
    if (more.GetLength() == 0) {
        return;
    }
    if (text.GetLength() > 0) {
        text.AppendChar(' ');
    }
    text += more;
}

// The END_HEADING tag being run is the first one still in the line's current
// text; in the text as read, where no tag is replaced, it is found by count.
int FindEndTagAsRead(const SourceLine& line, const String& endOpening) {
    const String& asRead = line.RawText;
    int occurrence = CountOpenings(asRead, endOpening) - CountOpenings(line, endOpening) + 1;
    const int at = FindOccurrence(asRead, endOpening, occurrence < 1 ? 1 : occurrence);
    return at >= 0 ? at : asRead.GetLength();
}

} // namespace

void GatherTaggedHeadingAsRead(FC& fc, Context& context, SourceLine* line, String& out) {
    out.Clear();
    if (line == nullptr) {
        return;
    }
    const String& endOpening = context.inlineTags.Opening(InlineTag::END_HEADING);
    const String& headingOpening = context.inlineTags.Opening(InlineTag::HEADING);
    const int end = FindEndTagAsRead(*line, endOpening);
    const int start = FindLastOpening(line->RawText, headingOpening, end);
    if (start >= 0) {
        out.AssignSubstring(line->RawText.GetText(), start, end - start);
        return;
    }
    String own;
    own.AssignSubstring(line->RawText.GetText(), 0, end);
    String between;
    for (SourceLine* earlier = line->pGetPrevious(); earlier != nullptr;
         earlier = earlier->pGetPrevious()) {
        const String& asRead = earlier->RawText;
        const int opening = FindLastOpening(asRead, headingOpening, asRead.GetLength());
        if (opening >= 0) {
            out.AssignSubstring(asRead.GetText(), opening, -1);
            JoinText(out, between);
            JoinText(out, own);
            return;
        }
        if (!IsDirectiveLine(fc, asRead)) {
            String joined(asRead);
            JoinText(joined, between);
            between = joined;
        }
    }
    out = own;
}

int JoinFollowingHeadingLines(FC& fc, Context& context, const String& tagText, SourceLine& line) {
    const String& endOpening = context.inlineTags.Opening(InlineTag::END_HEADING);
    const String& headingOpening = context.inlineTags.Opening(InlineTag::HEADING);
    int tagAt = -1;
    line.Find(0, tagText.GetText(), tagAt, 0, 0);
    if (FindOpening(line, endOpening, tagAt < 0 ? 0 : tagAt) >= 0) {
        return 0;
    }
    SourceLine* source = context.trackers.trackers[OutputLocation - 1].currentLine;
    if (source == nullptr || source == &line) {
        return 0;
    }
    SourceLine* endLine = nullptr;
    for (SourceLine* next = source->pGetNext(); next != nullptr; next = next->pGetNext()) {
        if (next->TagType != kNoType) {
            return 0;
        }
        const int end = FindOpening(next->TagText, endOpening, 0);
        const int opening = FindOpening(next->TagText, headingOpening, 0);
        if (opening >= 0 && (end < 0 || opening < end)) {
            return 0;
        }
        if (end >= 0) {
            endLine = next;
            break;
        }
    }
    if (endLine == nullptr) {
        return 0;
    }
    String joined;
    String expanded;
    for (SourceLine* next = source->pGetNext(); next != endLine; next = next->pGetNext()) {
        ExpandTagsInText(fc, context, 0, next->TagText, expanded);
        JoinText(joined, expanded);
        next->SetText(nullptr);
        next->Type = kAppendedNullType;
    }
    const String& endText = endLine->TagText;
    const int end = FindOpening(endText, endOpening, 0);
    String part;
    part.AssignSubstring(endText.GetText(), 0, end);
    ExpandTagsInText(fc, context, 0, part, expanded);
    JoinText(joined, expanded);
    int close = -1;
    String rest;
    if (endText.Find(end, fc.endTagDelimiter.GetText().GetText(), close, 0, 0)) {
        rest.AssignSubstring(endText.GetText(), close + fc.endTagDelimiter.GetText().GetLength(),
                             -1);
        rest.Trim(0, nullptr);
    }
    endLine->SetText(rest.GetText());
    if (rest.GetLength() == 0) {
        endLine->Type = kAppendedNullType;
    }
    JoinText(line, joined);
    return 1;
}

} // namespace vpg
