#pragma once

#include "foundation/String.h"

namespace vpg {

// One paragraph style of the output: its id and parent, name, alignment (the
// two edge flags: left 1/0, centred 0/0, right 0/1, justified 1/1), three
// flags and a style code that the output reads, the font values copied from
// its font, and the space before and after it (in twips).
struct OutputStyle {
    int styleId = 0;
    int parentId = -1;
    String name;
    int leftEdge = 1;
    int rightEdge = 0;
    int flagA = 0;
    int flagB = 0;
    int flagC = 0;
    int bold = 0;
    int italic = 0;
    int fontNumber = 0;
    int size = 10;
    int halfSize = 20;
    int spaceBefore = 60;
    int spaceAfter = 60;
    int styleCode = 0;
};

} // namespace vpg
