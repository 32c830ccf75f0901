/*
 * Turns section numbers in running text, such as 2.3, into links to the headings they name.
 * ConvertReferences walks over the blank-separated words, trims those that hold a dot, has
 * FindReferencedHeading check them against the numbering policies and the known headings, and
 * builds the converted text beside the original, which it replaces only at the end. The steps
 * share the line's work strings, so the order counts: the lookup must fill workLinkFile and
 * workLinkExtra before MakeReferenceLink reads them.
 */
#include "engine/context/Context.h"
#include "engine/lines/ConversionText.h"
#include "engine/lines/HeadingNames.h"
#include "engine/lines/OutputTypes.h"
#include "engine/lines/ProtectedZone.h"
#include "engine/lines/ReferenceWord.h"
#include "engine/lines/RtfLink.h"
#include "engine/lines/SectionNumberText.h"
#include "engine/lines/SourceLine.h"
#include "foundation/MessageSink.h"
#include "policies/FC.h"

#include <cstring>

namespace vpg {

namespace {

constexpr int kHeadingKinds = 100; // a heading kind is 100 + the number of components

bool IsFrontBracket(char c) {
    return c == '(' || c == '{' || c == '[';
}

// strchr also finds the terminator of its list, so a '\0' has to be excluded first.
bool IsTrailingMark(char c) {
    return c != '\0' && std::strchr(")]};:,.*", c) != nullptr;
}

// The character that the numbering style of a level is read in.
char NumberingStyleCharacter(int numberingType) {
    switch (numberingType) {
    case 2:
        return 'a';
    case 3:
        return 'i';
    case 4:
        return 'A';
    case 5:
        return 'I';
    default:
        return '1';
    }
}

// Every component of the reference (split at '.' and '-') read in the
// numbering style of its level lies within that level's numbers.
bool ComponentsInRange(FC& fc, const String& reference, int levelIndex) {
    // For 2.3 with levelIndex 1, the 2 is checked against headingStyles[0] and the 3 against
    // headingStyles[1].
    const char* p = reference.GetText();
    String component;
    for (int level = 0; level <= levelIndex; ++level) {
        component.Clear();
        while (*p != '\0' && *p != '.' && *p != '-') {
            component.AppendChar(*p++);
        }
        // The separator is skipped but the terminator is not, so a reference with too few
        // components is never read past its end.
        if (*p != '\0') {
            ++p;
        }
        const HeadingStyle& style = fc.headingStyles[level];
        int value = -1;
        if (!component.ParseNumber(NumberingStyleCharacter(style.numberingType), &value) ||
            value < style.firstLevelValue || value > style.secondLevelValue) {
            return false;
        }
    }
    return true;
}

// The heading that the reference in workReference names: workLinkFile and
// workLinkExtra receive its file and extra text. A well-formed reference to
// a heading that does not exist is reported.
int FindReferencedHeading(SourceLine& line, FC& fc, Context& context, int& kind) {
    int separators = -1;
    int depth = -1;
    int valid = 0;
    int withinDepth = 0;
    ParseSectionNumber(fc, line, line.workReference, 1, 0, line.workLinkName, separators, depth,
                       valid, withinDepth);
    // One separator, as in 2.3, selects index 1, the second level. The range check below must come
    // before headingStyles is indexed.
    const int levelIndex = separators;
    if (!valid || levelIndex < 0 || levelIndex >= kSectionLevels) {
        return 0;
    }
    const HeadingStyle& style = fc.headingStyles[levelIndex];
    // These tests fail silently, before the warning further down, so numbers outside the
    // document's own numbering are not reported. With crossRefsAtLevel at 2, a reference of one
    // component is dropped here, since 0 + 1 is less than 2.
    if (style.firstLevelValue < 0 || style.secondLevelValue < 0 ||
        levelIndex + 1 < fc.crossRefsAtLevel.GetValue() ||
        !ComponentsInRange(fc, line.workReference, levelIndex)) {
        return 0;
    }
    // For 2.3 this gives 102, a heading of two components.
    kind = kHeadingKinds + levelIndex + 1;
    if (context.FindSectionReference(fc, kind, line.workReference, line.workLinkFile,
                                     line.workLinkExtra)) {
        return 1;
    }
    fc.messageBuffer.Assign("WARNING: Can't find section for possible hyperlink \"");
    fc.messageBuffer += line.workReference;
    fc.messageBuffer.Append("\"");
    line.ReportMessage(context, fc.messageBuffer.GetText(), kErrorLevel);
    return 0;
}

// The link markup of the reference to the heading found, into
// workLinkMarkup.
void MakeReferenceLink(SourceLine& line, FC& fc, Context& context, int kind) {
    GetHeadingLinkName(line.workReference, kind, fc, context, 0, line.workLinkName);
    if (context.outputType == RtfLikeOutput) {
        BuildRtfLink(fc, RtfBookmarkLink, line.workLinkName, line.workReference,
                     line.workLinkMarkup);
        return;
    }
    line.workLinkMarkup.Assign("<A HREF=\"");
    // A heading in the current output file needs only '#' and the link name; the file and its
    // extra text are added for another file.
    if (!line.workLinkFile.Equals(context.fileState.currentOutputName, 0, 0)) {
        line.workLinkMarkup += line.workLinkFile;
        line.workLinkMarkup += line.workLinkExtra;
    }
    line.workLinkMarkup.Append("#");
    line.workLinkMarkup += line.workLinkName;
    line.workLinkMarkup.Append("\">");
    line.workLinkMarkup += line.workReference;
    line.workLinkMarkup.Append("</A>");
}

} // namespace

void TrimReferenceWord(FC&, const String& word, String& out) {
    const char* text = word.GetText();
    int first = 0;
    while (IsFrontBracket(text[first])) {
        ++first;
    }
    out.AssignSubstring(text, first, -1);
    // One pass is not enough, as a mark can stand behind the line-break tag: the first pass then
    // removes the mark, and the second finds the tag at the end.
    for (bool trimmed = true; trimmed && out.GetLength() > 0;) {
        trimmed = false;
        if (out.EndsWith("<BR>", 0)) {
            out.Truncate(out.GetLength() - 4);
            trimmed = true;
        }
        while (out.GetLength() > 0 && IsTrailingMark(out.GetText()[out.GetLength() - 1])) {
            out.Truncate(out.GetLength() - 1);
            trimmed = true;
        }
    }
}

void SourceLine::ConvertReferences(FC& fc, Context& context) {
    // Clearing comes before the early returns, so no results of an earlier call remain in the work
    // strings.
    for (String* work : {&workReferenceWord, &workReference, &workLinkMarkup, &workLinkFile,
                         &workLinkExtra, &workLinkName, &workConvertedText}) {
        work->Clear();
    }
    const int outputType = context.outputType;
    if (!fc.expectNumberedHeadings.GetValue() || context.trackers.codeLocation != OutputLocation ||
        outputType == PlainTextOutput) {
        return;
    }
    if (outputType != HtmlLikeOutput && outputType != RtfLikeOutput && outputType != PdfOutput) {
        ReportMessage(context, "UNSUPPORTED CASE: Output Format in ConvertReferences", kErrorLevel);
        return;
    }
    ProtectedZone tags;
    SetUpInlineTagZone(fc, context, tags);
    tags.FindFrom(*this, 0);
    const char* text = GetText();
    const int length = GetLength();
    int copied = 0;
    int kind = 0;
    for (int cursor = 0; cursor < length;) {
        int offset = 0;
        GetFieldFrom(text + cursor, 1, ' ', workReferenceWord, offset);
        const int start = cursor + offset;
        // An empty word still moves the cursor by one, which guarantees that the loop ends.
        cursor = start + (workReferenceWord.GetLength() > 0 ? workReferenceWord.GetLength() : 1);
        // A plain 7 or 2-3 is passed over, while "7." goes on and is trimmed to 7.
        if (!workReferenceWord.ContainsChar('.')) {
            continue;
        }
        TrimReferenceWord(fc, workReferenceWord, workReference);
        // Word starts only rise, as AdvancePast requires. The zone is tested at the start of the
        // word, brackets included.
        tags.AdvancePast(*this, start);
        if (workReference.GetLength() == 0 || tags.Contains(start) ||
            !FindReferencedHeading(*this, fc, context, kind)) {
            continue;
        }
        if (outputType == PdfOutput) {
            // This comes after the lookup, so a missing heading is reported for PDF too.
            continue; // PDF has no links: the reference stays as written
        }
        MakeReferenceLink(*this, fc, context, kind);
        int at = -1;
        // The trimmed reference may begin after the word does: for "(2.3)," at position 10, at
        // becomes 11, and the bracket is copied as ordinary text.
        Find(start, workReference.GetText(), at, 1, 0);
        AppendRange(workConvertedText, text + copied, at - copied);
        workConvertedText += workLinkMarkup;
        // copied marks the end of the original text already dealt with. In the same example it
        // becomes 14, so the scan resumes at the closing bracket and the trailing marks are kept.
        copied = at + workReference.GetLength();
        cursor = copied;
    }
    // Without a link copied is still 0 and the line stays untouched. The tail must be appended
    // before Assign, because text points into the line being replaced.
    if (copied > 0) {
        AppendRange(workConvertedText, text + copied, length - copied);
        Assign(workConvertedText.GetText());
    }
}

} // namespace vpg
