#pragma once

#include "engine/context/Context.h"
#include "policies/FC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg::testing {

// The messages that the context's sink shows, in order.
inline std::vector<std::string>& TableMessages() {
    static std::vector<std::string> shown;
    return shown;
}

inline void KeepTableMessage(const char* text) {
    TableMessages().emplace_back(text);
}

// A policy set attached to a context, so that table directives can be
// parsed; every message it reports is kept.
class TableTest : public ::testing::Test {
protected:
    TableTest() : context(3, 3) {
        policies.AttachContext(&context);
        policies.errorReportingLevel.SetValue(10);
        context.logSink.SetReportCallback(KeepTableMessage);
        TableMessages().clear();
    }

    using Messages = std::vector<std::string>;

    Context context;
    FC policies;
};

} // namespace vpg::testing
