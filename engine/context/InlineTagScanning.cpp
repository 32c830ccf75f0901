#include "engine/context/Context.h"
#include "engine/context/OutputConverter.h"
#include "engine/lines/GapText.h"
#include "engine/lines/InlineTagTexts.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"

#include <memory>
#include <string_view>

namespace vpg {
namespace {

constexpr int kUnbalancedTextLength = 30;
constexpr int kAlwaysCheckKind = 6;

// One in-line tag of a text: the start and end delimiters are searched from
// a scan position; a tag runs from its start delimiter through an end
// delimiter that lies after it, and its first occurrence leaves the copy.
// The copy is a gap text and the delimiters' floors tell where their search
// may start, so that a line of many tags is scanned in one pass.
class InlineTagScan {
public:
    InlineTagScan(const String& text, const String& start, const String& end)
        : start_(start), end_(end), startFloor_(View(start_)), endFloor_(View(end_)) {
        copy_.Load(View(text));
    }

    enum Step { Tag, Unbalanced, Finished };

    // The next tag into tag (cut out of the copy), or why there is none.
    Step Next(String& tag) {
        if (start_.GetLength() == 0 || end_.GetLength() == 0) {
            return Finished;
        }
        for (;;) {
            const int startPosition = startFloor_.Find(copy_, scanFrom_);
            const int endPosition = endFloor_.Find(copy_, scanFrom_);
            if (startPosition < 0 || endPosition < 0) {
                return (startPosition < 0) != (endPosition < 0) ? Unbalanced : Finished;
            }
            if (endPosition <= startPosition) {
                scanFrom_ = endPosition + 1;
                continue;
            }
            const int count = endPosition + end_.GetLength() - startPosition;
            const std::string_view found = copy_.Part(startPosition, count);
            tag.AssignBytes(found.data(), static_cast<int>(found.size()));
            // The tag begins with a start delimiter: none stands before the floor.
            const int first = copy_.Find(startFloor_.Find(copy_, 0), View(tag));
            copy_.Replace(first, count, {});
            startFloor_.Changed(first);
            endFloor_.Changed(first);
            return Tag;
        }
    }

    void GetRemainingText(String& text) { copy_.Store(text); }

private:
    // The text up to its first NUL, as a copy of a string holds it.
    static std::string_view View(const String& text) { return text.GetText(); }

    GapText copy_;
    String start_;
    String end_;
    OccurrenceFloor startFloor_;
    OccurrenceFloor endFloor_;
    int scanFrom_ = 0;
};

void ReportUnbalancedDelimiters(FC& fc, InlineTagScan& scan) {
    String remaining;
    scan.GetRemainingText(remaining);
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

// The texts of a line with many tags are held apart while its tags are
// expanded (see InlineTagTexts); a line of a few tags is changed in place.
class ManyTagsOfLine {
public:
    ManyTagsOfLine(SourceLine& line, const String& start, TagWorkArea& workArea)
        : line_(line), start_(start), workArea_(workArea), outer_(workArea.lineTagTexts) {}
    ManyTagsOfLine(const ManyTagsOfLine&) = delete;
    ManyTagsOfLine& operator=(const ManyTagsOfLine&) = delete;
    ~ManyTagsOfLine() {
        if (texts_) {
            texts_->Store();
            workArea_.lineTagTexts = outer_;
        }
    }

    void Count() {
        if (++count_ == kManyTags) {
            texts_ = std::make_unique<InlineTagTexts>(line_, start_);
            workArea_.lineTagTexts = texts_.get();
        }
    }

private:
    static constexpr int kManyTags = 8;

    SourceLine& line_;
    const String& start_;
    TagWorkArea& workArea_;
    InlineTagTexts* const outer_;
    std::unique_ptr<InlineTagTexts> texts_;
    int count_ = 0;
};

} // namespace

void OutputConverter::ExtractInlineTaggedText(SourceLine& line, FC& fc, TagWorkArea& workArea) {
    if (fc.ignoreDepth > 0) {
        return;
    }
    InlineTagScan scan(line.TagText, fc.startTagDelimiter.GetText(), fc.endTagDelimiter.GetText());
    String tag;
    ManyTagsOfLine texts(line, fc.startTagDelimiter.GetText(), workArea);
    while (scan.Next(tag) == InlineTagScan::Tag) {
        texts.Count();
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
    ManyTagsOfLine texts(line, fc.startTagDelimiter.GetText(), context.tagWorkArea);
    for (;;) {
        InlineTagScan::Step step = scan.Next(tag);
        if (step == InlineTagScan::Unbalanced) {
            ReportUnbalancedDelimiters(fc, scan);
        }
        if (step != InlineTagScan::Tag) {
            return;
        }
        int tagLevel = -1;
        texts.Count();
        line.ExecuteEmbeddedTag(kind, converter, tag, fc, context.tagWorkArea, message, tagLevel);
        if (tagLevel > level) {
            level = tagLevel;
        }
    }
}

} // namespace vpg
