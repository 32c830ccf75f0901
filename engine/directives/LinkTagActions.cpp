/*
 * Carries out the tags that lead somewhere or mark a place to lead to. GOTO and POPUP share one
 * path: read the target and its display text, adapt both to the output type, then look the target
 * up among the headings and choose the replacement. HYPERLINK and LINKPOINT work on their own
 * arguments. A return of 1 means that the tag is dealt with, which includes the passes in which it
 * has nothing to write.
 */
#include "engine/context/Context.h"
#include "engine/directives/BlockTags.h"
#include "engine/directives/EmphasisMarkers.h"
#include "engine/directives/TagActions.h"
#include "engine/lines/HeadingSearch.h"
#include "engine/lines/OutputEscapes.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"

namespace vpg {
namespace {

constexpr int kUnderlinedHeadingType = 111;

// What a GOTO or POPUP tag leads to and shows.
struct LinkTarget {
    String target;
    String display;
    bool quoted = false; // written as one unseparated target
    bool entity = false; // the display text holds entities of its own
};

// Arguments without a blank are one target as a whole, which also serves as the display text and
// is later put in quotes. Otherwise the first argument is the target and the second the display
// text, with the target as its default.
void ReadLinkTarget(TagCall& call, LinkTarget& link) {
    if (!call.arguments.ContainsChar(' ')) {
        call.ListText(link.target);
        link.target.Trim(0, nullptr);
        link.display = link.target;
        link.quoted = true;
        return;
    }
    call.ArgumentOr(1, link.target, "");
    call.ArgumentOr(2, link.display, link.target.GetText());
}

bool CountsDiffer(const String& a, const String& b, char c) {
    return a.CountChar(c) != b.CountChar(c);
}

void PrepareHtmlDisplay(TagCall& call, LinkTarget& link) {
    static const String kNoLine;
    const String& asRead = call.line != nullptr ? call.line->RawText : kNoLine;
    // A line read without <, > or & cannot have brought such characters into the display text, so
    // what stands there now was put in by earlier steps and must not be encoded again; only the
    // emphasis markers are converted. With one of them in the line, the display text is encoded
    // instead. Without a line the empty string takes the first way.
    if (!asRead.ContainsChar('<') && !asRead.ContainsChar('>') && !asRead.ContainsChar('&')) {
        link.entity = link.display.ContainsChar('&') && link.display.ContainsChar(';');
        ConvertEmphasisMarkers(call.fc, call.context, link.display);
        return;
    }
    link.entity = CountsDiffer(asRead, link.display, '<') ||
                  CountsDiffer(asRead, link.display, '>') ||
                  CountsDiffer(asRead, link.display, '&');
    EncodeEntities(call.fc, call.context, link.display);
}

// Removes the first opening and the first closing group while both are there.
void RemoveGroupPairs(String& text, const char* opening, const char* closing) {
    while (text.Contains(opening) && text.Contains(closing)) {
        text.Replace(0, opening, "", 1, 1, nullptr, nullptr);
        text.Replace(0, closing, "", 1, 1, nullptr, nullptr);
    }
}

// Takes the escapes off the target, so \'7b is a plain { again and a doubled backslash a single
// one. The display text keeps its escapes, since it may be written to the output.
void PrepareRtfTarget(TagCall& call, LinkTarget& link) {
    link.target.ReplaceAll("\\'7b", "{", 0, 1);
    link.target.ReplaceAll("\\'7d", "}", 0, 1);
    link.target.ReplaceAll("\\\\", "\\", 0, 1);
    // The bold italic pair must go first: its closing part ends in \i0}, which the italic pass
    // would otherwise cut off and so leave half a group. As an example of the bold pass, {\b
    // Intro\b0} becomes Intro.
    RemoveGroupPairs(link.target, "{\\b\\i ", "\\b0\\i0}");
    RemoveGroupPairs(link.target, "{\\b ", "\\b0}");
    RemoveGroupPairs(link.target, "{\\i ", "\\i0}");
    ConvertEmphasisMarkers(call.fc, call.context, link.display);
}

void PrepareLink(TagCall& call, LinkTarget& link) {
    ReadLinkTarget(call, link);
    if (call.OutputType() == kHtmlLikeOutput) {
        PrepareHtmlDisplay(call, link);
    } else if (call.OutputType() == kRtfLikeOutput) {
        PrepareRtfTarget(call, link);
    }
}

// The target in the heading list: found, the replacement stays as the
// caller made it (quoted for a quoted target); otherwise it is reported and
// the display text shows.
void ResolveLink(TagCall& call, const LinkTarget& link, const char* kind) {
    int type = kUnderlinedHeadingType;
    String fileName;
    String extension;
    String linkName;
    const LinePosition position = call.line != nullptr ? call.line->StartPosition : LinePosition();
    // Only whether a heading was found matters here; the file, extension and link names that come
    // back are not used.
    if (FindHeadingTarget(call.fc, 1, position, type, link.target, fileName, extension, linkName) !=
        nullptr) {
        if (link.quoted) {
            call.replacement = String("\"") + call.replacement + "\"";
        }
        call.KeepReplacement();
        return;
    }
    // Plain text output can get here through the HTML-like test of the caller; there a missing
    // target shows its display text with no report.
    if (call.OutputType() != kPlainTextOutput) {
        String text("TAG ERROR: Unable to locate ");
        text.Append(kind);
        text.Append(" target \"");
        text += link.target;
        text.Append("\"");
        call.ReportThroughLine(text.GetText(), 10);
    }
    call.Replace(link.display.GetText());
}

int ExecuteLink(TagCall& call, const char* kind) {
    if (call.Analysis() || call.Contents()) {
        return 1;
    }
    LinkTarget link;
    PrepareLink(call, link);
    // Only these two kinds of writer look the target up. Another output pass shows the display
    // text after the byte A7 and a blank, and what remains shows it in angle brackets. The blank
    // also ends the hex escape, which would otherwise take in hex digits that follow it.
    if (call.RtfLike() || call.HtmlLike()) {
        ResolveLink(call, link, kind);
    } else if (call.Output()) {
        call.Replace((String("\xA7 ") + link.display).GetText());
    } else {
        call.Replace((String("<") + link.display + ">").GetText());
    }
    return 1;
}

bool IsQuotedHyperlinkKind(const String& kind) {
    return kind.Equals("POLICY", 0, 0) || kind.Equals("TAGGING", 0, 0);
}

} // namespace

int ExecuteGoto(TagCall& call) {
    return ExecuteLink(call, "GOTO");
}

int ExecutePopup(TagCall& call) {
    // For a Windows help source the link is resolved only by the RTF-like writer. In other cases
    // the tag counts as done with its replacement untouched, without the bracketed text that
    // ExecuteLink would write.
    if (call.OutputType() != kRtfLikeOutput || !call.fc.makeWindowsHelpSourceFile.GetValue()) {
        return ExecuteLink(call, "POPUP");
    }
    if (call.Analysis() || call.Contents()) {
        return 1;
    }
    LinkTarget link;
    PrepareLink(call, link);
    if (call.RtfLike()) {
        ResolveLink(call, link, "POPUP");
    }
    return 1;
}

int ExecuteHyperlink(TagCall& call) {
    if (call.Analysis() || call.Contents()) {
        return 1;
    }
    // Text is written for PDF output and for plain text from the HTML-like writer; elsewhere the
    // replacement stays as it was. With no third argument the target itself is shown.
    if (call.OutputType() == kPdfOutput ||
        (call.OutputType() == kPlainTextOutput && call.HtmlLike())) {
        String kind;
        String target;
        String text;
        call.ArgumentOr(1, kind, "");
        call.ArgumentOr(2, target, "");
        call.ArgumentOr(3, text, target.GetText());
        if (IsQuotedHyperlinkKind(kind)) {
            text = String("\"") + text + "\"";
        }
        call.Replace(text.GetText());
    }
    return 1;
}

int ExecuteLinkPoint(TagCall& call) {
    String anchor;
    // The anchor is read before the pass is looked at, so a tag that cannot be parsed is reported
    // in whichever pass meets it.
    if (!call.Argument(1, anchor)) {
        String list;
        call.ListText(list);
        call.ReportThroughLine((String("TAG ERROR: Failed to parse: ") + list).GetText(), 10);
        return 0;
    }
    if (call.Analysis()) {
        return 1;
    }
    // The contents pass registers the anchor with its line and writes nothing; the anchor itself
    // is written in the output branches below.
    if (call.Contents()) {
        call.context.AddLinkPoint(call.fc, call.line, anchor);
        return 1;
    }
    // The output type and the writer must agree. A pair not listed here returns 0, so the tag
    // counts as not executed.
    if (call.OutputType() == kHtmlLikeOutput && call.HtmlLike()) {
        call.Replace((String("<A NAME=\"") + anchor + "\"> </A>").GetText());
    } else if (call.OutputType() == kRtfLikeOutput && call.RtfLike()) {
        String bookmark;
        MakeBookmarkName(call.fc, anchor, bookmark);
        call.Replace((String("{\\*\\bkmkstart ") + bookmark + "}").GetText());
    } else if (call.OutputType() == kPlainTextOutput && call.HtmlLike()) {
        call.Replace("");
    } else if (call.OutputType() == kPdfOutput && call.Output()) {
        call.Replace("");
    } else {
        return 0;
    }
    return 1;
}

} // namespace vpg
