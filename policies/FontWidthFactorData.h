#pragma once

namespace vpg {

// How wide the characters of a face are, relative to Times New Roman.
struct FaceWidthFactor {
    const char* face;
    double factor;
};

constexpr int kFaceWidthFactorCount = 49;

// Face names in lower case except where written otherwise; they are compared
// without regard to ASCII case.
extern const FaceWidthFactor kFaceWidthFactors[kFaceWidthFactorCount];

} // namespace vpg
