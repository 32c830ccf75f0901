#pragma once

#include "engine/context/Context.h"
#include "policies/FC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg {

// A context and a policy set; every message that reaches the context's log
// sink is collected in messages.
class ContextSinkFixture : public ::testing::Test {
protected:
    ContextSinkFixture() {
        messages().clear();
        context.logSink.SetReportCallback(&Collect);
        context.logSink.SetInfoCallback(&Collect);
    }

    static std::vector<std::string>& messages() {
        static std::vector<std::string> collected;
        return collected;
    }
    static void Collect(const char* text) { messages().push_back(text); }

    // The code location and the position of its tracker.
    void StandAt(int location, int block, int line) {
        context.trackers.codeLocation = location;
        context.pGetTracker()->position = LinePosition(block, line);
    }

    Context context{3, 3};
    FC policies;
};

// The same with the policy set attached to the context.
class ContextFixture : public ContextSinkFixture {
protected:
    ContextFixture() { policies.AttachContext(&context); }
};

} // namespace vpg
