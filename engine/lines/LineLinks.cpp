/*
 * Puts the links of the dictionary into a line at the output location, leaving tags and the text
 * of existing links alone. In HTML-like output the text before the first '<' is converted
 * directly, and the rest goes through a pattern matcher that hands each span between tags to
 * ConvertLinkSpan. The pieces are built in the line's work strings, and the line itself is
 * rewritten only when one of them changed.
 */
#include "engine/context/TrackerSet.h"
#include "engine/lines/LinePassState.h"
#include "engine/lines/SourceLine.h"
#include "foundation/MatchPattern.h"
#include "foundation/MatchState.h"
#include "foundation/OutputType.h"
#include "foundation/PatternMatcher.h"
#include "policies/FC.h"

namespace vpg {

namespace {

struct LinkSpanWork {
    FC* fc;
    String* span;
    String* converted;
};

// One text span between a '>' and the next '<': the dictionary is applied
// to it unless it is the text of an existing link.
int ConvertLinkSpan(PatternMatcher* matcher, MatchPattern*, MatchState* state, CharBuffer* workText,
                    int* position, void* userData) {
    LinkSpanWork& work = *static_cast<LinkSpanWork*>(userData);
    const int length = workText->GetLength();
    // The end is inclusive and is read as an index below, so it must lie inside the text. It is
    // the position of the closing '<', which the span therefore carries along: start 3 and end 8
    // give 6 characters.
    if (!state->matched || state->start < 0 || state->end < state->start || state->end >= length) {
        return MatchNothingDone;
    }
    const char* text = workText->pGetText();
    if (CompareTextN(text + state->end, "</A>", 4, 0) == 0 ||
        CompareTextN(text + state->end, "</a>", 4, 0) == 0) {
        return MatchNothingDone;
    }
    work.span->AssignSubstring(text, state->start, state->end - state->start + 1);
    if (!work.fc->ApplyLinkDictionary(*work.span, *work.converted)) {
        return MatchNothingDone;
    }
    matcher->ReplaceSpan(state, position, work.converted->GetText());
    return MatchReplaced;
}

} // namespace

void SourceLine::ApplyLinkDictionary(FC& fc, TagWorkArea&) {
    if (GetCodeLocation(fc) != OutputLocation || fc.GetLinkDefinitionCount() < 1) {
        return;
    }
    const bool htmlLike = fc.GetOutputType() == kHtmlLikeOutput;
    workRest.Clear();
    if (htmlLike) {
        GetField(1, '<', workLeading);
    } else {
        workLeading = *this;
    }
    bool dummyAdded = false;
    if (workLeading.GetLength() < GetLength()) {
        workRest.AssignSubstring(GetText(), workLeading.GetLength(), -1);
        // The pattern needs a '<' after the text. In "a<B>b</B> end" the last words have none, so
        // the dummy tag closes their span and lets them be converted too.
        if (!workRest.EndsWith("<", 1)) {
            workRest.Append("<DUMMY>");
            dummyAdded = true;
        }
    }
    bool changed = false;
    if (workLeading.GetLength() > 0 && fc.ApplyLinkDictionary(workLeading, workLeadingConverted)) {
        workLeading = workLeadingConverted;
        changed = true;
    }
    if (htmlLike && workRest.GetLength() > 0) {
        PatternMatcher matcher;
        LinkSpanWork work{&fc, &workSpan, &workSpanConverted};
        matcher.AddCallbackPattern(MatchCallMatcher, ">**<", nullptr, 0, ConvertLinkSpan, &work);
        if (matcher.Scan(workRest.GetText(), nullptr, -1) > 0 && matcher.GetResultLength() > 0) {
            workRestConverted = matcher.pGetResult();
            if (!workRestConverted.Equals(workRest, 1, 0)) {
                workRest = workRestConverted;
                changed = true;
            }
        }
    }
    // Nothing has been written to the line so far, so a dummy tag left in workRest does no harm
    // here; past this point it must be removed before the pieces are joined.
    if (!changed) {
        return;
    }
    if (dummyAdded) {
        workRest.Replace(0, "<DUMMY>", "", 1, 1, nullptr, nullptr);
    }
    Assign(workLeading.GetText());
    Append(workRest.GetText());
    SetFlag(HasLink, 1);
}

} // namespace vpg
