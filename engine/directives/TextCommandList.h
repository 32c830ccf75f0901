#pragma once

#include "engine/directives/TextCommand.h"

#include <memory>
#include <vector>

namespace vpg {

class FC;
class SourceLine;
class TagWorkArea;

// The ordered text commands of a policy set or of a table format; the list
// owns its commands.
class TextCommandList {
public:
    TextCommandList() = default;
    TextCommandList(const TextCommandList&) = delete;
    TextCommandList& operator=(const TextCommandList&) = delete;

    // Deletes every command.
    void Clear();
    // Appends a copy of every command of the other list, in order; returns
    // the other list's count.
    int AppendCopies(const TextCommandList& other);
    // Appends a copy of the command; 1.
    int Append(const TextCommand& command);
    // Parses a command line and keeps the command when it is valid (1);
    // otherwise reports "ERROR: Invalid text command - " and the line (0).
    int Add(FC& policies, const String& line);

    // Applies every valid command in order, each to the text the one before
    // left, starting from the source text; out receives the result. For an
    // input line the line is acted on and its text is the source; table
    // cells have no line. 1.
    int ApplyAll(FC& policies, TagWorkArea& workArea, SourceLine* line, const String& source,
                 String& out);

    int GetCount() const { return static_cast<int>(commands_.size()); }
    const TextCommand* pGetCommand(int index) const { return commands_[index].get(); }

private:
    std::vector<std::unique_ptr<TextCommand>> commands_;
    String workText_;
    String appliedText_;
};

} // namespace vpg
