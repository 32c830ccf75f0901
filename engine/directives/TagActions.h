#pragma once

#include "foundation/OutputType.h"
#include "foundation/String.h"

namespace vpg {

class Context;
class FC;
class OutputConverter;
class SourceLine;
class TagWorkArea;

// One call of a tag action: the arguments of ExecuteTag with the pass flags
// and the small services that every action uses.
struct TagCall {
    int mode;
    SourceLine* line; // may be null
    const String& tagText;
    const String& name;
    const String& arguments;
    OutputConverter* converter; // may be null
    FC& fc;
    Context& context;
    int& handled;
    String& replacement;

    int OutputType() const;
    // The pass flags: analysis, contents, output, and the HTML-like and
    // RTF-like output passes (never on in this program).
    bool Analysis() const;
    bool Contents() const;
    bool Output() const;
    bool HtmlLike() const;
    bool RtfLike() const;
    // One of the output passes (output, HTML-like, RTF-like).
    bool AnyOutputPass() const { return Output() || HtmlLike() || RtfLike(); }
    TagWorkArea& WorkArea() const;

    // The tag is replaced by the text.
    void Replace(const char* text);
    // The tag is replaced by the replacement as the caller made it.
    void KeepReplacement() { handled = 1; }
    // Through the line when there is one, else through the policy set.
    void ReportThroughLine(const char* text, int level) const;
    // Argument n as text, with or without a default (see GetTagArgumentText).
    int Argument(int n, String& out) const;
    int ArgumentOr(int n, String& out, const char* defaultText) const;
    int NumberOr(int n, int& out, int defaultValue) const;
    int Number(int n, int& out) const;
    // The argument list without its first character, every delimiter a blank.
    void ListText(String& out) const;
};

// The actions, each returning executed.
int ExecuteBreak(TagCall& call);
int ExecuteNonBreakingSpaces(TagCall& call);
int ExecuteSpaces(TagCall& call);
int ExecuteNewPage(TagCall& call);
int ExecuteText(TagCall& call);
int ExecuteFormatOnly(TagCall& call);
int ExecuteDebug(TagCall& call);
int ExecuteRemovedTag(TagCall& call);
int ExecuteTableOnlyTag(TagCall& call);
int ExecuteCloseTag(TagCall& call);
int ExecuteOpenTag(TagCall& call);
int ExecuteEntity(TagCall& call);

int ExecuteFileName(TagCall& call);
int ExecuteVersion(TagCall& call);
int ExecuteTimestamp(TagCall& call);
int ExecuteRuleSet(TagCall& call);
int ExecuteVariable(TagCall& call);
int ExecuteSourceFile(TagCall& call);
int ExecutePage(TagCall& call);
int ExecutePageMarker(TagCall& call);
int ExecuteImage(TagCall& call);
int ExecuteLineRule(TagCall& call);

int ExecuteColour(TagCall& call);
int ExecuteFont(TagCall& call);
int ExecuteFraction(TagCall& call);
int ExecuteHtml(TagCall& call);
int ExecuteHtmlComment(TagCall& call);
int ExecuteStyle(TagCall& call);
int ExecuteSuperscript(TagCall& call);
int ExecuteSubscript(TagCall& call);
int ExecuteContentsList(TagCall& call);

int ExecuteGoto(TagCall& call);
int ExecutePopup(TagCall& call);
int ExecuteHyperlink(TagCall& call);
int ExecuteLinkPoint(TagCall& call);

int ExecuteHeading(TagCall& call);
int ExecuteEndHeading(TagCall& call);
int ExecuteToc(TagCall& call);
int ExecuteChangeIndent(TagCall& call);

} // namespace vpg
