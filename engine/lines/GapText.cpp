/*
 * Edits a text in a buffer that holds the characters before the gap, the gap from gapStart_ to
 * gapEnd_, and the characters after it. Searching, replacing and reading a part each move the gap
 * to the position asked for, so that the text from there on lies in one piece. OccurrenceFloor
 * keeps repeated searches for one pattern from reading again what is known not to hold it.
 */
#include "engine/lines/GapText.h"

#include "foundation/String.h"

#include <algorithm>
#include <cstring>

namespace vpg {

void GapText::Load(std::string_view text) {
    buffer_.assign(text.begin(), text.end());
    gapStart_ = gapEnd_ = static_cast<int>(buffer_.size());
}

void GapText::Store(String& text) {
    // With the gap at the end the whole text lies in one piece at the buffer's start.
    MoveGapTo(GetLength());
    text.AssignBytes(buffer_.data(), gapStart_);
}

void GapText::MoveGapTo(int position) {
    char* data = buffer_.data();
    if (position < gapStart_) {
        const int count = gapStart_ - position;
        std::memmove(data + gapEnd_ - count, data + position, static_cast<std::size_t>(count));
        gapStart_ -= count;
        gapEnd_ -= count;
    } else if (position > gapStart_) {
        const int count = position - gapStart_;
        std::memmove(data + gapStart_, data + gapEnd_, static_cast<std::size_t>(count));
        gapStart_ += count;
        gapEnd_ += count;
    }
}

// The gap grows to at least size, with room to spare for the next edits.
void GapText::WidenGap(int size) {
    const int gap = gapEnd_ - gapStart_;
    if (gap >= size) {
        return;
    }
    const int after = static_cast<int>(buffer_.size()) - gapEnd_;
    // A buffer of 100 with a gap of 2 grows by 66 for a size of 10, not by 8, so that many small
    // edits cause few moves.
    const int added = std::max(size - gap, static_cast<int>(buffer_.size()) / 2 + 16);
    buffer_.resize(buffer_.size() + static_cast<std::size_t>(added));
    char* data = buffer_.data();
    std::memmove(data + gapEnd_ + added, data + gapEnd_, static_cast<std::size_t>(after));
    gapEnd_ += added;
}

int GapText::Find(int from, std::string_view pattern) {
    if (from < 0 || from > GetLength()) {
        return -1;
    }
    MoveGapTo(from);
    const std::string_view rest(buffer_.data() + gapEnd_, buffer_.size() - gapEnd_);
    const std::size_t found = rest.find(pattern);
    return found == std::string_view::npos ? -1 : from + static_cast<int>(found);
}

void GapText::Replace(int position, int count, std::string_view replacement) {
    MoveGapTo(position);
    // The removed characters simply join the gap; count must not reach past the text's end.
    gapEnd_ += count;
    if (replacement.empty()) { // a removal: an empty view may have no characters at all
        return;
    }
    WidenGap(static_cast<int>(replacement.size()));
    std::memcpy(buffer_.data() + gapStart_, replacement.data(), replacement.size());
    gapStart_ += static_cast<int>(replacement.size());
}

// The view is valid only until the next call that moves or widens the gap.
std::string_view GapText::Part(int position, int count) {
    MoveGapTo(position);
    count = std::min(count, static_cast<int>(buffer_.size()) - gapEnd_);
    return std::string_view(buffer_.data() + gapEnd_, static_cast<std::size_t>(count));
}

int OccurrenceFloor::Find(GapText& text, int from) {
    const int found = text.Find(std::max(from, floor_), pattern_);
    // A search from beyond the floor says nothing of the characters between, so the floor then
    // stays.
    if (from <= floor_) {
        floor_ = found >= 0 ? found : text.GetLength();
    }
    return found;
}

void OccurrenceFloor::Changed(int position) {
    // A change at 10 lets a pattern of 4 characters begin from 7 on.
    floor_ = std::min(floor_, std::max(0, position - static_cast<int>(pattern_.size()) + 1));
}

} // namespace vpg
