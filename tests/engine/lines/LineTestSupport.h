#pragma once

#include "engine/context/Context.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace vpg {

// A policy set attached to a context of PDF output, in the analysis pass
// with the analysis code location, and a chain of hand-built lines. What
// reaches the context's log sink is collected in Reported().
class LineTestBase {
public:
    LineTestBase() : context(3, 3) {
        Reported().clear();
        context.logSink.SetReportCallback([](const char* text) { Reported().push_back(text); });
        fc.AttachContext(&context);
        SetPass(Analysis);
    }

    enum Pass { Analysis, Contents, Output };

    void SetPass(Pass pass) {
        context.fileState.analysisState = pass == Analysis;
        context.fileState.contentsPass = pass == Contents;
        context.fileState.outputPass = pass == Output;
        context.trackers.codeLocation = pass == Output ? 3 : 2;
    }

    // One line of a chain: its text and type.
    struct LineSpec {
        const char* text;
        int type;
    };

    // Builds the chain; each line's text variants are the text.
    std::vector<SourceLine*> Chain(std::initializer_list<LineSpec> specs) {
        lines.clear();
        SourceLine* previous = nullptr;
        for (const LineSpec& spec : specs) {
            lines.push_back(std::make_unique<SourceLine>(previous));
            previous = lines.back().get();
            previous->SetText(spec.text);
            previous->Type = spec.type;
        }
        std::vector<SourceLine*> result;
        for (auto& line : lines) {
            result.push_back(line.get());
        }
        return result;
    }

    static std::vector<std::string>& Reported() {
        static std::vector<std::string> reported;
        return reported;
    }

    Context context;
    FC fc;
    std::vector<std::unique_ptr<SourceLine>> lines;
};

} // namespace vpg
