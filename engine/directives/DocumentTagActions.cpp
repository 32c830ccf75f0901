/*
 * Holds tag actions that put facts about the run or the document into the text, such as the input
 * name, the date or the value of a variable, along with a few that mostly check or report. An
 * action gets everything through its TagCall and hands its text back with Replace. The result is 1
 * when the tag counts as executed and 0 when it does not.
 */
#include "engine/context/Context.h"
#include "engine/directives/TagActions.h"
#include "engine/directives/TagArguments.h"
#include "engine/directives/TagExecution.h"
#include "engine/lines/SourceLine.h"
#include "foundation/FormatHelpers.h"
#include "foundation/HtmlColours.h"
#include "foundation/MessageSink.h"
#include "policies/FC.h"

namespace vpg {
int ExecuteFileName(TagCall& call) {
    call.Replace(call.fc.inputName.GetText());
    return 1;
}

int ExecuteVersion(TagCall& call) {
    const bool outputPass = call.AnyOutputPass();
    // In an output pass only the two modes named here get the version text; in other modes the tag
    // counts as executed but gives no replacement.
    if (!outputPass || call.mode == kTagAsDelimiter || call.mode == kTagVersionWanted) {
        call.Replace(call.fc.versionText.GetText());
    }
    return 1;
}

int ExecuteTimestamp(TagCall& call) {
    String today;
    TodayString(today);
    call.Replace(today.GetText());
    return 1;
}

int ExecuteRuleSet(TagCall& call) {
    switch (call.fc.ruleSet) {
    case kQuistelRuleSet:
        call.Replace("Quistel Ruleset");
        break;
    case kZuzRuleSet:
        call.Replace("ZUZ Ruleset");
        break;
    default:
        call.Replace("no Ruleset");
        break;
    }
    return 1;
}

int ExecuteVariable(TagCall& call) {
    String variable;
    if (!call.Argument(1, variable)) {
        call.fc.Message("TAG_ERROR: Failed to parse DEFINE_VARIABLE tag", 10);
        // The empty replacement and the 1 make the unreadable tag disappear from the text.
        call.Replace("");
        return 1;
    }
    // The lookup takes a position as well as a name; a tag without a line passes a default
    // position.
    const LinePosition position = call.line != nullptr ? call.line->EndPosition : LinePosition();
    String value;
    call.context.fileState.definitions.ResolveVariable(call.fc, variable.GetText(), position,
                                                       value);
    call.Replace(value.GetText());
    return 1;
}

int ExecuteSourceFile(TagCall& call) {
    String text;
    call.ArgumentOr(1, text, "source file");
    // Only HTML-like output can carry the link, and only outside the analysis and contents passes.
    // With "guide" and ".txt" as name and extension the link points to "guide.txt".
    if (call.Analysis() || call.Contents() || call.OutputType() == kPlainTextOutput ||
        call.RtfLike()) {
        call.Replace(text.GetText());
    } else if (call.HtmlLike()) {
        const FileState& state = call.context.fileState;
        String link(" <A HREF=\"");
        link += state.inputNamePart;
        link += state.inputExtension;
        link.Append("\">");
        link += text;
        link.Append("</A> ");
        call.Replace(link.GetText());
    }
    return 1;
}

int ExecutePage(TagCall& call) {
    // Keeps the earlier passes quiet, so that the message is not repeated for each of them.
    if (call.AnyOutputPass()) {
        call.fc.Message("INFO: The Page tag is not currently implemented", 1);
    }
    call.Replace("");
    return 1;
}

int ExecutePageMarker(TagCall& call) {
    // Page markers must be dealt with before the action table is reached; arriving here is an
    // internal error.
    call.fc.Message("PROGRAM ERROR: call to ExecutePageMarker", 10);
    return 0;
}

int ExecuteImage(TagCall& call) {
    // Only a caller that asks for an object can use an image; for others the tag counts as not
    // executed.
    return call.mode == kTagAsObject ? 1 : 0;
}

int ExecuteLineRule(TagCall& call) {
    int alignment = 0;
    GetTagAlignment(call.fc, call.WorkArea(), call.arguments, 4, alignment);
    String colour;
    // The colour is read here only to warn about one that does not parse; the warning does not
    // change the result.
    if (call.Argument(5, colour)) {
        String normalised;
        if (!ParseColourValue(colour, normalised)) {
            String text("WARNING: \"");
            text += colour;
            text.Append("\" is not a standard HTML colour");
            call.fc.Message(text.GetText(), kWarningLevel);
        }
    }
    return call.mode == kTagAsObject ? 1 : 0;
}

} // namespace vpg
