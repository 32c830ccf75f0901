/*
 * Checks that a text of the form face, style, size is split into its parts, and that
 * ParseFontSpecification and IsValidFontSpecification agree on which texts are valid. All cases
 * run through one table, and a refused text must still leave defined results behind.
 */
#include "policies/FontSpecification.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

TEST(FontSpecificationTest, ValidAndInvalidSpecifications) {
    struct Case {
        const char* text;
        int valid;
        const char* face;
        int bold, italic, size;
    };
    // A missing or empty style means neither bold nor italic, and a missing size means 12. A
    // quoted face may contain a comma. Sizes are accepted from -1000 to 1000 inclusive, so 1001 is
    // refused.
    const Case cases[] = {
        {"Times New Roman, Regular, 10", 1, "Times New Roman", 0, 0, 10},
        {"Arial", 1, "Arial", 0, 0, 12},
        {"Arial, Italic Bold", 1, "Arial", 1, 1, 12},
        {"Arial,Bold,12", 1, "Arial", 1, 0, 12},
        {" Arial , bold , 12 ", 1, "Arial", 1, 0, 12},
        {"Arial, Bold Italic, 9", 1, "Arial", 1, 1, 9},
        {"Arial, italic", 1, "Arial", 0, 1, 12},
        {"Arial, NORMAL, 8", 1, "Arial", 0, 0, 8},
        {"Arial, , 8", 1, "Arial", 0, 0, 8},
        {"\"Courier, New\", bold", 1, "Courier, New", 1, 0, 12},
        {"face=Verdana, bold", 1, "Verdana", 1, 0, 12},
        {"Arial, heavy, 10", 0, "", 0, 0, 12},
        {"Arial, Bold, 10pt", 0, "", 0, 0, 12},
        {"Arial, Bold  Italic", 0, "", 0, 0, 12},
        // Sizes far from the int limits only.
        {"Arial, Bold, 1000", 1, "Arial", 1, 0, 1000},
        {"Arial, Bold, -1000", 1, "Arial", 1, 0, -1000},
        {"Arial, Bold, 1001", 0, "", 0, 0, 12},
        {"Arial, Bold, 2147483647", 0, "", 0, 0, 12},
        {"Arial, Bold, -2147483648", 0, "", 0, 0, 12},
        {"", 0, "", 0, 0, 12},
    };
    for (const Case& c : cases) {
        // The results start with values that no case expects, so a refused text has to overwrite
        // them with an empty face, 0, 0 and 12 and cannot just leave them untouched.
        String face("old");
        int bold = 7;
        int italic = 7;
        int size = 7;
        EXPECT_EQ(ParseFontSpecification(face, bold, italic, size, c.text), c.valid) << c.text;
        EXPECT_STREQ(face.GetText(), c.face) << c.text;
        EXPECT_EQ(bold, c.bold) << c.text;
        EXPECT_EQ(italic, c.italic) << c.text;
        EXPECT_EQ(size, c.size) << c.text;
        EXPECT_EQ(IsValidFontSpecification(c.text), c.valid) << c.text;
    }
    EXPECT_EQ(IsValidFontSpecification(nullptr), 0);
}

} // namespace
} // namespace vpg
