#pragma once

#include "engine/context/Context.h"
#include "engine/lines/SourceLine.h"
#include "engine/tables/PreForm.h"
#include "policies/FC.h"

#include <memory>
#include <string>
#include <vector>

namespace vpg {

// A policy set attached to a context in its output pass (messages are
// collected), and regions made of text lines.
class RegionTestBase {
public:
    explicit RegionTestBase(int outputType = 3) : context(3, outputType) {
        context.logSink.SetReportCallback([](const char*) {});
        fc.AttachContext(&context);
        context.fileState.analysisState = 0;
        context.fileState.outputPass = 1;
        context.trackers.codeLocation = 3;
        context.BuildInlineTags(&fc);
        context.BuildDirectiveTags(&fc, "$_$_");
    }

    // A region of the lines, each with its type (0 when not given).
    std::unique_ptr<PreForm> MakeRegion(const std::vector<std::string>& texts,
                                        const std::vector<int>& types = {}) {
        auto region = std::make_unique<PreForm>(nullptr, fc, context.tagWorkArea);
        for (size_t i = 0; i < texts.size(); ++i) {
            SourceLine line;
            line.SetText(texts[i].c_str());
            line.Type = i < types.size() ? types[i] : 0;
            line.StartPosition = LinePosition(0, static_cast<int>(i) + 1);
            line.EndPosition = line.StartPosition;
            region->AddLine(line);
        }
        return region;
    }

    // The lines of a text, split at line ends.
    static std::vector<std::string> SplitLines(const std::string& text) {
        std::vector<std::string> lines;
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) {
                if (start < text.size()) {
                    lines.push_back(text.substr(start));
                }
                break;
            }
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return lines;
    }

    Context context;
    FC fc;
};

} // namespace vpg
