/*
 * Carries the command options of a context into the policies, with a rule for each option on
 * whether it beats a policy that is already set. ApplyCommandOptions also writes back to the
 * context when RTF output is asked for. The rule set name comes last: it goes through
 * ReadRuleSetLine and, when taken, derives the defaults again from all the policies set before it.
 */
#include "engine/context/Context.h"
#include "foundation/MessageSink.h"
#include "foundation/OutputType.h"
#include "policies/FC.h"

namespace vpg {
namespace {

constexpr int kRtfProductCode = 1;

// The copy rule of the options: a policy nobody set takes the option, and
// an option that is on also marks the policy set.
void CopyOption(IntPolicy& policy, int option) {
    if (!policy.IsSet()) {
        policy.SetValue(option);
    }
    if (option) {
        policy.SetSetFlag(1);
    }
}

// As CopyOption, but an option that is on wins over a set policy.
void CopyWinningOption(IntPolicy& policy, int option) {
    if (option || !policy.IsSet()) {
        policy.SetValue(option);
    }
    if (option) {
        policy.SetSetFlag(1);
    }
}

} // namespace

void FC::ApplyCommandOptions(Context& context) {
    ConversionOptions& options = context.options;
    CopyWinningOption(addContentsList, options.contents);
    CopyWinningOption(makeDirectory, context.fileLists.indexFlag);
    // The option replaces this policy even when it is set, but only an option that is on marks it
    // set.
    useDosFilenames.SetValue(options.dosNames);
    if (options.dosNames) {
        useDosFilenames.SetSetFlag(1);
        outputExtension.Assign(".HTM");
    } else if (outputFileExtension.GetText().GetLength() > 0) {
        outputExtension = outputFileExtension.GetText();
    } else {
        outputExtension.Assign(".html");
    }
    CopyOption(keepItSimple, options.simple);
    CopyOption(concatenateResultsIntoOneFile, options.concatenate);
    CopyOption(outputPolicyFile, options.samplePolicy);
    CopyOption(createALogFile, options.log);
    if (options.log) {
        outputLogFilename.SetText(options.logName);
        outputLogFilename.SetSetFlag(1);
    }
    // Echo off beats a set policy and is marked below; echo on only fills a policy that nobody
    // set, so a policy set to 0 stays 0 with echo on.
    if (!displayMessages.IsSet() || !options.echo) {
        displayMessages.SetValue(options.echo);
    }
    if (!options.echo) {
        displayMessages.SetSetFlag(1);
    }
    CopyOption(placeDocumentInFrames, options.frames);
    CopyOption(showTagsInOutput, options.tags);
    if (context.productCode == kRtfProductCode && options.rtf) {
        context.outputType = kRtfLikeOutput;
        ApplyRuleSetDefaults(0, 0);
    }
    if (options.compositionUnit) {
        inputFileIsACompositionUnit.SetValue(1);
        inputFileIsACompositionUnit.SetSetFlag(1);
    }
    if (options.output.folder.GetLength() > 0) {
        outputDirectory.SetText(options.output.folder);
        outputDirectory.SetSetFlag(1);
    }
    ApplyRuleSetOption(options);
}

void FC::ApplyRuleSetOption(ConversionOptions& options) {
    if (options.ruleSetName.GetLength() == 0) {
        return;
    }
    // The name is dressed as a policy line because ReadRuleSetLine looks for its key before the
    // colon: "ZUZ" becomes "Rule set to be used : ZUZ".
    String line("Rule set to be used : ");
    line += options.ruleSetName;
    int category = 0;
    if (ReadRuleSetLine(line, category) != 0) {
        messageBuffer.Assign("CTX.Command ERROR: Unrecognised RuleSet \"");
        messageBuffer += options.ruleSetName;
        messageBuffer.Append("\"");
        Message(messageBuffer.GetText(), kErrorLevel);
        // Without a name, a later call returns at the length test above and does not report the
        // error again.
        options.ruleSetName.Clear();
        return;
    }
    ApplyRuleSetDefaults(0, 0);
}

} // namespace vpg
