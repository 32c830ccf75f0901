/*
 * Pins the fixed values that the getters put into their output parameters: names, versions,
 * locations, the build date, the output extension and the month names by language and month
 * number.
 */
#include "engine/context/ProductConstants.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

TEST(ProductConstantsTest, NamesAndVersions) {
    String name, shortVersion, fullVersion;
    GetProductDetails(name, shortVersion, fullVersion);
    EXPECT_STREQ("Velupage", name.GetText());
    EXPECT_STREQ("0.9", shortVersion.GetText());
    EXPECT_STREQ("0.9.0.9", fullVersion.GetText());
    GetConsoleProgramName(name);
    EXPECT_STREQ("vpgcons", name.GetText());
    String location, file;
    GetDocumentationLocation(location, file);
    // Just the ending is checked, so the part before it may change without touching this test.
    EXPECT_TRUE(location.EndsWith("/doco/", 1));
    EXPECT_STREQ("velupage.html", file.GetText());
    GetProductWebPages(location);
    EXPECT_TRUE(location.EndsWith("/velupage/", 1));
    int month = 0, year = 0;
    GetBuildDate(month, year);
    EXPECT_EQ(5, month);
    EXPECT_EQ(2007, year);
}

TEST(ProductConstantsTest, OutputExtensionIsAlwaysPdf) {
    String extension;
    GetOutputExtension(String(".pdf"), 0, extension);
    EXPECT_STREQ(".pdf", extension.GetText());
    // Neither the extension passed in nor the number has a say: .txt with 3 still gives .pdf.
    GetOutputExtension(String(".txt"), 3, extension);
    EXPECT_STREQ(".pdf", extension.GetText());
}

// Languages -1, 9 and 10 all give English names, so a number without names of its own does no
// harm.
TEST(ProductConstantsTest, MonthNames) {
    struct Case {
        int language, month;
        // Bytes above 127 are written as escapes, which keeps them free of the source file's
        // encoding. A literal is split where the next letter, such as c, would be read as part of
        // the escape.
        const char* name;
    } cases[] = {{4, 8, "Ao\xFBt"},
                 {8, 1, "\xDF\xED\xE2\xE0\xF0\xFC"},
                 {8, 12, "\xC4\xE5\xEA\xE0\xE1\xF0\xFC"},
                 {-1, 5, "May"},
                 {1, 13, ""},
                 {1, 0, ""},
                 {2, 3, "M\xE4rz"},
                 {9, 12, "December"},
                 {2, 5, "Mai"},
                 {3, 3, "Marzo"},
                 {3, 5, "Mayo"},
                 {4, 5, "Mai"},
                 {5, 5, "Maio"},
                 {6, 5, "Maggio"},
                 {4, 12,
                  "D\xE9"
                  "cembre"},
                 {7, 8, "Augusti"},
                 {10, 1, "January"}};
    for (const Case& c : cases) {
        // Starts filled, so a call that leaves it alone fails; months 0 and 13 must empty it.
        String name("x");
        GetMonthName(c.language, c.month, name);
        EXPECT_STREQ(c.name, name.GetText()) << c.language << " " << c.month;
    }
}

} // namespace
} // namespace vpg
