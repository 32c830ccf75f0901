/*
 * Gives a tag action one object through which it reads the conversion state and the tag's
 * arguments and hands back its result. The pass and output tests read the context at each call, so
 * they follow a change made while the action runs. The argument readers all work on the one
 * delimited list and share the context's tag work area.
 */
#include "engine/context/Context.h"
#include "engine/directives/TagActions.h"
#include "engine/directives/TagArguments.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"

namespace vpg {

int TagCall::OutputType() const {
    return context.outputType;
}

bool TagCall::Analysis() const {
    return context.fileState.analysisState != 0;
}

bool TagCall::Contents() const {
    return context.fileState.contentsPass != 0;
}

bool TagCall::Output() const {
    return context.fileState.outputPass != 0;
}

bool TagCall::HtmlLike() const {
    return context.fileState.htmlLike != 0;
}

bool TagCall::RtfLike() const {
    return context.fileState.rtfLike != 0;
}

TagWorkArea& TagCall::WorkArea() const {
    return context.tagWorkArea;
}

void TagCall::Replace(const char* text) {
    replacement.Assign(text);
    handled = 1;
}

void TagCall::ReportThroughLine(const char* text, int level) const {
    if (line != nullptr) {
        line->ReportMessage(context, text, level);
    } else {
        fc.Message(text, level);
    }
}

int TagCall::Argument(int n, String& out) const {
    return GetTagArgument(fc, WorkArea(), arguments, n, out);
}

int TagCall::ArgumentOr(int n, String& out, const char* defaultText) const {
    return GetTagArgumentOr(fc, WorkArea(), arguments, n, out, defaultText);
}

int TagCall::NumberOr(int n, int& out, int defaultValue) const {
    return GetTagNumberOr(fc, WorkArea(), arguments, n, out, defaultValue);
}

int TagCall::Number(int n, int& out) const {
    return GetTagNumber(fc, WorkArea(), arguments, n, out);
}

// The first character of the list is its own delimiter: from ",a,b" the copy starting at position
// 1 is "a,b", and a blank for the ',' gives "a b".
void TagCall::ListText(String& out) const {
    out.Clear();
    if (arguments.GetLength() == 0) {
        return;
    }
    out.AssignSubstring(arguments.GetText(), 1, -1);
    out.ReplaceChar(0, arguments.GetText()[0], ' ', 0);
}

} // namespace vpg
