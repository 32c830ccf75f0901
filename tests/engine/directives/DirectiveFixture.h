#pragma once

#include "engine/context/Context.h"
#include "policies/FC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg {

// A policy set attached to a context of PDF output; every message that
// reaches the context's log sink, at any level, is collected.
class DirectiveFixture : public ::testing::Test {
protected:
    enum Pass { Analysis, Contents, Output };

    DirectiveFixture() {
        messages().clear();
        context.logSink.SetReportCallback(&Collect);
        context.logSink.SetInfoCallback(&Collect);
        policies.AttachContext(&context);
        policies.errorReportingLevel.SetValue(10);
        context.logSink.SetReportingLevel(10);
    }

    static std::vector<std::string>& messages() {
        static std::vector<std::string> collected;
        return collected;
    }
    static void Collect(const char* text) { messages().push_back(text); }

    // The number of collected messages that contain the text.
    static int CountMessages(const char* text) {
        int count = 0;
        for (const std::string& message : messages()) {
            count += message.find(text) != std::string::npos;
        }
        return count;
    }

    void SetPass(Pass pass) {
        context.fileState.analysisState = pass == Analysis;
        context.fileState.contentsPass = pass == Contents;
        context.fileState.outputPass = pass == Output;
    }

    Context context{3, 3};
    FC policies;
};

} // namespace vpg
