#pragma once

#include "foundation/MessageSink.h"
#include "foundation/ReportHook.h"
#include "foundation/StringList.h"
#include "foundation/TextFile.h"

#include <string>
#include <utility>
#include <vector>

namespace vpg::testing {

using Messages = std::vector<std::pair<std::string, int>>;

// A message sink that keeps every reported text with its level.
class RecordingSink : public MessageSink {
public:
    void Report(const char* text, int level) override { messages.emplace_back(text, level); }

    Messages messages;
};

// Keeps the messages sent through its hook, each with its level.
class MessageRecorder {
public:
    ReportHook Hook() { return ReportHook{&Record, this}; }

    Messages messages;

private:
    static void Record(void* context, const char* text, int level) {
        static_cast<MessageRecorder*>(context)->messages.emplace_back(text, level);
    }
};

// A text file that writes its lines into memory.
class MemoryFile {
public:
    MemoryFile() {
        file.inMemoryOutput = 1;
        file.pInMemoryOutputList = &list;
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < list.GetCount(); ++i) {
            lines.emplace_back(list.GetItem(i)->GetText());
        }
        return lines;
    }

    StringList list;
    TextFile file;
};

} // namespace vpg::testing
