#include "engine/context/FileSpecification.h"
#include "policies/FC.h"

namespace vpg {

// The conversion context is not built yet: no set has a context, so each
// operation answers as for a set without one.

int FC::GetProductCode() const {
    return 0;
}

int FC::GetOutputType() const {
    return -1;
}

int FC::IsAnalysisState() const {
    return 0;
}

int FC::IsContentsPass() const {
    return 0;
}

int FC::IsOutputPassRunning() const {
    return 0;
}

int FC::IsHtmlLikeFile() const {
    return 0;
}

int FC::GetContextRuleSet() const {
    return kNoRuleSet;
}

void FC::SetFileStatePclFlag(int) {}

void FC::SetFileStateFontTagSwitch(int) {}

void FC::SetContextOutputBaseName(const String&) {}

const FileSpecification& FC::GetContentsOutputSpecification() const {
    static const FileSpecification none;
    return none;
}

const String& FC::GetPolicyFileSpecification() const {
    static const String none;
    return none;
}

void FC::LoadContextStylesFile() {}

void FC::LoadSinkSettings() {}

SourceLine* FC::pGetMessageLine() const {
    return nullptr;
}

void FC::ReportToMessageLine(SourceLine&, const char*, int) {}

void FC::ReportToContextSink(const char*, int) {}

void FC::InfoToContextSink(const char*) {}

void FC::CopyContextSinkSettings(const FC&) {}

} // namespace vpg
