#include "engine/directives/TextCommandList.h"

namespace vpg {

void TextCommandList::Clear() {
    commands_.clear();
}

int TextCommandList::AppendCopies(const TextCommandList& other) {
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

} // namespace vpg
