#include "engine/context/Context.h"
#include "engine/context/OutputConverter.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"

namespace vpg {
namespace {

constexpr int kUnbalancedTextLength = 30;
constexpr int kAlwaysCheckKind = 6;

// One in-line tag of a text: the start and end delimiters are searched from
// a scan position; a tag runs from its start delimiter through an end
// delimiter that lies after it.
class InlineTagScan {
public:
    InlineTagScan(const String& text, const String& start, const String& end)
        : copy_(text), start_(start), end_(end) {}

    enum Step { Tag, Unbalanced, Finished };

    // The next tag into tag (cut out of the copy), or why there is none.
    Step Next(String& tag) {
        if (start_.GetLength() == 0 || end_.GetLength() == 0) {
            return Finished;
        }
        for (;;) {
            int startPosition = -1;
            int endPosition = -1;
            int hasStart = copy_.Find(scanFrom_, start_.GetText(), startPosition, 1, 0);
            int hasEnd = copy_.Find(scanFrom_, end_.GetText(), endPosition, 1, 0);
            if (!hasStart || !hasEnd) {
                return hasStart != hasEnd ? Unbalanced : Finished;
            }
            if (endPosition <= startPosition) {
                scanFrom_ = endPosition + 1;
                continue;
            }
            tag.AssignSubstring(copy_.GetText(), startPosition,
                                endPosition + end_.GetLength() - startPosition);
            copy_.Replace(0, tag.GetText(), "", 1, 1, nullptr, nullptr);
            return Tag;
        }
    }

    const String& GetRemainingText() const { return copy_; }

private:
    String copy_;
    String start_;
    String end_;
    int scanFrom_ = 0;
};

void ReportUnbalancedDelimiters(FC& fc, const String& remaining) {
    fc.messageBuffer.Assign("TAG ERROR: Unbalanced in-line tag delimiters - ");
    if (remaining.GetLength() > kUnbalancedTextLength) {
        String shown;
        shown.AssignSubstring(remaining.GetText(), 0, kUnbalancedTextLength);
        fc.messageBuffer += shown;
        fc.messageBuffer.Append(" ...");
    } else {
        fc.messageBuffer += remaining;
    }
    fc.Message(fc.messageBuffer.GetText(), 10);
}

} // namespace

void OutputConverter::ExtractInlineTaggedText(SourceLine& line, FC& fc, TagWorkArea& workArea) {
    if (fc.ignoreDepth > 0) {
        return;
    }
    InlineTagScan scan(line.TagText, fc.startTagDelimiter.GetText(), fc.endTagDelimiter.GetText());
    String tag;
    while (scan.Next(tag) == InlineTagScan::Tag) {
        line.ExpandInlineTags(tag, fc, workArea);
    }
}

void OutputConverter::CheckInlineTagDelimiters(int kind, OutputConverter* converter,
                                               SourceLine& line, FC& fc, Context& context,
                                               String& message, int& level) {
    if (!context.fileState.inlineTagsUsed && kind != kAlwaysCheckKind) {
        return;
    }
    InlineTagScan scan(line, fc.startTagDelimiter.GetText(), fc.endTagDelimiter.GetText());
    String tag;
    for (;;) {
        InlineTagScan::Step step = scan.Next(tag);
        if (step == InlineTagScan::Unbalanced) {
            ReportUnbalancedDelimiters(fc, scan.GetRemainingText());
        }
        if (step != InlineTagScan::Tag) {
            return;
        }
        int tagLevel = -1;
        line.ExecuteEmbeddedTag(kind, converter, tag, fc, context.tagWorkArea, message, tagLevel);
        if (tagLevel > level) {
            level = tagLevel;
        }
    }
}

} // namespace vpg
