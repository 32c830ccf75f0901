#pragma once

namespace vpg {

// The byte pairs that betray a code page, with the counter each raises.
struct CharsetPairList {
    int counter;                   // a CharacterPair counter of the analysis statistics
    const unsigned char pairs[22]; // first and second byte of each pair
    int count;                     // number of pairs
};

extern const CharsetPairList kCharsetPairLists[];
extern const int kCharsetPairListCount;

// Single bytes that are frequent signs of one code page or language.
struct CharsetSignBytes {
    int counter;
    const unsigned char bytes[12];
    int count;
};

extern const CharsetSignBytes kCharsetSignBytes[];
extern const int kCharsetSignByteCount;

// The pairs of the ISO-2022-JP escapes.
extern const unsigned char kIso2022JpPairs[10][2];

} // namespace vpg
