#pragma once

#include "foundation/String.h"

namespace vpg {

// One font as the engine uses it: a Windows face name with a width factor
// that estimates how wide its characters are, the name a styles file defined
// it under, a colour, a font number, the point size and line height, and the
// bold, italic and pitch switches. The explicitly-set flag tells that the
// user gave the font (or that it was copied from one).
class FontSpec {
public:
    FontSpec();
    // A copy counts as explicitly set, whatever the source says.
    FontSpec(const FontSpec& other);
    FontSpec& operator=(const FontSpec& other) { return Assign(other); }

    // The values of a new font; explicitly set unchanged.
    void Reset();
    // Every field but explicitly set.
    void CopyValues(const FontSpec& source);
    // Every field, explicitly set included.
    FontSpec& Assign(const FontSpec& source);

    // The face, with the width factor of that face when it is a known one
    // (a face that is not keeps the factor); explicitly set.
    void SetFaceName(const String& name);
    // The name of the styles file's definition; explicitly set.
    void SetFontName(const String& name);
    String GetName() const { return fontName_; }
    // Black ("BLACK", "#000000", "000000", any case) is stored as empty.
    void SetColour(const String& colour);
    // The height, or the point size when the height is smaller.
    void SetLineHeight(int height);
    void SetSize(int points) { size_ = points; }
    void SetFontNumber(int number) { fontNumber_ = number; }
    void SetBold(int bold) { bold_ = bold; }
    void SetItalic(int italic) { italic_ = italic; }
    void SetOption(int option) { option_ = option; }
    void SetProportional(int proportional) { proportional_ = proportional; }

    const String& GetFaceName() const { return faceName_; }
    const String& GetFontName() const { return fontName_; }
    const String& GetColour() const { return colour_; }
    int GetFontNumber() const { return fontNumber_; }
    int GetSize() const { return size_; }
    int GetLineHeight() const { return lineHeight_; }
    double GetWidthFactor() const { return widthFactor_; }
    int IsProportional() const { return proportional_; }
    int GetOption() const { return option_; }
    int IsBold() const { return bold_; }
    int IsItalic() const { return italic_; }
    int IsExplicitlySet() const { return explicitlySet_; }

private:
    String faceName_;
    String fontName_;
    String colour_;
    int fontNumber_ = -1;
    int size_ = 12;
    int lineHeight_ = 14;
    double widthFactor_ = 1.0;
    int proportional_ = 1;
    int option_ = 0;
    int bold_ = 0;
    int italic_ = 0;
    int explicitlySet_ = 0;
};

} // namespace vpg
