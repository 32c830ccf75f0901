#pragma once

#include "foundation/String.h"
#include "output/pdf/TextStyle.h"

#include <deque>
#include <memory>
#include <vector>

namespace vpg {

// A piece of paragraph text waiting for the paragraph filler, with its style.
struct TextRun {
    TextStyle style;
    String text;
};

// The page tree's queue of pending runs, in order. The filler takes runs from
// the front, so removing near the front costs as little as at the back.
class TextRunList {
public:
    int Append(const TextStyle& style, const char* text);
    // Removes the runs at the positions first to last, clamped to the list.
    int RemoveRange(int first, int last);
    int RemoveAll();

    int GetCount() const { return static_cast<int>(runs_.size()); }
    TextRun& GetRun(int index) { return *runs_[index]; }

private:
    std::deque<std::unique_ptr<TextRun>> runs_;
    // Runs removed from the queue, taken again (with their texts' storage)
    // for the next runs appended.
    std::vector<std::unique_ptr<TextRun>> spare_;
};

} // namespace vpg
