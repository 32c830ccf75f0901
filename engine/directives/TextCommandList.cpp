/*
 * Fills and empties the list, whose commands are separate heap objects, so growing the list does
 * not move them.
 */
#include "engine/directives/TextCommandList.h"

#include "policies/FC.h"

namespace vpg {

void TextCommandList::Clear() {
    commands_.clear();
}

int TextCommandList::AppendCopies(const TextCommandList& other) {
    // The count is taken before appending, so a list appended to itself gains one copy of each
    // command and the loop ends.
    const int count = other.GetCount();
    for (int i = 0; i < count; ++i) {
        Append(*other.pGetCommand(i));
    }
    return count;
}

int TextCommandList::Append(const TextCommand& command) {
    commands_.push_back(std::make_unique<TextCommand>(command));
    return 1;
}

int TextCommandList::Add(FC& policies, const String& line) {
    auto command = std::make_unique<TextCommand>(policies, line);
    if (!command->Valid) {
        policies.messageBuffer.Assign("ERROR: Invalid text command - ");
        policies.messageBuffer += line;
        policies.Message(policies.messageBuffer.GetText(), 10);
        return 0;
    }
    commands_.push_back(std::move(command));
    return 1;
}

} // namespace vpg
