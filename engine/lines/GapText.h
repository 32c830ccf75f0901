#pragma once

#include <string_view>
#include <vector>

namespace vpg {

class String;

// A text edited at positions that mostly move forwards (the in-line tags of
// a line replaced one after another): it is kept in one buffer with a gap at
// the place of the last edit, so that an edit moves only the characters
// between it and the last one, not the whole rest of the text. Positions are
// those of the text as a whole; NULs are ordinary characters.
class GapText {
public:
    void Load(std::string_view text);
    void Store(String& text);
    int GetLength() const { return static_cast<int>(buffer_.size()) - (gapEnd_ - gapStart_); }
    // The first occurrence of pattern at or after from, or -1.
    int Find(int from, std::string_view pattern);
    // count characters at position become the replacement.
    void Replace(int position, int count, std::string_view replacement);
    // The count characters at position.
    std::string_view Part(int position, int count);

private:
    void MoveGapTo(int position);
    void WidenGap(int size);

    std::vector<char> buffer_;
    int gapStart_ = 0;
    int gapEnd_ = 0;
};

// What is known of a pattern's occurrences in a gap text: none begins
// before the floor. Searches start there instead of at the text's start.
class OccurrenceFloor {
public:
    explicit OccurrenceFloor(std::string_view pattern = {}) : pattern_(pattern) {}
    // The first occurrence at or after from, or -1.
    int Find(GapText& text, int from);
    // The text changed at position: an occurrence may begin there or up to
    // the pattern's length before it.
    void Changed(int position);
    void Reset() { floor_ = 0; }

private:
    std::string_view pattern_;
    int floor_ = 0;
};

} // namespace vpg
