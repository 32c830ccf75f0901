/*
 * Feeds raw settings text to CheckSettingsText and compares the cleaned text and the number of
 * lines it left out. One test runs a whole file with good and bad lines mixed, one tries single
 * lines at the border of what is accepted, and one covers backslashes.
 */
#include "ui/platform/SettingsFileText.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

TEST(SettingsFileTextTest, GoodLinesPassAndJunkIsCounted) {
    const std::string raw = "; comment\r\n"
                            "CurrentDir=/home/u/in\r\n"
                            "[Dialogs/Status]\n"
                            "Left=-1 \n"
                            "junk without an equals sign\n"
                            "=x\n"
                            "[bad]group]\n" // a header the reader would misread
                            "Lost=under the bad header\n"
                            "\n"
                            "[Policy]\r" // a lone carriage return ends a line too
                            "MRU00=\t/tab/and trailing \n"
                            "Bad\x01Key=1\n";
    // The five skipped lines are the one without an equals sign, the one with an empty key, the
    // bad header, the entry under it and the key with a control character. Comments and empty
    // lines are kept and not counted.
    const CheckedSettingsText checked = CheckSettingsText(raw);
    EXPECT_EQ(checked.text, "; comment\n"
                            "CurrentDir=/home/u/in\n"
                            "[Dialogs/Status]\n"
                            "Left=-1 \n"
                            "\n"
                            "[Policy]\n"
                            "MRU00=\t/tab/and trailing \n");
    EXPECT_EQ(checked.skippedLines, 5);
}

TEST(SettingsFileTextTest, HeadersAndKeysTheReaderWouldMisplaceAreRefused) {
    // The last entry gives its length because a plain literal would end at the zero byte and
    // become the acceptable "key=1".
    const std::string refused[] = {"[]",      "[a//b]",   "[..]",
                                   "[a/./b]", "[a] junk", "[a\\b]",
                                   "k/ey=1",  "..=1",     std::string("key=1\0", 6)};
    for (const std::string& line : refused) {
        EXPECT_EQ(CheckSettingsText(line).skippedLines, 1) << line;
    }
    const char* taken[] = {"[a]", "[/a/b]", "[a b.c-d_e] ; note", "Key.Name-1_x=1", " Key = 1"};
    for (const char* line : taken) {
        EXPECT_EQ(CheckSettingsText(line).skippedLines, 0) << line;
    }
}

TEST(SettingsFileTextTest, BackslashesOutsideTheEscapesReadAsThemselves) {
    EXPECT_EQ(CheckSettingsText("A=C:\\dir\\x\\\n").text, "A=C:\\\\dir\\\\x\\\\\n");
    EXPECT_EQ(CheckSettingsText("A=\"q \\\" \\\\ \\t\"").text, "A=\"q \\\" \\\\ \\t\"\n");
}

} // namespace
} // namespace vpg
