/*
 * Runs tables of inputs through the path, file name and format helpers and compares the exact text
 * they produce. Most of the helpers write into a String passed by the caller, and several tests
 * fill it beforehand to see that an empty result really replaces the old content. The date test
 * changes an environment variable and puts it back at the end.
 */
#include "foundation/PathHelpers.h"
#include "foundation/FileNameHelpers.h"
#include "foundation/FormatHelpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace vpg {
namespace {

// The folder keeps its trailing slash and the extension its dot, and the last dot of the file name
// divides name from extension. A dot at the very end is dropped, so "notes." gives "notes" and no
// extension, while ".profile" is all extension. Dots in folder names do not count, and a backslash
// is an ordinary character.
TEST(PathHelpersTest, SplitPath) {
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
        const char* extension;
    } cases[] = {
        {"/dir/file.tar.gz", "/dir/", "file.tar", ".gz"},
        {"file", "", "file", ""},
        {"notes.", "", "notes", ""},
        {"a.b.", "", "a.b", ""},
        {".profile", "", "", ".profile"},
        {"docs/sub/readme.TXT", "docs/sub/", "readme", ".TXT"},
        {"/file.txt", "/", "file", ".txt"},
        {"dir.d/file", "dir.d/", "file", ""},
        {"back\\slash.txt", "", "back\\slash", ".txt"},
        {"folder/", "folder/", "", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        // Starting from "x" shows that parts missing from the path are cleared rather than left as
        // they were.
        String folder("x"), name("x"), extension("x");
        SplitPath(String(c.path), folder, name, extension);
        EXPECT_STREQ(folder.GetText(), c.folder) << c.path;
        EXPECT_STREQ(name.GetText(), c.name) << c.path;
        EXPECT_STREQ(extension.GetText(), c.extension) << c.path;
    }
}

TEST(PathHelpersTest, GetFolderPart) {
    struct Case {
        const char* path;
        const char* folder;
    } cases[] = {
        {"/a/b/c.txt", "/a/b/"}, {"c.txt", ""}, {"a\\b.txt", ""}, {"[x]y", ""}, {"/", "/"},
    };
    for (const Case& c : cases) {
        String out("x");
        GetFolderPart(c.path, out);
        EXPECT_STREQ(out.GetText(), c.folder) << c.path;
        GetFolderPartOf(String(c.path), out);
        EXPECT_STREQ(out.GetText(), c.folder) << c.path;
    }
}

// The base is taken as a folder with or without its final slash, and an absolute path ignores it.
// Steps up beyond the root are dropped, but in a relative result they stay: from "rel/", the first
// ".." of "../../x.txt" cancels "rel" and the second remains, giving "../x.txt".
TEST(PathHelpersTest, ResolveRelativePath) {
    struct Case {
        const char* base;
        const char* path;
        const char* expected;
    } cases[] = {
        {"/a/b/", "../x.txt", "/a/x.txt"},
        {"/a/b/", "sub/x.txt", "/a/b/sub/x.txt"},
        {"/a/b/", "/y.txt", "/y.txt"},
        {"/a/b/", "x.txt", "/a/b/x.txt"},
        {"/a/b", "x.txt", "/a/b/x.txt"},
        {"/a/b/", "sub/../x.txt", "/a/b/x.txt"},
        {"/a/b/", "../../../../x.txt", "/x.txt"},
        {"/a/b/", "./sub//x.txt", "/a/b/sub/x.txt"},
        {"rel/", "../../x.txt", "../x.txt"},
        {"", "x.txt", "x.txt"},
        {"", "sub/", "sub/"},
    };
    for (const Case& c : cases) {
        String out;
        ResolveRelativePath(String(c.base), String(c.path), out);
        EXPECT_STREQ(out.GetText(), c.expected) << c.base << " + " << c.path;
    }
}

// The names are single-byte Latin-1 text, changed in place and put in lower case. Vowels with a
// grave, acute, circumflex or diaeresis become plain letters, other accented characters in the
// table become underscores, and slashes, backslashes and hyphens stay.
TEST(FileNameHelpersTest, MakeSafeFileName) {
    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {
        {"R\xE9sum\xE9 Final?.txt", "resume_final_.txt"},
        {"\xC0\xC1\xC2\xC4\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD2\xD3\xD4\xD6\xD9\xDA\xDB\xDC",
         "aaaaeeeeiiiioooouuuu"},
        {"\xC3\xC5\xD5\xD1\xC7\xE7\xFF", "_______"},
        {"a!b\"c'd%e&f*g:h<i>j", "a_b_c_d_e_f_g_h_i_j"},
        {"Dir/Sub-1\\x.TXT", "dir/sub-1\\x.txt"},
    };
    for (const Case& c : cases) {
        String name(c.name);
        MakeSafeFileName(name);
        EXPECT_STREQ(name.GetText(), c.expected) << c.name;
    }
}

// Up to eight characters stay as they are. A longer name becomes its first three characters and a
// five-character sum, so the result is again eight long. Nine exclamation marks sum to 9 * (33 -
// 65) = -288, of which "-0028" fits.
TEST(FileNameHelpersTest, ShortName) {
    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {
        {"intro", "intro"},
        {"12345678", "12345678"},
        // the sum of (c - 65) over "introduction" is 534
        {"introduction", "int00534"},
        // a negative sum keeps the sign in the first five characters
        {"!!!!!!!!!", "!!!-0028"},
    };
    for (const Case& c : cases) {
        String name(c.name);
        ShortName(name);
        EXPECT_STREQ(name.GetText(), c.expected) << c.name;
    }
}

// The value is a double because it may exceed a 32-bit integer. A first part over 255 wraps, 300 -
// 256 = 44, but 512 is refused, as are negative values and 1000, which has no first part. Refusal
// returns 0 and empties the output.
TEST(FormatHelpersTest, FormatDottedQuad) {
    struct Case {
        double value;
        int result;
        const char* expected;
    } cases[] = {
        {192.0 * 16777216 + 168 * 65536 + 1 * 256 + 1, 1, "192.168.1.1"},
        {1000, 0, ""},
        {1.0 * 16777216, 1, "1.0.0.0"},
        {300.0 * 16777216 + 5, 1, "44.0.0.5"},
        {512.0 * 16777216, 0, ""},
        {-5, 0, ""},
    };
    for (const Case& c : cases) {
        String out("x");
        EXPECT_EQ(FormatDottedQuad(c.value, out), c.result) << c.value;
        EXPECT_STREQ(out.GetText(), c.expected) << c.value;
    }
}

// A twip is 1/1440 inch, so 2.54 cm gives 1440, and 1 cm gives 566.9, rounded to 567. Text that is
// no number, or a result too large for an int, returns 0 and leaves the target at its -7.
TEST(FormatHelpersTest, CentimetresToTwips) {
    struct Case {
        const char* text;
        int result;
        int twips;
    } cases[] = {
        {"2.54", 1, 1440}, {"abc", 0, -7}, {"1", 1, 567}, {"0", 1, 0}, {"1e30", 0, -7},
    };
    for (const Case& c : cases) {
        int twips = -7;
        EXPECT_EQ(CentimetresToTwips(String(c.text), &twips), c.result) << c.text;
        EXPECT_EQ(twips, c.twips) << c.text;
    }
}

// The variable holds seconds since 1970 in UTC. The first value is exactly midnight, so a
// conversion to a local time west of Greenwich would give 31-Dec-2006; the last is the leap day of
// a century year.
TEST(FormatHelpersTest, TodayStringFollowsTheClock) {
    const char* old = std::getenv("SOURCE_DATE_EPOCH");
    // Copied at once, because the setenv calls below may overwrite the memory that getenv
    // returned.
    std::string saved = old ? old : "";
    struct Case {
        const char* epoch;
        const char* expected;
    } cases[] = {
        {"1167609600", "1-Jan-2007"},
        {"1700000000", "14-Nov-2023"},
        {"951782400", "29-Feb-2000"},
    };
    for (const Case& c : cases) {
        setenv("SOURCE_DATE_EPOCH", c.epoch, 1);
        String out;
        TodayString(out);
        EXPECT_STREQ(out.GetText(), c.expected) << c.epoch;
    }
    if (old) {
        setenv("SOURCE_DATE_EPOCH", saved.c_str(), 1);
    } else {
        // An unset variable is not the same as an empty one, so it is removed again instead of
        // being set to "".
        unsetenv("SOURCE_DATE_EPOCH");
    }
}

} // namespace
} // namespace vpg
