/*
 * Maps the name of an in-line tag to a function and runs it. ExecuteTag checks the output type,
 * leaves colours and fonts of HTML-like output to the line writer, looks the name up in the table
 * and finally offers an unexecuted tag to the typesetting set. The arguments travel to the action
 * in one TagCall. A result of 1 means executed, 0 means not.
 */
#include "engine/context/Context.h"
#include "engine/directives/TagActions.h"
#include "engine/directives/TagExecution.h"
#include "engine/directives/TypesettingVariant.h"
#include "policies/FC.h"

namespace vpg {
namespace {

// One row of the action table. A row that leaves out usesLine gets 0, so an action that touches
// the texts of its line must state the 1.
struct TagAction {
    const char* name;
    int (*execute)(TagCall& call);
    // 1 when the action reads or changes the texts of the tag's line.
    int usesLine = 0;
};

// The names in the order in which they are compared; the first that matches
// runs its action.
const TagAction kTagActions[] = {
    {"END_HEADING", ExecuteEndHeading, 1},
    {"CHANGE_INDENT", ExecuteChangeIndent},
    {"COLOR", ExecuteColour},
    {"COLOUR", ExecuteColour},
    {"CT", ExecuteCloseTag},
    {"DEFINE_VARIABLE", ExecuteRemovedTag},
    {"ENTITY", ExecuteEntity},
    {"FILENAME", ExecuteFileName},
    {"FO", ExecuteFormatOnly},
    {"FONT", ExecuteFont},
    {"FRACTION", ExecuteFraction},
    {"DEBUG", ExecuteDebug},
    {"HTML", ExecuteHtml},
    {"HTML_COMMENT", ExecuteHtmlComment},
    {"GOTO", ExecuteGoto},
    {"HYPERLINK", ExecuteHyperlink},
    {"NB", ExecuteNonBreakingSpaces},
    {"OT", ExecuteOpenTag},
    {"POPUP", ExecutePopup},
    {"RESTORE_CONTEXT", ExecuteRemovedTag},
    {"SAVE_CONTEXT", ExecuteRemovedTag},
    {"SPACES", ExecuteSpaces},
    {"SOURCE_FILE", ExecuteSourceFile},
    {"STYLE", ExecuteStyle},
    {"TEXT", ExecuteText},
    {"VARIABLE", ExecuteVariable},
    {"IMAGE", ExecuteImage},
    {"LINERULE", ExecuteLineRule},
    {"LINKPOINT", ExecuteLinkPoint},
    {"BR", ExecuteBreak},
    {"PAGE", ExecutePage},
    {"PAGE_MARKER", ExecutePageMarker},
    {"NEW_PAGE", ExecuteNewPage},
    {"SUPER", ExecuteSuperscript},
    {"SUB", ExecuteSubscript},
    {"TIMESTAMP", ExecuteTimestamp},
    {"TOC", ExecuteToc},
    {"RULESET", ExecuteRuleSet},
    {"VERSION", ExecuteVersion},
    {"CONTENTS_LIST", ExecuteContentsList},
    {"HEADING", ExecuteHeading, 1},
    {"VALIGN", ExecuteTableOnlyTag},
    {"VERTICAL_ALIGNMENT", ExecuteTableOnlyTag},
};

bool IsName(const String& name, const char* wanted) {
    return name.Equals(wanted, 0, 0) != 0;
}

// Colours and fonts are left to the HTML-like writer of a line.
bool IsLeftToHtmlWriter(const TagCall& call) {
    // In modes other than 0 and 1 these tags run their table actions like the rest.
    return call.HtmlLike() && (call.mode == 0 || call.mode == 1) &&
           (IsName(call.name, "COLOR") || IsName(call.name, "COLOUR") || IsName(call.name, "FONT"));
}

// The tags of the typesetting tag set; this program has none.
int ExecuteTypesettingTag(TagCall&) {
    return 0;
}

// Returns null for an unknown name, which both callers must test for.
const TagAction* FindTagAction(const String& name) {
    for (const TagAction& action : kTagActions) {
        if (IsName(name, action.name)) {
            return &action;
        }
    }
    return nullptr;
}

} // namespace

// Lets a caller learn, without running the tag, whether its action depends on the line. An unknown
// name gives 0, the same as an action that leaves the line alone.
int TagActionUsesLine(const String& name) {
    const TagAction* action = FindTagAction(name);
    return action != nullptr ? action->usesLine : 0;
}

int ExecuteTag(int mode, SourceLine* line, const String& tagText, const String& name,
               const String& arguments, OutputConverter* converter, FC& fc, Context& context,
               int& handled, String& replacement) {
    // Guards the actions, which choose their text by output type: a type outside the known range
    // is reported and no action runs.
    if (context.outputType < kHtmlLikeOutput || context.outputType > kPdfOutput) {
        fc.Message("UNSUPPORTED CASE: Output Format in ExecuteTag", 10);
        return 0;
    }
    TagCall call{mode,      line, tagText, name,    arguments,
                 converter, fc,   context, handled, replacement};
    if (IsLeftToHtmlWriter(call)) {
        // Reports the tag as executed although no action ran and no replacement was made.
        return 1;
    }
    const TagAction* action = FindTagAction(name);
    // An unknown name and an action that declines both give 0 and are treated alike from here on.
    int executed = action != nullptr ? action->execute(call) : 0;
    // Known tags can arrive here too: IMAGE outside object mode returns 0 and is offered to the
    // typesetting set.
    if (!executed && IsTypesettingVariant()) {
        executed = ExecuteTypesettingTag(call);
    }
    return executed;
}

} // namespace vpg
