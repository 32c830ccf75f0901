#pragma once

namespace vpg {

// Where a line came from: a block number (0 for the main input text) and a
// 1-based line number within the block. Both -1 mean unset.
class LinePosition {
public:
    LinePosition() = default;
    LinePosition(int blockNumber, int lineNumber) : block(blockNumber), line(lineNumber) {}

    void Reset();
    LinePosition& Assign(const LinePosition& other);
    // 1 when both members are 0 or more.
    int IsSet() const;
    // -2 or +2 when this block is lower or higher; in the same block -1 or +1
    // when this line is lower or higher; 0 when both are equal.
    int Compare(const LinePosition& other) const;

    bool operator==(const LinePosition& other) const = default;

    int block = -1;
    int line = -1;
};

} // namespace vpg
