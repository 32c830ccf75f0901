#pragma once

namespace vpg {

// How a style record is set: id, parent, name, whether its edges follow
// "Text justification" (else left 1, right 0), the flags A, B and C, the
// space before and after it and its style code.
struct OutputStyleRow {
    int styleId;
    int parentId;
    const char* name;
    int justified;
    int flagA;
    int flagB;
    int flagC;
    int spaceBefore;
    int spaceAfter;
    int styleCode;
};

// In style order; also the styles-file name of each style.
extern const OutputStyleRow kOutputStyleRows[];
extern const char* const kStylesFileNames[];

} // namespace vpg
