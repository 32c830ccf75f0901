#pragma once

#include "output/pdf/TextStyle.h"

#include <deque>
#include <vector>

namespace vpg {

// The page tree's queue of pieces of paragraph text waiting for the
// paragraph filler, in order, each with its style. The texts of the queued
// runs stand one after another in one buffer, each ended by a NUL, which is
// emptied when the queue is: a long statement waits as many runs and costs
// its length.
class TextRunList {
public:
    int Append(const TextStyle& style, const char* text);
    // Makes room for the runs of a text of count characters at once, so that
    // a long statement is not copied each time the buffer would grow.
    void ReserveFor(std::size_t count);
    // Removes the runs at the positions first to last, clamped to the list.
    int RemoveRange(int first, int last);
    int RemoveAll();
    // Takes the first count characters off the text of a run, whose width
    // is then unknown until it is set again.
    void DropFront(int index, int count);

    int GetCount() const { return static_cast<int>(runs_.size()); }
    TextStyle& GetStyle(int index) { return runs_[index].style; }
    const char* GetText(int index) const { return texts_.data() + runs_[index].start; }
    int GetLength(int index) const { return runs_[index].length; }
    // The width that the paragraph filler measured the run's text at, in
    // the font row it measured with, so that a run is measured once; a width
    // below 0 when it has not been measured.
    long long GetWidth(int index) const { return runs_[index].width; }
    int GetWidthFontRow(int index) const { return runs_[index].widthFontRow; }
    void SetWidth(int index, long long width, int fontRow) {
        runs_[index].width = width;
        runs_[index].widthFontRow = fontRow;
    }

private:
    struct Run {
        TextStyle style;
        std::size_t start; // of the text in texts_
        int length;
        long long width = -1;
        int widthFontRow = -1;
    };

    std::deque<Run> runs_;
    // A vector rather than a string: it takes the room it is asked for.
    std::vector<char> texts_;
};

} // namespace vpg
