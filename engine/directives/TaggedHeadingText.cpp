/*
 * Collects the text of headings written between a heading tag and its end tag, in two separate
 * ways. While lines are read, NoteTaggedHeadingAsRead must see the heading tag before
 * GatherTaggedHeadingAsRead handles the end tag, since they share a start position and a cursor in
 * the policy set's pending heading; the raw text between the two is gathered, across earlier lines
 * if need be. JoinFollowingHeadingLines instead changes the lines: it moves the expanded text of
 * the following lines, up to the end tag, into the heading's line.
 */
#include "engine/directives/TaggedHeadingText.h"

#include "engine/context/Context.h"
#include "engine/directives/HeadingTags.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/SourceLine.h"
#include "foundation/Ascii.h"
#include "policies/FC.h"
#include "policies/PendingTag.h"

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
        // An opening form at the very end of the text is followed by the terminating zero, which
        // is no name character, so it counts as found.
        if (!IsNameCharacter(text.GetText()[position + opening.GetLength()])) {
            return position;
        }
        start = position + 1;
    }
    return -1;
}

// The last opening form of the text; -1 when there is none.
int FindLastOpening(const String& text, const String& opening) {
    int last = -1;
    for (int at = FindOpening(text, opening, 0); at >= 0; at = FindOpening(text, opening, at + 1)) {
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

// The position of the line being read: the one after the reading tracker's.
LinePosition PositionBeingRead(Context& context) {
    const Tracker& reader = *context.pGetTracker();
    return LinePosition(reader.position.block, reader.position.line + 1);
}

// The next opening form in the text as read of the line at the position,
// after the heading tags already found there (the tags of a line run left to
// right); -1 when there is none.
int FindNextAsRead(PendingTag& heading, const LinePosition& at, const String& asRead,
                   const String& opening) {
    // A new position starts the scan afresh and forgets the noted start, which is an offset into
    // another line's text.
    if (!(heading.asReadPosition == at)) {
        heading.asReadPosition = at;
        heading.asReadCursor = 0;
        heading.asReadStart = -1;
    }
    const int found = FindOpening(asRead, opening, heading.asReadCursor);
    // The cursor moves just past a hit, so the next call finds the following tag. After a miss it
    // goes to the end, and later calls for this line find nothing.
    heading.asReadCursor = found >= 0 ? found + 1 : asRead.GetLength();
    return found;
}

} // namespace

void NoteTaggedHeadingAsRead(FC& fc, Context& context, SourceLine* line) {
    if (line == nullptr) {
        return;
    }
    PendingTag& heading = fc.pendingHeading;
    heading.asReadStart = FindNextAsRead(heading, PositionBeingRead(context), line->RawText,
                                         context.inlineTags.Opening(InlineTag::HEADING));
}

void GatherTaggedHeadingAsRead(FC& fc, Context& context, SourceLine* line, String& out) {
    out.Clear();
    if (line == nullptr) {
        return;
    }
    PendingTag& heading = fc.pendingHeading;
    const String& asRead = line->RawText;
    int end = FindNextAsRead(heading, PositionBeingRead(context), asRead,
                             context.inlineTags.Opening(InlineTag::END_HEADING));
    if (end < 0) {
        end = asRead.GetLength();
    }
    const int start = heading.asReadStart;
    // The start is used up here, so a second end tag on the line cannot reuse it.
    heading.asReadStart = -1;
    // Both tags are on this line: for "[[HEADING 1]]A[[END_HEADING]]" start is 0 and end is 14, so
    // out becomes "[[HEADING 1]]A", with the heading tag included.
    if (start >= 0 && start < end) {
        out.AssignBytes(asRead.GetText() + start, end - start);
        return;
    }
    String own;
    own.AssignBytes(asRead.GetText(), end);
    const String& headingOpening = context.inlineTags.Opening(InlineTag::HEADING);
    String between;
    // The walk goes backwards, so each earlier line is put in front of what was gathered so far.
    // Directive lines are left out unless they hold the opening itself.
    for (SourceLine* earlier = line->pGetPrevious(); earlier != nullptr;
         earlier = earlier->pGetPrevious()) {
        const String& earlierText = earlier->RawText;
        const int opening = FindLastOpening(earlierText, headingOpening);
        if (opening >= 0) {
            out.AssignSubstring(earlierText.GetText(), opening, -1);
            JoinText(out, between);
            JoinText(out, own);
            return;
        }
        if (!IsDirectiveLine(fc, earlierText)) {
            String joined(earlierText);
            JoinText(joined, between);
            between = joined;
        }
    }
    // No heading tag was found in any earlier line: the gathered lines are dropped and only this
    // line's text up to the end tag remains.
    out = own;
}

int JoinFollowingHeadingLines(FC& fc, Context& context, const String& tagText, SourceLine& line) {
    const String& endOpening = context.inlineTags.Opening(InlineTag::END_HEADING);
    const String& headingOpening = context.inlineTags.Opening(InlineTag::HEADING);
    int tagAt = -1;
    line.Find(0, tagText.GetText(), tagAt, 0, 0);
    // The search starts at the tag itself, so an end tag of an earlier heading on the same line
    // does not count. A heading that ends on its own line needs no joining.
    if (FindOpening(line, endOpening, tagAt < 0 ? 0 : tagAt) >= 0) {
        return 0;
    }
    SourceLine* source = context.trackers.trackers[OutputLocation - 1].currentLine;
    if (source == nullptr || source == &line) {
        return 0;
    }
    SourceLine* endLine = nullptr;
    // This first pass only looks. Each return of 0 from it leaves all lines as they were: at a
    // line that already has a type, at another heading that opens before the end tag, or when the
    // lines run out.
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
    // With "My" in the heading's line, then "long", then "title[[END_HEADING]] Text", the
    // heading's line gains " long title" and the last line keeps "Text". Each text is expanded
    // before its line is emptied.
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
    // The text after the end tag stays on its line. Without a closing delimiter rest is empty, and
    // the line is marked as appended like those before it.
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
