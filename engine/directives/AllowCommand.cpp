/*
 * Changes the recognition switches of a tracker from a comma-separated word list.
 * ParseAllowCommand cuts the directive from the text, then takes the words from left to right, so
 * later words act on the result of earlier ones. Each known word stands for a range of the switch
 * array, which SetSwitches fills with one value.
 */
#include "engine/directives/AllowCommand.h"

#include "engine/context/Context.h"
#include "policies/FC.h"

namespace vpg {
namespace {

// The ranges depend on the order of AllowSwitch: the word Lists covers indices 3 to 6, from
// AllowNumberedBullets to AllowCharacterBullets, so a switch put between them changes what the
// word means.
void SetSwitches(AllowState& state, int first, int count, int value) {
    for (int i = first; i < first + count; ++i) {
        state.allow[i] = value;
    }
}

int IsOutputAnalysis(const Context* context) {
    return context != nullptr && context->trackers.codeLocation == AnalysisLocation &&
           (context->fileState.htmlLike || context->fileState.rtfLike ||
            context->fileState.outputPass);
}

void ReportUnknownWord(FC& policies, const String& word, int allow) {
    policies.messageBuffer = allow ? "TAG ERROR: Unknown ALLOW command : \""
                                   : "TAG ERROR: Unknown DISALLOW command : \"";
    policies.messageBuffer += word;
    policies.messageBuffer.AppendChar('"');
    policies.Message(policies.messageBuffer.GetText(), 10);
}

} // namespace

void ParseAllowCommand(FC& policies, AllowState& state, const char* text, int allow) {
    Context* context = policies.pGetContext();
    String commands(text);
    if (context != nullptr) {
        const String& directive =
            context->directiveTags.Text(allow ? Directive::ALLOW : Directive::DISALLOW);
        commands.Replace(0, directive.GetText(), "", 1, 0, nullptr, nullptr);
    }
    commands.Trim(0, nullptr);
    // An empty list is one empty word.
    const int words = commands.CountChar(',') + 1;
    String word;
    for (int n = 1; n <= words; ++n) {
        commands.GetField(n, ',', word);
        word.Trim(0, nullptr);
        if (word.Equals("Headings", 0, 0)) {
            SetSwitches(state, AllowNumberedHeadings, kHeadingSwitches, allow);
        } else if (word.Equals("Lists", 0, 0)) {
            SetSwitches(state, AllowNumberedBullets, kListSwitches, allow);
        } else if (word.Equals("All", 0, 0)) {
            SetSwitches(state, 0, kAllowSwitches, allow);
        } else if (word.Equals("Reset", 0, 0)) {
            // Reset sets the opposite value, so that the words after it stand out: ALLOW with
            // "Reset,Lists" first sets all eleven switches to 0 and then only 3 to 6 to 1.
            SetSwitches(state, 0, kAllowSwitches, allow ? 0 : 1);
        } else if (IsOutputAnalysis(context)) {
            ReportUnknownWord(policies, word, allow);
        }
    }
}

} // namespace vpg
