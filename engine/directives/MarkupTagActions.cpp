/*
 * Carries out the tags that change the look of text or pass markup through. The actions read their
 * arguments from the call, choose a form by output type and active writer, and hand it back as the
 * replacement. A return of 0 tells the caller that the tag was not executed; several actions
 * return 1 after a failed parse as well, having reported it and kept the replacement. STYLE is the
 * one that leaves something for later, in the trackers of the context.
 */
#include "engine/context/Context.h"
#include "engine/directives/CompoundTags.h"
#include "engine/directives/TagActions.h"
#include "engine/directives/TagArguments.h"
#include "engine/directives/TagExecution.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"
#include "policies/FontSpec.h"

namespace vpg {
namespace {

// The HTML comment marks of rule sets 1 and 2 stand apart from their text.
void SpaceCommentMarks(String& text) {
    // The first two steps add a blank whether or not one is there, and the last two take the
    // surplus away. Thus <!--x--> becomes <!-- x -->, and a comment that is already spaced comes
    // out as it went in.
    text.ReplaceAll("<!--", "<!-- ", 0, 1);
    text.ReplaceAll("-->", " -->", 0, 1);
    text.ReplaceAll("<!--  ", "<!-- ", 0, 1);
    text.ReplaceAll("  -->", " -->", 0, 1);
}

bool UsesRuleSet(const FC& fc) {
    return fc.ruleSet == kQuistelRuleSet || fc.ruleSet == kZuzRuleSet;
}

void ReportFailedParse(TagCall& call) {
    String list;
    call.ListText(list);
    String text("TAG ERROR: Failed to parse: ");
    text += list;
    call.ReportThroughLine(text.GetText(), 10);
}

// SUPER and SUB: the markup of the HTML-like and RTF-like writers; in a
// heading text (mode 8) the bare text for the other output types.
int ExecuteScript(TagCall& call, const char* htmlStart, const char* htmlEnd, const char* rtfStart) {
    String text;
    if (!call.Argument(1, text)) {
        ReportFailedParse(call);
        return 0;
    }
    String result;
    // The heading text mode is tested before the RTF-like writer, so a heading gets no RTF group.
    // For HTML-like output the heading does get the markup, as the inner test looks at the output
    // type alone.
    if (call.HtmlLike() || call.mode == kTagInHeadingText) {
        if (call.OutputType() == kHtmlLikeOutput) {
            result.Assign(htmlStart);
            result += text;
            result.Append(htmlEnd);
        } else {
            result = text;
        }
    } else if (call.RtfLike()) {
        // The start text opens a group and ends in a blank that closes the control word, so the
        // text cannot run into it; the brace after the text ends the raised or lowered setting.
        result.Assign(rtfStart);
        result += text;
        result.Append("}");
    } else {
        return 0;
    }
    call.Replace(result.GetText());
    return 1;
}

void ReportEmptyPart(TagCall& call, const String& part, const char* message,
                     const String& fraction) {
    // An empty part is only reported. The caller goes on and writes the fraction with that part
    // empty.
    if (part.GetLength() > 0) {
        return;
    }
    String text(message);
    text += fraction;
    call.fc.Message(text.GetText(), 10);
}

// The contents-list writer of RTF-like output; this program has none.
void WriteRtfContentsList(int, int, int) {}

} // namespace

int ExecuteColour(TagCall& call) {
    String colour;
    // The colour that comes back is not used here, and the tag itself leaves no text behind.
    ParseColourTag(call.fc, call.WorkArea(), call.line, call.name, call.arguments, colour);
    call.Replace("");
    return 1;
}

int ExecuteFont(TagCall& call) {
    // The replacement is marked as kept first and emptied below when both policies are off. With
    // either of them on, the result of the parse decides whether the tag counts as executed.
    call.KeepReplacement();
    if (call.fc.addFontMarkup.GetValue() || call.fc.addEmphasisAndBoldMarkup.GetValue()) {
        FontSpec font;
        return ParseFontTag(call.fc, call.context, call.line, call.name, call.arguments, font);
    }
    call.replacement.Clear();
    return 1;
}

int ExecuteFraction(TagCall& call) {
    String fraction;
    if (!call.Argument(1, fraction)) {
        ReportTagParseError(call.fc, call.line, call.name, call.arguments, 1);
        call.KeepReplacement();
        return 1;
    }
    String numerator;
    String denominator;
    // The parts lie on both sides of the slash: 1/2 gives 1 and 2, written as
    // <SUP>1</SUP>/<SMALL>2</SMALL> in HTML. The RTF form moves the slash into the lowered group.
    fraction.GetField(1, '/', numerator);
    fraction.GetField(2, '/', denominator);
    numerator.Trim(0, nullptr);
    denominator.Trim(0, nullptr);
    ReportEmptyPart(call, numerator, "TAG ERROR: FRACTION has no numerator - ", fraction);
    ReportEmptyPart(call, denominator, "TAG ERROR: FRACTION has no denominator - ", fraction);
    String result;
    if (call.OutputType() == kHtmlLikeOutput && call.HtmlLike()) {
        result = String("<SUP>") + numerator + "</SUP>/<SMALL>" + denominator + "</SMALL>";
    } else if (call.OutputType() == kRtfLikeOutput && call.RtfLike()) {
        result =
            String("{\\super\\kerning0 ") + numerator + "}{\\sub\\kerning0 /" + denominator + "}";
    } else if (call.OutputType() == kPlainTextOutput && call.HtmlLike()) {
        call.Replace(fraction.GetText());
        return 1;
    } else {
        // The fraction as written; in an output pass it counts as executed,
        // so that the unimplemented-tag path does not blank it.
        call.Replace(fraction.GetText());
        return call.Output() ? 1 : 0;
    }
    call.Replace(result.GetText());
    return 1;
}

int ExecuteHtml(TagCall& call) {
    String text;
    // The arguments go out unescaped, and only to HTML. For other output the text is still empty
    // at the end, so the tag vanishes there.
    if (call.OutputType() == kHtmlLikeOutput && call.HtmlLike()) {
        text = call.arguments;
        if (UsesRuleSet(call.fc)) {
            SpaceCommentMarks(text);
        }
    }
    call.Replace(text.GetText());
    return 1;
}

int ExecuteHtmlComment(TagCall& call) {
    String text;
    if (call.OutputType() == kHtmlLikeOutput && call.HtmlLike()) {
        text = String("<!-- ") + call.arguments + " -->";
    }
    call.Replace(text.GetText());
    return 1;
}

int ExecuteStyle(TagCall& call) {
    String style;
    if (!call.Argument(1, style)) {
        ReportTagParseError(call.fc, call.line, call.name, call.arguments, 1);
        call.KeepReplacement();
        return 1;
    }
    switch (call.OutputType()) {
    case kRtfLikeOutput: {
        // Returns before the pending style is touched, so that an analysis pass cannot leave a
        // style behind for the output.
        if (call.Analysis() || !call.RtfLike()) {
            return 1;
        }
        String& pending = call.context.trackers.pendingStyle;
        // There is room for one waiting style. If another tag comes before it was used, the older
        // one is reported and then overwritten.
        if (pending.GetLength() > 0) {
            call.ReportThroughLine(
                (String("TAG ERROR: Unimplemented STYLE tag discarded ") + pending).GetText(), 10);
        }
        // The text of the tag is stored, not the parsed style name, so whoever takes it up has to
        // parse it again.
        pending = call.tagText;
        call.Replace("");
        return 1;
    }
    // A break from this switch leads to the end of the method, where the replacement is kept and
    // the tag counts as not executed.
    case kPdfOutput:
        if (call.Output()) {
            call.Replace("");
            return 1;
        }
        break;
    default:
        if (call.HtmlLike()) {
            call.Replace("");
            return 1;
        }
        break;
    }
    call.KeepReplacement();
    return 0;
}

int ExecuteSuperscript(TagCall& call) {
    return ExecuteScript(call, "<SUP>", "</SUP>", "{\\super\\kerning0 ");
}

int ExecuteSubscript(TagCall& call) {
    return ExecuteScript(call, "<SUB>", "</SUB>", "{\\sub\\kerning0 ");
}

int ExecuteContentsList(TagCall& call) {
    if (call.Analysis() || call.Contents()) {
        return 1;
    }
    int depth = 0;
    int columns = 1;
    int flags = 0;
    // Missing numbers default to 0, 1 and 0. They reach the writer only in the RTF-like case, and
    // the tag is blanked in any case.
    call.NumberOr(1, depth, 0);
    call.NumberOr(2, columns, 1);
    call.NumberOr(3, flags, 0);
    if (call.RtfLike()) {
        WriteRtfContentsList(depth, columns, flags);
    }
    call.Replace("");
    return 1;
}

} // namespace vpg
