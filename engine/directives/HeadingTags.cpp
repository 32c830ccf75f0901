/*
 * Executes the tags that mark headings, enter lines in the contents and change the indents.
 * HEADING opens a record in fc.pendingHeading, which lasts over the following lines until
 * END_HEADING or a joined heading statement closes it; headingTagOpen tells whether one is open.
 * The contents pass registers the finished heading, and the output pass of other than HTML-like
 * output turns the line into a heading statement. TOC registers its entry at once, without the
 * record.
 */
#include "engine/directives/HeadingTags.h"

#include "engine/context/Context.h"
#include "engine/context/OutputConverter.h"
#include "engine/directives/TagActions.h"
#include "engine/directives/TaggedHeadingText.h"
#include "engine/lines/RegisterHeading.h"
#include "engine/lines/SourceLine.h"
#include "foundation/MessageSink.h"
#include "policies/FC.h"

namespace vpg {
namespace {

// A heading tag of level n gives the heading type 110 + n.
constexpr int kTagHeadingTypeBase = 110;
constexpr int kDelimiterCheckMode = 3;

void ReportLevelOutOfRange(TagCall& call, const char* tag, int level) {
    String text("TAG ERROR: ");
    text.Append(tag);
    text.Append(" level ");
    text.AppendNumber('1', level, 0);
    text.Append(" out of range (0 to 6)");
    call.ReportThroughLine(text.GetText(), kErrorLevel);
}

// Level 0 is valid: such a heading opens and closes as usual but is neither registered nor made a
// statement.
bool IsTagLevel(int level) {
    return level >= 0 && level <= kHighestTagLevel;
}

// In an HTML-like output pass the text before the tag becomes an output line
// of its own and leaves the line (and the line's text as read).
void WriteTextBeforeHeading(TagCall& call) {
    SourceLine* line = call.line;
    if (line == nullptr) {
        return;
    }
    int position = -1;
    // A tag at position 0 has no text before it, so there is nothing to write.
    if (!line->Find(0, call.tagText.GetText(), position, 0, 0) || position == 0) {
        return;
    }
    if (call.converter != nullptr) {
        SourceLine before;
        before.AssignSubstring(line->GetText(), 0, position);
        String message;
        int level = -1;
        // The tags in the split-off text are dealt with before it is written, because the written
        // line is not the one the caller goes on with.
        call.converter->CheckInlineTagDelimiters(kDelimiterCheckMode, call.converter, before,
                                                 call.fc, call.context, message, level);
        if (level > 0) {
            line->ReportMessage(call.context, message.GetText(), level);
        }
        call.converter->WriteOutputLine(call.fc, call.converter, before.GetText());
    }
    // For "Intro " followed by the tag, position is 6: the six characters leave the line, which
    // now begins with the tag.
    line->KeepFrom(position);
    // The tag is searched for again because its place in the text as read can differ from its
    // place in the line.
    int asRead = -1;
    if (line->RawText.Find(0, call.tagText.GetText(), asRead, 0, 0)) {
        line->EditRawText().KeepFrom(asRead);
    }
}

// Resets what the next HEADING tag does not set itself. The link text, contents text and start
// position may keep old values, since ExecuteHeading overwrites them.
void CloseHeading(FC& fc) {
    fc.headingTagOpen = 0;
    fc.pendingHeading.collectedText.Clear();
    fc.pendingHeading.collectedTextAsRead.Clear();
    fc.pendingHeading.level = 1;
}

// In the output pass the line that opens a heading of level 1 to 6 becomes a
// heading statement; a heading that goes on over the following lines takes
// their text, and the record is closed here.
void MakeHeadingStatement(TagCall& call) {
    SourceLine* line = call.line;
    const int level = call.fc.pendingHeading.level;
    if (line == nullptr || level < 1) {
        return;
    }
    // Level 3 gives type 113. NoteHeadingEndOnItsLine later compares this type to recognise the
    // line.
    line->TagType = kTagHeadingTypeBase + level;
    // When the following lines have been joined, the heading is complete and the record must not
    // wait for an END_HEADING tag. Otherwise it stays open for that tag.
    if (JoinFollowingHeadingLines(call.fc, call.context, call.tagText, *line)) {
        CloseHeading(call.fc);
    }
}

// In the output pass a heading statement made of the line that holds both
// its tags ends at the END_HEADING tag: what follows stays body text.
void NoteHeadingEndOnItsLine(TagCall& call) {
    SourceLine* line = call.line;
    const int level = call.fc.pendingHeading.level;
    // The type must match the pending level, which shows that this very line was made the heading
    // statement and that the end tag is not on a later line.
    if (!call.Output() || call.HtmlLike() || call.converter == nullptr || line == nullptr ||
        level < 1 || line->TagType != kTagHeadingTypeBase + level) {
        return;
    }
    int position = -1;
    if (line->Find(0, call.tagText.GetText(), position, 0, 0)) {
        call.converter->headingEndColumn = position;
    }
}

} // namespace

// Opens the record for a new heading. Faults in the surrounding tags are reported but do not stop
// it, so the END_HEADING tag that follows still finds its partner.
int ExecuteHeading(TagCall& call) {
    FC& fc = call.fc;
    if (call.HtmlLike()) {
        WriteTextBeforeHeading(call);
    }
    Tracker& tracker = *call.context.pGetTracker();
    if (tracker.listDepth > 0) {
        call.ReportThroughLine("TAG ERROR: Missing END_LIST detected at HEADING tag", kErrorLevel);
        // Cleared so that the same unclosed list is not reported again at the next heading.
        tracker.listDepth = 0;
    }
    // The earlier heading is not closed here; the new one takes over its record.
    if (fc.headingTagOpen) {
        call.ReportThroughLine("TAG ERROR: Missing END_HEADING detected at HEADING tag",
                               kErrorLevel);
    }
    PendingTag& heading = fc.pendingHeading;
    fc.headingTagOpen = 1;
    heading.startPosition = LinePosition(tracker.position.block, tracker.position.line + 1);
    int level = 2;
    call.NumberOr(1, level, 2);
    if (!IsTagLevel(level)) {
        ReportLevelOutOfRange(call, "HEADING", level);
        // A wrong level becomes 0 rather than ending the tag: the heading stays open, but nothing
        // is registered for it.
        level = 0;
    }
    heading.level = level;
    call.ArgumentOr(2, heading.linkText, "");
    // The contents text falls back to the link text. If both are empty, END_HEADING uses the text
    // of the heading itself.
    call.ArgumentOr(3, heading.contentsText, heading.linkText.GetText());
    if (call.Contents()) {
        NoteTaggedHeadingAsRead(fc, call.context, call.line);
    }
    if (call.Output() && !call.HtmlLike()) {
        MakeHeadingStatement(call);
    }
    call.Replace("");
    return 1;
}

int ExecuteEndHeading(TagCall& call) {
    FC& fc = call.fc;
    // Without an open heading the record holds nothing usable, so the tag is only reported and
    // removed.
    if (!fc.headingTagOpen) {
        call.ReportThroughLine("TAG ERROR: END_HEADER tag seen with no matching HEADING tag",
                               kErrorLevel);
        call.Replace("");
        return 1;
    }
    PendingTag& heading = fc.pendingHeading;
    if (call.Contents() && heading.level != 0) {
        // Completes the text gathered since the HEADING tag with the part on this line, before the
        // tags in it are expanded.
        GatherTaggedHeadingAsRead(fc, call.context, call.line, heading.collectedTextAsRead);
        String text;
        ExpandTagsInText(fc, call.context, 0, heading.collectedTextAsRead, text);
        // A HEADING tag with only a level uses the heading text for link, text and contents alike;
        // arguments 2 and 3 replace just the link and the contents text.
        const String& link = heading.linkText.GetLength() > 0 ? heading.linkText : text;
        const String& contents = heading.contentsText.GetLength() > 0 ? heading.contentsText : text;
        RegisterHeading(fc, call.context, kTagHeadingTypeBase + heading.level,
                        heading.startPosition, link, text, contents, String(), String(), String(),
                        0);
    }
    // Must come before CloseHeading, which sets the level back to 1 and so would spoil the
    // comparison with the type of the line.
    NoteHeadingEndOnItsLine(call);
    CloseHeading(fc);
    call.KeepReplacement();
    return 1;
}

// Enters a line in the contents without a heading in the text. Its arguments are checked in every
// pass except analysis, but only the contents pass registers it.
int ExecuteToc(TagCall& call) {
    if (call.Analysis()) {
        return 1;
    }
    String list;
    call.ListText(list);
    int level = -1;
    if (!call.Number(1, level)) {
        call.ReportThroughLine((String("TAG ERROR: Failed to parse: ") + list).GetText(),
                               kErrorLevel);
        return 0;
    }
    if (!IsTagLevel(level)) {
        ReportLevelOutOfRange(call, "TOC", level);
        return 0;
    }
    String link;
    String display;
    call.ArgumentOr(2, link, "");
    call.ArgumentOr(3, display, "");
    if (link.GetLength() == 0 && display.GetLength() == 0) {
        call.ReportThroughLine(
            (String("TAG ERROR: Must supply link or display text in TOC tag") + list).GetText(),
            kErrorLevel);
        return 0;
    }
    // One text is enough: with link "Intro" and no display text, both become "Intro".
    if (display.GetLength() == 0) {
        display = link;
    } else if (link.GetLength() == 0) {
        link = display;
    }
    link.Trim(0, nullptr);
    display.Trim(0, nullptr);
    // Level 0 is accepted without an error but adds no entry.
    if (call.Contents() && level != 0) {
        const LinePosition position =
            call.line != nullptr ? call.line->StartPosition : LinePosition();
        // The display text serves as both heading text and contents text. The last argument is 1
        // here and 0 for a heading made by END_HEADING.
        RegisterHeading(call.fc, call.context, kTagHeadingTypeBase + level, position, link, display,
                        display, String(), String(), String(), 1);
    }
    return 1;
}

int ExecuteChangeIndent(TagCall& call) {
    // Plain text drops the tag and leaves the stored indents as they are.
    if (call.OutputType() == kPlainTextOutput) {
        call.Replace("");
        return 1;
    }
    TrackerSet& trackers = call.context.trackers;
    int first = -1;
    int second = -1;
    const int hasFirst = call.Number(1, first);
    const int hasSecond = call.Number(2, second);
    // Argument 1 alone also resets the right indent, while argument 2 alone keeps the left one. So
    // 4 gives 4 and 0, a following tag with only a second argument of 2 gives 4 and 2, and a tag
    // without numbers sets both to 0.
    if (hasFirst) {
        trackers.indentLeft = first;
        trackers.indentRight = hasSecond ? second : 0;
    } else if (hasSecond) {
        trackers.indentRight = second;
    } else {
        trackers.indentLeft = 0;
        trackers.indentRight = 0;
    }
    call.Replace("");
    return 1;
}

} // namespace vpg
