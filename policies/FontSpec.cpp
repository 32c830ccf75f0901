/*
 * Keeps the values of one font and the rules for changing them. Reset and CopyValues leave the
 * explicitly-set flag alone, and the copy constructor, Assign and the two name setters handle it
 * themselves. The copy constructor always raises the flag, while assignment takes over the
 * source's.
 */
#include "policies/FontSpec.h"

#include "policies/FontWidthFactorData.h"

namespace vpg {

FontSpec::FontSpec() {
    Reset();
}

FontSpec::FontSpec(const FontSpec& other) {
    Reset();
    CopyValues(other);
    explicitlySet_ = 1;
}

void FontSpec::Reset() {
    faceName_.Clear();
    fontName_.Clear();
    colour_.Clear();
    fontNumber_ = -1;
    size_ = 12;
    lineHeight_ = 14;
    widthFactor_ = 1.0;
    proportional_ = 1;
    option_ = 0;
    bold_ = 0;
    italic_ = 0;
}

void FontSpec::CopyValues(const FontSpec& source) {
    faceName_ = source.faceName_;
    fontName_ = source.fontName_;
    colour_ = source.colour_;
    fontNumber_ = source.fontNumber_;
    size_ = source.size_;
    lineHeight_ = source.lineHeight_;
    widthFactor_ = source.widthFactor_;
    proportional_ = source.proportional_;
    option_ = source.option_;
    bold_ = source.bold_;
    italic_ = source.italic_;
}

FontSpec& FontSpec::Assign(const FontSpec& source) {
    CopyValues(source);
    explicitlySet_ = source.explicitlySet_;
    return *this;
}

void FontSpec::SetFaceName(const String& name) {
    faceName_ = name;
    for (const FaceWidthFactor& entry : kFaceWidthFactors) {
        // The first matching entry wins; without a match the factor of the previous face stays in
        // force.
        if (faceName_.Equals(entry.face, 0, 0)) {
            widthFactor_ = entry.factor;
            break;
        }
    }
    explicitlySet_ = 1;
}

void FontSpec::SetFontName(const String& name) {
    fontName_ = name;
    explicitlySet_ = 1;
}

void FontSpec::SetColour(const String& colour) {
    colour_ = colour;
    if (colour_.Equals("BLACK", 0, 0) || colour_.Equals("#000000", 0, 0) ||
        colour_.Equals("000000", 0, 0)) {
        colour_.Clear();
    }
}

void FontSpec::SetLineHeight(int height) {
    // The height is compared with the size at the time of the call: at size 12, a height of 10
    // becomes 12. A later SetSize does not repeat the check.
    lineHeight_ = height < size_ ? size_ : height;
}

} // namespace vpg
