/*
 * Splits a font specification into face, style and size and checks each part before handing back
 * any of them. The validity test runs the same parser and discards the parts, so both accept
 * exactly the same texts.
 */
#include "policies/FontSpecification.h"

#include "engine/lines/ArgumentList.h"

namespace vpg {
namespace {

// Bold and italic switches of a style word; 0 for a style that is not one.
int ReadStyle(const String& style, int& bold, int& italic) {
    bold = 0;
    italic = 0;
    if (style.GetLength() == 0 || style.Equals("normal", 0, 0) || style.Equals("regular", 0, 0)) {
        return 1;
    }
    if (style.Equals("bold", 0, 0)) {
        bold = 1;
        return 1;
    }
    if (style.Equals("italic", 0, 0)) {
        italic = 1;
        return 1;
    }
    if (style.Equals("bold italic", 0, 0) || style.Equals("italic bold", 0, 0)) {
        bold = 1;
        italic = 1;
        return 1;
    }
    return 0;
}

} // namespace

int ParseFontSpecification(String& face, int& bold, int& italic, int& size, const char* text) {
    face.Clear();
    bold = 0;
    italic = 0;
    size = 12;
    String fields;
    if (!DelimitArgumentList(String(" ") + text, ",", 1, fields)) {
        return 0;
    }
    // The list begins with its own delimiter, so field 1 is the empty text before it, and face,
    // style and size are fields 2, 3 and 4.
    char delimiter = fields.GetText()[0];
    String foundFace;
    if (!fields.GetField(2, delimiter, foundFace)) {
        return 0;
    }
    foundFace.Trim(0, nullptr);
    String style;
    fields.GetField(3, delimiter, style);
    style.Trim(0, nullptr);
    int foundBold = 0;
    int foundItalic = 0;
    if (!ReadStyle(style, foundBold, foundItalic)) {
        return 0;
    }
    int foundSize = 12;
    String points;
    // A missing size field keeps 12, but one that is present and not a number rejects the whole
    // text.
    if (fields.GetField(4, delimiter, points) && !points.ParseNumber('1', &foundSize)) {
        return 0;
    }
    if (foundSize < -kLargestPointSize || foundSize > kLargestPointSize) {
        return 0;
    }
    // The outputs are written only after every check has passed, so a failure leaves the defaults
    // assigned at the top.
    face = foundFace;
    bold = foundBold;
    italic = foundItalic;
    size = foundSize;
    return 1;
}

int IsValidFontSpecification(const char* text) {
    if (text == nullptr) {
        return 0;
    }
    String face;
    int bold = 0;
    int italic = 0;
    int size = 12;
    return ParseFontSpecification(face, bold, italic, size, text);
}

} // namespace vpg
