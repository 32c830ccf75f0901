#pragma once

#include "../foundation/TemporaryFolder.h"
#include "FCTestSupport.h"
#include "PolicyTestSupport.h"
#include "foundation/TextFile.h"
#include "policies/FC.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vpg::testing {

// The lines that WritePolicies gives, written into memory.
inline std::vector<std::string> WrittenLines(FC& policies, int writeAll) {
    MemoryFile output;
    policies.WritePolicies(output.file, writeAll);
    return output.Lines();
}

// The bytes of a whole file.
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Writes the set as a policy file at path and returns the file's bytes.
inline std::string WritePolicyFile(FC& policies, int writeAll, const std::string& path) {
    TextFile file;
    file.OpenWrite(path.c_str(), 0, 1);
    policies.WritePolicies(file, writeAll);
    file.CloseAll();
    return ReadBytes(path);
}

// Collects what the set's own sink shows while it has no context.
inline void RecordOwnMessages(FC& policies) {
    ShownMessages().clear();
    policies.ownMessageSink.SetReportCallback(ShowMessage);
    policies.ownMessageSink.SetInfoCallback(ShowMessage);
}

inline int CountLine(const std::vector<std::string>& lines, const std::string& line) {
    int count = 0;
    for (const std::string& each : lines) {
        count += each == line ? 1 : 0;
    }
    return count;
}

// The index of the first line that starts with text; -1 when none does.
inline int FindLineStart(const std::vector<std::string>& lines, const std::string& text) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].compare(0, text.size(), text) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace vpg::testing
