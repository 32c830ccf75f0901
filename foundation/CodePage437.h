#pragma once

namespace vpg {

// How a byte 128-255 of the DOS code page 437 is converted to Latin-1.
enum class CodePage437Kind : unsigned char {
    Letter,     // a letter or symbol: always replaced by its Latin-1 equivalent
    Graphic,    // no equivalent: becomes '?' on request
    BoxJointed, // box drawing whose horizontal stroke leaves to the right as a single line
    BoxDoubled, // the same with a double line
    BoxOther,   // every other box-drawing character
};

struct CodePage437Entry {
    CodePage437Kind kind;
    unsigned char replacement; // the Latin-1 or ASCII replacement; unused for Graphic
};

// Indexed by byte - 128.
extern const CodePage437Entry CodePage437Table[128];

} // namespace vpg
