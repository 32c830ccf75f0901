/*
 * Base for tests that run a whole file conversion and then examine what it left behind: the
 * statements the converter recorded, the files in the folder and the messages reported. A test
 * writes its input, sets policies or context options, calls Convert and reads the results. The
 * message list is static and outlives each fixture object, so the constructor empties it before a
 * test starts.
 */
#pragma once

#include "engine/context/Context.h"
#include "engine/context/ConvertFile.h"
#include "policies/FC.h"
#include "tests/engine/context/RecordingConverter.h"
#include "tests/foundation/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vpg {

// The policy sets of a batch attached to one context, a temporary folder for
// the files and a recording converter; every message is collected.
class ConversionFixture : public ::testing::Test {
protected:
    ConversionFixture() {
        messages().clear();
        context.logSink.SetReportCallback(&Collect);
        context.logSink.SetInfoCallback(&Collect);
        for (FC* policies : {&filePolicies, &overridePolicies, &analysisPolicies, &contentsPolicies,
                             &outputPolicies}) {
            policies->AttachContext(&context);
        }
    }

    // Static because Collect is passed on as a plain function pointer and has no fixture object to
    // reach. A test that converts several times must clear the list itself to see one run's
    // messages alone.
    static std::vector<std::string>& messages() {
        static std::vector<std::string> collected;
        return collected;
    }
    static void Collect(const char* text) { messages().push_back(text); }

    static bool HasMessage(const std::string& text) {
        for (const std::string& message : messages()) {
            if (message.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // A text file of count lines "line 1", "line 2", ...
    std::string WriteNumberedLines(const std::string& name, int count) {
        std::string text;
        for (int i = 1; i <= count; ++i) {
            text += "line " + std::to_string(i) + "\n";
        }
        return folder.Write(name, text);
    }

    int Convert(const std::string& input) {
        String inputName(input.c_str());
        String specification((folder.GetPath().string() + "/*.txt").c_str());
        return ConvertFile(filePolicies, overridePolicies, analysisPolicies, contentsPolicies,
                           outputPolicies, context, inputName, specification, String(), 0,
                           converter, nullptr, nullptr, 0);
    }

    std::string Path(const std::string& name) const { return (folder.GetPath() / name).string(); }

    // Binary mode keeps a carriage return, if there is one, in the line. A file that can't be
    // opened gives an empty list, just as an empty file does.
    static std::vector<std::string> ReadLines(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(file, line)) {
            lines.push_back(line);
        }
        return lines;
    }

    TemporaryFolder folder;
    // Declared before the policy sets and so destroyed after them, since they are attached to its
    // address.
    Context context{3, 3};
    FC filePolicies;
    FC overridePolicies;
    FC analysisPolicies;
    FC contentsPolicies;
    FC outputPolicies;
    RecordingConverter converter;
};

} // namespace vpg
