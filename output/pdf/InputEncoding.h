#pragma once

namespace vpg {

// What the bytes of an input file say about UTF-8.
enum Utf8Evidence {
    kNoUtf8Evidence = 0,
    // The file begins with a UTF-8 or a UTF-16 byte-order mark (a UTF-16 text
    // is read as UTF-8).
    kUtf8ByteOrderMark = 1,
    // Every line is well-formed UTF-8 and at least one holds a character
    // beyond ASCII.
    kValidUtf8Text = 2,
};

// Reads the file to find out; kNoUtf8Evidence also when it cannot be read.
int FindUtf8Evidence(const char* fileName);

} // namespace vpg
