#include "engine/context/Context.h"
#include "engine/context/OutputConverter.h"
#include "engine/directives/Preprocess.h"
#include "engine/directives/TaggedLineType.h"
#include "engine/lines/SourceLine.h"
#include "foundation/Ascii.h"
#include "foundation/MessageSink.h"
#include "policies/FC.h"

#include <cstring>

namespace vpg {
namespace {

// The work value of the reader that tells that the end of the input inside
// an ignored section has been reported.
constexpr int kIgnoredEndReported = 0;

// Rule sets 1 and 2 end every text of a line with a blank.
void AppendBlankToTexts(SourceLine& line) {
    line.EditEveryText([](String& text) { text.Append(" "); });
}

void AppendBlankUnlessEmpty(String& text) {
    if (text.GetLength() > 0) {
        text.Append(" ");
    }
}

// A part that begins with a character other than a letter can be in the
// text only where that character is: most lines hold no tag delimiter, and
// one scan for it tells.
bool MayContain(const String& text, const String& part) {
    const char first = part.GetText()[0];
    const bool letter = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
    return first == '\0' || letter || text.ContainsChar(first);
}

int ContainsNoCase(const String& text, const String& part) {
    if (!MayContain(text, part)) {
        return 0;
    }
    int position = -1;
    return text.Find(0, part.GetText(), position, 0, 0);
}

// Most lines differ from the prefix in their first character: only the others
// are compared whole.
bool StartsWithNoCase(const String& text, const String& prefix) {
    const char first = prefix.GetText()[0];
    return first != '\0' && AsciiToLower(text.GetText()[0]) == AsciiToLower(first) &&
           text.StartsWith(prefix.GetText(), 0);
}

// Cuts the first occurrence of part (any case) into replacement; 1 when found.
int ReplaceFirstNoCase(String& text, const String& part, const char* replacement) {
    int position = -1;
    if (!text.Find(0, part.GetText(), position, 0, 0)) {
        return 0;
    }
    text.ReplaceRange(position, part.GetLength(), replacement);
    return 1;
}

// An in-line LINERULE tag becomes a directive line of its own: the text
// before it stays in the line, the tag and the text after it are queued to be
// read next. The tag is found without regard to case.
void SplitInlineLineRule(OutputConverter& reader, SourceLine& line, Context& context) {
    const String& opening = context.inlineTags.Opening(InlineTag::LINERULE);
    if (!ContainsNoCase(line, opening)) {
        return;
    }
    const String& directive = context.directiveTags.Text(Directive::LINERULE);
    String work(line.TagText);
    work.Trim(0, nullptr);
    if (!ReplaceFirstNoCase(work, opening, directive.GetText())) {
        return;
    }
    int position = -1;
    work.Find(0, directive.GetText(), position, 0, 0);
    String before;
    if (position > 0) {
        before.AssignSubstring(work.GetText(), 0, position);
        work.KeepFrom(position);
    }
    ReplaceFirstNoCase(work, context.inlineTags.ClosingDelimiter(), "\n");
    String tag;
    String after;
    work.GetField(1, '\n', tag);
    int newline = -1;
    if (work.FindChar(0, '\n', newline, 1)) {
        after.AssignSubstring(work.GetText(), newline + 1, -1);
    }
    if (before.GetLength() == 0) {
        before = tag;
        tag = after;
        after.Clear();
    }
    AppendBlankUnlessEmpty(before);
    AppendBlankUnlessEmpty(tag);
    AppendBlankUnlessEmpty(after);
    line.SetText(before.GetText());
    if (after.GetLength() > 0) {
        reader.pendingLines.InsertAt(reader.pendingReadIndex, after.GetText());
    }
    if (tag.GetLength() > 0) {
        reader.pendingLines.InsertAt(reader.pendingReadIndex, tag.GetText());
    }
}

} // namespace

int OutputConverter::ReadNextLine(SourceLine& line, FC& fc, Context& context,
                                  int applyTextCommands) {
    tagTextCopy.Clear();
    context.trackers.codeLocation = ReaderLocation;
    int result = 1;
    int htmlLine = 0;
    for (;;) {
        line.Reset(0);
        htmlLine = 0;
        if (!LineFile::ReadSourceLine(line, fc, &context, applyTextCommands)) {
            result = 0;
            break;
        }
        if (fc.ruleSet == kQuistelRuleSet || fc.ruleSet == kZuzRuleSet) {
            AppendBlankToTexts(line);
        }
        SplitInlineLineRule(*this, line, context);
        // A directive is preprocessed from its text as read, before its
        // in-line tags are taken out; other lines need no copy of it.
        const bool directive = StartsWithNoCase(line.TagText, fc.directiveDelimiter.GetText());
        if (directive) {
            tagTextCopy = line.TagText;
        }
        if ((context.fileState.analysisState || context.fileState.inlineTagsUsed) &&
            !fc.insideHtmlFragmentDefinition && !fc.insideTextFragmentDefinition &&
            fc.ignoreDepth < 1 && ContainsNoCase(line.TagText, fc.startTagDelimiter.GetText()) &&
            ContainsNoCase(line.TagText, fc.endTagDelimiter.GetText())) {
            ExtractInlineTaggedText(line, fc, context.tagWorkArea);
        }
        if (directive &&
            Preprocess(line, fc, context, tagTextCopy, htmlLine, *this, privatePolicies)) {
            continue;
        }
        if (!fc.sectionActive || fc.ignoreDepth > 0) {
            continue;
        }
        break;
    }
    if (result == 0 && fc.ignoreDepth > 0 && context.fileState.outputPass &&
        !workValues[kIgnoredEndReported]) {
        workValues[kIgnoredEndReported] = 1;
        fc.Message("WARNING: The input ended inside an IGNORE or ASCII section: the text after "
                   "its start was skipped",
                   kWarningLevel);
    }
    line.SetFlag(InContentsList, fc.insideContentsList);
    line.SetFlag(InHtmlSection,
                 line.TagType != kTaggedBeginHtml &&
                     (context.trackers.trackers[ReaderLocation - 1].insideHtmlSection || htmlLine));
    line.SetFlag(InActiveSection, fc.sectionActive);
    line.RegionFormat = fc.tableKind;
    line.SetFlag(InUserRegion, fc.tableKind != 0);
    line.SetFlag(InIgnoreSection, fc.ignoreDepth > 0);
    context.trackers.codeLocation = NoCodeLocation;
    return result;
}

} // namespace vpg
