/*
 * Builds the text that takes the place of a formatting tag, in the form that the current output
 * type needs. Each handler gets a TagCall, reads its numbers or text from there and puts the
 * result in the call's replacement, directly or through call.Replace, then returns 1 or 0. The
 * handlers share no state with each other; two helpers serve the pairs that differ only in their
 * count or delimiter.
 */
#include "engine/context/Context.h"
#include "engine/directives/TagActions.h"
#include "engine/directives/TagArguments.h"
#include "engine/directives/TagExecution.h"
#include "foundation/MessageSink.h"
#include "policies/FC.h"

namespace vpg {
namespace {

// The most blanks that one NB or SPACES tag gives.
constexpr int kMostSpaces = 80;

// count blanks ("&nbsp;" for HTML-like output), at most kMostSpaces; none
// for a count below 1.
void ReplaceBySpaces(TagCall& call, int count) {
    // The limit below counts units, not characters, so 80 blanks as entities take 480 characters.
    const char* unit = call.OutputType() == kHtmlLikeOutput ? "&nbsp;" : " ";
    call.replacement.Clear();
    for (int i = 0; i < count && i < kMostSpaces; ++i) {
        call.replacement.Append(unit);
    }
    call.handled = 1;
}

// CT and OT: the tag stays in an output pass, unless mode 5 asks for the
// delimiter; outside the output passes it reads "||".
int ExecuteDelimiterTag(TagCall& call, const String& delimiter) {
    const bool outputPass = call.AnyOutputPass();
    if (outputPass && call.mode == kTagAsDelimiter) {
        call.Replace(delimiter.GetText());
        return 1;
    }
    if (!outputPass) {
        call.Replace("||");
        return 1;
    }
    // In the other modes of an output pass the replacement is left untouched, and 0 tells this
    // case from the two above.
    return 0;
}

} // namespace

int ExecuteBreak(TagCall& call) {
    switch (call.OutputType()) {
    case kHtmlLikeOutput:
        if (call.HtmlLike()) {
            call.replacement.Assign("<BR>");
        }
        break;
    case kRtfLikeOutput:
        if (call.RtfLike()) {
            call.replacement.Assign("\\par ");
        }
        break;
    case kPlainTextOutput:
        if (call.HtmlLike()) {
            call.replacement.Assign("\n");
        }
        break;
    default:
        break;
    }
    call.KeepReplacement();
    return 1;
}

int ExecuteNonBreakingSpaces(TagCall& call) {
    int count = 1;
    call.NumberOr(1, count, 1);
    ReplaceBySpaces(call, count);
    return 1;
}

int ExecuteSpaces(TagCall& call) {
    int first = 0;
    int second = 0;
    call.NumberOr(1, first, 0);
    call.NumberOr(2, second, 0);
    // A positive second argument wins over the first and is divided by 5 without remainder: 10 and
    // 60 give 12 blanks, 10 and 4 give none. The warning needs a difference above 2, so 10 and 65
    // (13 blanks) warns but 10 and 60 does not. Without a positive second argument the count is
    // the first one and no warning can arise.
    const int count = second > 0 ? second / 5 : first;
    if (first > 0 && (count - first > 2 || first - count > 2)) {
        call.ReportThroughLine("WARNING: SPACES tag has radically different sizes", kWarningLevel);
    }
    ReplaceBySpaces(call, count);
    return 1;
}

int ExecuteNewPage(TagCall& call) {
    call.Replace(" ");
    return 1;
}

int ExecuteText(TagCall& call) {
    // Leaves before the text is listed, with the replacement as it was.
    if ((call.HtmlLike() || call.RtfLike()) && !call.Output() && call.mode != kTagAsDelimiter) {
        return 1;
    }
    String text;
    call.ListText(text);
    call.Replace(text.GetText());
    return 1;
}

int ExecuteFormatOnly(TagCall& call) {
    call.KeepReplacement();
    return 1;
}

int ExecuteDebug(TagCall& call) {
    call.Replace("");
    return 1;
}

// Empties the replacement as ExecuteDebug does but returns 0, so the two are not interchangeable.
int ExecuteRemovedTag(TagCall& call) {
    call.Replace("");
    return 0;
}

int ExecuteTableOnlyTag(TagCall& call) {
    String name(call.name);
    name.ToUpper();
    String text("TAG ERROR: ");
    text += name;
    text.Append(" tag only valid inside tables");
    call.ReportThroughLine(text.GetText(), 10);
    call.Replace("");
    return 1;
}

int ExecuteCloseTag(TagCall& call) {
    return ExecuteDelimiterTag(call, call.fc.endTagDelimiter.GetText());
}

int ExecuteOpenTag(TagCall& call) {
    return ExecuteDelimiterTag(call, call.fc.startTagDelimiter.GetText());
}

int ExecuteEntity(TagCall& call) {
    call.KeepReplacement();
    // The number is only tested, not used: 0 or more returns 0, while one that is negative or
    // cannot be read is reported and returns 1.
    int code = -1;
    if (call.Number(1, code) && code >= 0) {
        return 0;
    }
    ReportTagParseError(call.fc, call.line, call.name, call.arguments, 1);
    return 1;
}

} // namespace vpg
