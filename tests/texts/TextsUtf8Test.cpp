/*
 * Checks the lookups that hand out texts as UTF-8 with uniform line ends, and the filling of
 * placeholders in them. The lookups read tables shared by the whole process, so the fixture sets
 * the language before each of its tests, and a test that changes entries has to clear them again.
 */
#include "texts/TextsUtf8.h"

#include "texts/TextTables.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

class TextsUtf8Test : public ::testing::Test {
protected:
    void SetUp() override { SetTextLanguage(1); }
};

TEST_F(TextsUtf8Test, LookupsComeAsUtf8WithLineFeeds) {
    EXPECT_EQ("Problems detected using DDE last time.\nDisabling DDE.  Use Settings/Viewers to "
              "re-enable",
              MessageUtf8(25));
    EXPECT_EQ("Command \"ccc url\" failed.\n  Error code=nnn", MessageUtf8(47));
    EXPECT_EQ("???", MessageUtf8(120));
    EXPECT_EQ("???", MessageUtf8(-1));
    EXPECT_EQ("Bullets", UiTextUtf8(60));
    EXPECT_EQ("???", UiTextUtf8(1000));
    // This lookup takes a control's number, not an entry's index: 1015 lies far beyond the 545
    // tool tip entries. A control without an entry gives the notice below, and one with an
    // unfilled entry gives an empty text.
    EXPECT_EQ("Start the conversion", ToolTipUtf8(1015));
    EXPECT_EQ("*** No Tool Tip text for this control ***", ToolTipUtf8(1291));
    EXPECT_EQ("", ToolTipUtf8(1520));
    EXPECT_EQ("&File", MenuTextUtf8(10));
}

TEST_F(TextsUtf8Test, EntriesConvertFromTheirOwnCodePage) {
    TextTableSet& tables = GlobalTextTables();
    tables.menus.SetEntry(5, "Caf\xE9\tOpen", CodePage::Windows1252);
    tables.menus.SetEntry(6, "\xCF\xF0\xE0\xE2\xEA\xE0", CodePage::Windows1251);
    tables.messages.SetEntry(118, "a\rb\r\nc\n\rd", CodePage::Utf8);
    // The tab before the shortcut part of a menu text becomes a blank.
    EXPECT_EQ("Caf\xC3\xA9 Open", MenuTextUtf8(5));
    EXPECT_EQ("\xD0\x9F\xD1\x80\xD0\xB0\xD0\xB2\xD0\xBA\xD0\xB0", MenuTextUtf8(6));
    // A lone carriage return, CR LF and LF CR each become a single line feed, so no empty lines
    // appear between the letters.
    EXPECT_EQ("a\nb\nc\nd", MessageUtf8(118));
    // The tables outlive this test, so the entries are emptied for the tests that follow.
    tables.menus.SetEntry(5, "", CodePage::Windows1252);
    tables.menus.SetEntry(6, "", CodePage::Windows1252);
    tables.messages.SetEntry(118, "", CodePage::Windows1252);
}

TEST(FillPlaceholderTest, FillsTheFirstOccurrenceOnly) {
    // The value goes in as it is: "url" inside the inserted address is not filled again, and
    // "%s%n" has no special meaning. An empty placeholder leaves the text unchanged.
    struct Case {
        std::string text;
        std::string placeholder;
        std::string value;
        std::string filled;
    } cases[] = {
        {"Command \"ccc url\" failed.", "url", "http://a/url",
         "Command \"ccc http://a/url\" failed."},
        {"No files found \"xxxxxx\"", "xxxxxx", "*.txt", "No files found \"*.txt\""},
        {"nnn lines of \"ffffff\" were not used", "nnn", "3",
         "3 lines of \"ffffff\" were not used"},
        {"ffffff and ffffff", "ffffff", "%s%n", "%s%n and ffffff"},
        {"About ZZPRODZZ", "ZZPRODZZ", "Velupage", "About Velupage"},
        {"No placeholder", "hhhhhh", "x", "No placeholder"},
        {"text", "", "x", "text"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.filled, FillPlaceholder(c.text, c.placeholder, c.value)) << c.text;
    }
}

TEST(FillPlaceholderTest, FileNamesGoInAsUtf8) {
    // The literal is split because a hexadecimal escape would take the following "b" as a further
    // digit. The lone byte 0xE9 is not valid UTF-8 and becomes U+FFFD, while the valid pairs stay.
    const std::string name = FileNameUtf8("/home/b\xE9"
                                          "b\xC3\xA9/r\xC3\xA9sum\xC3\xA9.lng");
    EXPECT_EQ("/home/b\xEF\xBF\xBD"
              "b\xC3\xA9/r\xC3\xA9sum\xC3\xA9.lng",
              name);
    EXPECT_EQ("Can't write file \"/home/b\xEF\xBF\xBD"
              "b\xC3\xA9/r\xC3\xA9sum\xC3\xA9.lng\"",
              FillPlaceholder(MessageUtf8(72), "ffffff", name));
}

} // namespace
} // namespace vpg
