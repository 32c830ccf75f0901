#pragma once

#include "engine/context/Context.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"

#include "../../policies/FCTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace vpg {

// A policy set attached to a context of the given output type, running the
// output pass at the output code location, whose messages of every level are
// collected in ShownMessages().
class ConversionTestBase {
public:
    explicit ConversionTestBase(int outputType) : context(3, outputType) {
        testing::ShownMessages().clear();
        context.logSink.SetReportCallback(testing::ShowMessage);
        context.logSink.SetReportingLevel(10);
        fc.AttachContext(&context);
        fc.errorReportingLevel.SetValue(10);
        RunOutputPass();
    }

    void RunOutputPass() {
        context.fileState.analysisState = 0;
        context.fileState.contentsPass = 0;
        context.fileState.outputPass = 1;
        context.trackers.codeLocation = 3;
    }

    void RunAnalysisPass() {
        context.fileState.analysisState = 1;
        context.fileState.outputPass = 0;
        context.trackers.codeLocation = 2;
    }

    // A line (owned by the fixture) with all its texts set to text.
    SourceLine& MakeLine(const char* text, SourceLine* previous = nullptr) {
        lines.push_back(std::make_unique<SourceLine>(previous));
        lines.back()->SetText(text);
        return *lines.back();
    }

    // The messages shown so far without their "Line N - " prefix.
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const std::string& shown : testing::ShownMessages()) {
            const size_t dash = shown.find(" - ");
            texts.push_back(shown.rfind("Line ", 0) == 0 && dash != std::string::npos
                                ? shown.substr(dash + 3)
                                : shown);
        }
        return texts;
    }

    Context context;
    FC fc;
    std::vector<std::unique_ptr<SourceLine>> lines;
};

} // namespace vpg
