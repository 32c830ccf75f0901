/*
 * Fills the heading, contents and anchor lists of the current input file and resolves section
 * references against the headings. An analysed heading is escaped for the output type in
 * AddHeadingLine(), then AddContentsLine() tidies it and picks the list by line type; link points
 * take a separate path through AddHeadingAnchor() into the anchor list. FindSectionReference()
 * searches the heading list alone, so it finds only headings entered since the list was last
 * cleared.
 */
#include "engine/context/Context.h"

#include "engine/lines/LineTypeCode.h"
#include "engine/lines/OutputEscapes.h"
#include "engine/lines/SectionNumberText.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"

namespace vpg {
namespace {

int IsHeadingListType(int type) {
    return (type >= 101 && type <= 106) || (type >= 111 && type <= 116) || type == 120 ||
           type == 121 || (type >= 131 && type <= 136) || type == 250;
}

// Over-struck words of the text in their tidied form.
void TidyOverstrike(FC& policies, SourceLine& workLine, String& text) {
    // The work line is scratch space whose text is replaced on each call, so one object can serve
    // several texts in turn.
    workLine.SetText(text.GetText());
    int changed = 0;
    String tidied;
    workLine.TidyUnixWord(policies, changed, tidied, 0);
    if (changed) {
        text = tidied;
    }
}

// Turns the RTF hex escapes for braces and the doubled backslash back into plain characters:
// \'7bA\'7d becomes {A}.
void UnescapeRtfBraces(String& text) {
    text.ReplaceAll("\\'7b", "{", 0, 1);
    text.ReplaceAll("\\'7d", "}", 0, 1);
    text.ReplaceAll("\\\\", "\\", 0, 1);
}

// A line's own position when it has one, else the line after the current
// tracker's.
LinePosition PositionOf(Context& context, const SourceLine& line) {
    if (line.StartPosition.IsSet()) {
        return line.StartPosition;
    }
    const LinePosition& current = context.pGetTracker()->position;
    return LinePosition(current.block, current.line + 1);
}

// The zero must follow a separator: "4.", "4.0" and "4-0" count, "10" does not.
int EndsWithLevelZero(const String& reference) {
    return reference.EndsWith(".", 1) || reference.EndsWith("-0", 1) ||
           reference.EndsWith(".0", 1) || reference.EndsWith("-00", 1);
}

} // namespace

// The strings arrive by value, so tidying and unescaping never alter the caller's texts. For RTF
// only text loses its escapes; name and third keep theirs.
void Context::AddContentsLine(FC& policies, const int& lineType, String name, String text,
                              String third, LinePosition position, String a, String b, String c) {
    SourceLine workLine;
    TidyOverstrike(policies, workLine, name);
    TidyOverstrike(policies, workLine, third);
    if (outputType == 1) {
        UnescapeRtfBraces(text);
    }
    // The heading test comes first, so a type that both tests accept goes to the heading list.
    if (IsHeadingListType(lineType)) {
        fileState.headingList.Add(policies, lineType, name, text, third, position, a, b, c);
    } else if (IsContentsEntryType(lineType)) {
        fileState.contentsList.Add(policies, lineType, name, text, third, position, a, b, c);
    } else {
        policies.messageBuffer = "UNSUPPORTED CASE: Unexpected contents line type : ";
        policies.messageBuffer += lineType;
        policies.Message(policies.messageBuffer.GetText(), 10);
    }
}

void Context::AddHeadingLine(FC& policies, SourceLine* line) {
    if (line == nullptr) {
        return;
    }
    String text = line->AnalysisText;
    // Output types other than 0 and 1 take the analysis text as it is.
    if (outputType == 0) {
        EncodeEntities(policies, *this, text);
    } else if (outputType == 1) {
        EscapeRtfText(policies, text);
    }
    String third = text;
    AddContentsLine(policies, line->Type, text, text, third, PositionOf(*this, *line), String(),
                    String(), String());
}

void Context::AddHeadingAnchor(FC& policies, String text, LinePosition position) {
    String a, b, c;
    fileState.anchorList.Add(policies, -3, text, text, text, position, a, b, c);
}

void Context::AddLinkPoint(FC& policies, SourceLine* line, String target) {
    if (line == nullptr) {
        return;
    }
    AddHeadingAnchor(policies, target, PositionOf(*this, *line));
}

// Both results are cleared before the reference is read, so reference must be a different object
// from link and extension; on a return of 0 both are empty.
int Context::FindSectionReference(FC& policies, int headingType, const String& reference,
                                  String& link, String& extension) {
    link.Clear();
    extension.Clear();
    // A level-zero reference means the heading one level up: "4.0" with type 102 looks for type
    // 101, whose stored number is "4".
    int wantedType = EndsWithLevelZero(reference) ? headingType - 1 : headingType;
    int secondWords = policies.expectSecondWordHeadings.GetValue();
    // The heading list keeps section numbers as section-number texts ("4.0"
    // reads "4"), so the reference is compared in that form too.
    SourceLine workLine;
    String number;
    GetSectionNumberText(policies, workLine, reference, number);
    for (int i = 0; i < fileState.headingList.GetCount(); ++i) {
        const HeadingEntry& entry = *fileState.headingList.pGetEntry(i);
        if (entry.type != wantedType) {
            continue;
        }
        // The first match in list order wins. The second word counts only when the policy expects
        // headings that carry their number there.
        if (SameWord(number, entry.sectionNumber) ||
            (secondWords && SameWord(number, entry.secondWord))) {
            link = entry.GetAnchorName().GetText();
            extension = policies.outputExtension;
            return 1;
        }
    }
    return 0;
}

} // namespace vpg
