#include "engine/context/Context.h"
#include "engine/context/ProtectedPolicies.h"
#include "engine/directives/IncludeFiles.h"
#include "engine/directives/Preprocessor.h"
#include "engine/directives/TaggedLineType.h"
#include "engine/lines/SourceLine.h"
#include "foundation/MessageSink.h"
#include "foundation/PathHelpers.h"
#include "foundation/TextFile.h"
#include "policies/FC.h"

namespace vpg {
namespace {

constexpr int kPolicyChangeLevel = 7;

// Loads a copy of the policy line; 1 when it was taken.
int LoadLine(FC& policies, const String& policyLine, int& category) {
    String line(policyLine);
    return policies.LoadPolicyLine(line, category, 0, nullptr) == kLineTaken;
}

// A change of the analysis pass is carried into the later passes, except a
// change of the directive delimiter: every pass meets it on its own line and
// reads the directives before it with the delimiter in force there.
void CarryPolicyChange(FC& carried, const String& policyLine, int category) {
    const String delimiter(carried.directiveDelimiter.GetText());
    const int delimiterSet = carried.directiveDelimiter.IsSet();
    LoadLine(carried, policyLine, category);
    carried.directiveDelimiter.SetText(delimiter);
    carried.directiveDelimiter.SetSetFlag(delimiterSet);
}

} // namespace

int Preprocessor::HandleInclude() {
    if (!Is(Directive::INCLUDE)) {
        return 0;
    }
    String name;
    line_.GetField(2, ' ', name);
    String path;
    ResolveRelativePath(policies_.inputDirectory.GetText(), name, path);
    int opened = OpenInclude(path);
    const String& policyFolder = context_.options.policyFolder;
    if (!opened && policyFolder.GetLength() > 0) {
        ResolveRelativePath(policyFolder, name, path);
        name = path;
        opened = OpenInclude(path);
    }
    if (IsOutputPass()) {
        if (opened) {
            policies_.InfoMessage((String("INFO: Opened include file \"") + name + "\"").GetText());
        } else {
            policies_.Message(
                (String("ERROR: Failed to open include file \"") + name + "\"").GetText(),
                kErrorLevel);
        }
    }
    return 1;
}

// Why a file cannot be opened (an include loop, too deep a nesting) is told
// by the reader, like the failure itself, only in the output pass.
int Preprocessor::OpenInclude(const String& path) {
    MessageSink* sink = reader_.pGetMessageSink();
    if (!IsOutputPass()) {
        reader_.SetMessageSink(nullptr);
    }
    const int opened = OpenIncludePath(reader_, path);
    reader_.SetMessageSink(sink);
    return opened;
}

int Preprocessor::HandleChangePolicy() {
    if (!Is(Directive::CHANGE_POLICY)) {
        return 0;
    }
    const String policyLine = ValueOf(line_.AnalysisText, Directive::CHANGE_POLICY);
    int category = 0;
    if (!ClassifyPolicyLine(policyLine, category)) {
        Report(String("WARNING: Ignored CHANGE_POLICY line \"") + policyLine + "\"", kErrorLevel);
        return 1;
    }
    if (category == 1 || category == 2) {
        LoadLine(policies_, policyLine, category);
        policies_.ApplyRuleSetDefaults(0, 0);
    } else if (category == 3 || category == 4) {
        Deliver(kTaggedChangePolicy);
    } else {
        policies_.Message("UNSUPPORTED CASE : Valid Policy Type", kErrorLevel);
        return 1;
    }
    if (IsAnalysisPass() && category != 4) {
        policies_.Message((String("POLICY: Changed - ") + policyLine).GetText(),
                          kPolicyChangeLevel);
        if (FC* carried = context_.pGetPolicies()) {
            CarryPolicyChange(*carried, policyLine, category);
        }
    }
    return 1;
}

// Classifies the policy line on the reader's own policy set, which belongs to
// no context, so that nothing of the conversion changes. A line for a policy
// that chooses a file or a folder is refused like an unknown one.
int Preprocessor::ClassifyPolicyLine(const String& policyLine, int& category) {
    if (IsProtectedPolicyLine(policyLine)) {
        return 0;
    }
    if (!privatePolicies_) {
        privatePolicies_ = std::make_unique<FC>();
    }
    return LoadLine(*privatePolicies_, policyLine, category);
}

} // namespace vpg
