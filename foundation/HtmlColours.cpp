/*
 * Checks and normalises colour values and converts alignment words and font sizes. Colour text
 * passes through ParseColourValue, which turns a comma-separated triple into hexadecimal digits,
 * and then NormaliseHtmlColour, which accepts a name or a hexadecimal value and prefers the name
 * where one exists. The font functions map points to HTML sizes and back, so a round trip snaps a
 * size to a fixed step.
 */
#include "foundation/HtmlColours.h"

#include "foundation/Ascii.h"
#include "foundation/HtmlColourData.h"
#include "policies/FC.h"

namespace vpg {

namespace {

// Every character from the offset on is a hexadecimal digit in capitals.
bool IsUpperHex(const String& text, int offset) {
    for (const char* p = text.GetText() + offset; *p != '\0'; ++p) {
        if (!IsDecimalDigit(*p) && !(*p >= 'A' && *p <= 'F')) {
            return false;
        }
    }
    return true;
}

bool IsColourName(const String& colour) {
    for (const HtmlColourName& entry : kHtmlColourNames) {
        if (colour.Equals(entry.name, 0, 0)) {
            return true;
        }
    }
    return false;
}

// Checks and upper-cases a hexadecimal value in place, putting '#' in front
// of a bare one.
bool NormaliseHexValue(String& value) {
    // The length is checked before anything is changed, so a text of the wrong length comes back
    // untouched; one with a wrong digit comes back upper-cased.
    bool withHash = value.StartsWith("#", 1);
    if (value.GetLength() != (withHash ? 7 : 6)) {
        return false;
    }
    value.ToUpper();
    if (!IsUpperHex(value, withHash ? 1 : 0)) {
        return false;
    }
    if (!withHash) {
        value.Insert(0, "#");
    }
    return true;
}

// Replaces a hexadecimal value that equals a named colour by the name.
void NameKnownValue(String& value) {
    for (const HtmlColourName& entry : kHtmlColourNames) {
        // Magenta has no value, so the null test must come before the comparison.
        if (entry.value != nullptr && value.Equals(entry.value, 0, 0)) {
            value = entry.name;
            return;
        }
    }
}

// The value must lie in 0-255, or the index runs outside the sixteen digits; ColourComponent
// ensures this.
void AppendHexByte(String& text, int value) {
    const char* digits = "0123456789ABCDEF";
    text.AppendChar(digits[value / 16]);
    text.AppendChar(digits[value % 16]);
}

// A component of 0.5 gives 128, while 1.0 gives 256 and is cut to 255.
int ColourComponent(double value) {
    double scaled = value * 256;
    if (scaled < 0) {
        return 0;
    }
    if (scaled > 255) {
        return 255;
    }
    return static_cast<int>(scaled);
}

// Reads three comma-separated reals as a colour value, "#" and six digits.
bool ReadRgbTriple(const String& text, String& out) {
    double components[3];
    String field;
    for (int i = 0; i < 3; ++i) {
        if (!text.GetField(i + 1, ',', field) || !field.ParseReal(&components[i])) {
            return false;
        }
    }
    out = "#";
    out += RgbToHex(components[0], components[1], components[2]);
    return true;
}

} // namespace

int NormaliseHtmlColour(const String& colour, String& out) {
    // Working on a copy leaves the input intact until the end, which lets out be the same object
    // as colour.
    String copy(colour);
    if (copy.GetLength() == 0) {
        out.Clear();
        return 1;
    }
    // Without '#' the text is tried as a name first, since NormaliseHexValue may change the copy.
    bool acceptable = copy.StartsWith("#", 1) ? NormaliseHexValue(copy)
                                              : IsColourName(copy) || NormaliseHexValue(copy);
    if (acceptable && copy.StartsWith("#", 1)) {
        NameKnownValue(copy);
    }
    out = copy;
    return acceptable ? 1 : 0;
}

String RgbToHex(double red, double green, double blue) {
    String hex;
    AppendHexByte(hex, ColourComponent(red));
    AppendHexByte(hex, ColourComponent(green));
    AppendHexByte(hex, ColourComponent(blue));
    return hex;
}

// Results are built in local strings, so out is written only on success. For "1,0,0" the triple
// becomes "#FF0000", which is then replaced by "Red".
int ParseColourValue(const String& text, String& out) {
    String value;
    if (text.ContainsChar(',')) {
        if (!ReadRgbTriple(text, value)) {
            return 0;
        }
    } else {
        value = text;
    }
    String normalised;
    if (!NormaliseHtmlColour(value, normalised)) {
        return 0;
    }
    out = normalised;
    return 1;
}

int AlignmentCode(const char* word) {
    if (word == nullptr) {
        return kNoAlignment;
    }
    switch (AsciiToUpper(*word)) {
    case 'L':
        return kAlignLeft;
    case 'C':
        return kAlignCentre;
    case 'R':
        return kAlignRight;
    case 'J':
        return kAlignJustified;
    default:
        return kNoAlignment;
    }
}

// Takes the first limit that is not exceeded: 12 points pass 8 and 11 but not 13, giving size 3,
// and 23 points pass all five, giving 6.
int PointsToHtmlFontSize(int points) {
    // The largest point size of each HTML size from 1 to 5; larger ones are 6.
    static const int kLargestPoints[] = {8, 11, 13, 16, 22};
    int size = 1;
    for (int largest : kLargestPoints) {
        if (points <= largest) {
            return size;
        }
        ++size;
    }
    return size;
}

int HtmlFontSizeToPoints(int size) {
    static const int kPoints[] = {8, 10, 12, 14, 18, 24, 28};
    if (size < 1) {
        size = 1;
    }
    if (size > 7) {
        size = 7;
    }
    // The clamping above keeps the index within the seven entries. Size 7 is reached only by a
    // direct caller, as PointsToHtmlFontSize stops at 6.
    return kPoints[size - 1];
}

int RoundToHtmlFontPoints(FC& policies, int points) {
    if (policies.htmlVersionToBeTargeted.GetValue() > 1 && policies.addFontStyleMarkup.GetValue()) {
        return points;
    }
    return HtmlFontSizeToPoints(PointsToHtmlFontSize(points));
}

} // namespace vpg
