/*
 * Checks the two directions of a language file's entry line: ParseEntryLine against a table of
 * lines, and FormatEntryLine against a table of texts whose result is then parsed again.
 */
#include "texts/LanguageFileLine.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

TEST(LanguageFileLineTest, ReadsEntryLinesOfEveryForm) {
    struct Case {
        std::string line;
        bool entry;
        int id;
        std::string text;
    } cases[] = {
        {"3  : About ZZPRODZZ", true, 3, "About ZZPRODZZ"},
        {"3:About", true, 3, "About"},
        {"  3 :   About  ! a note", true, 3, "About"},
        {"3\t:\tAbout\t", true, 3, "About"},
        {"33  : ", true, 33, ""},
        {"42", true, 42, "42"},
        {"10 : a : b", true, 10, "a : b"},
        {"15047  : Command \"ccc url\" failed.\\n\\r  Error code=nnn", true, 15047,
         "Command \"ccc url\" failed.\n\r  Error code=nnn"},
        {"15001 : C:\\temp\\new", true, 15001, "C:\\temp\new"},
        {"5001 : C:\\temp\\new", true, 5001, "C:\\temp\\new"},
        {"15070  :: \\x20   Opening ffffff instead", true, 15070, "    Opening ffffff instead"},
        {"3  :: Wow\\x21 \\\\n\\n\\x09\\x7f", true, 3, "Wow! \\n\n\t\x7F"},
        {"3  :: a\\x00b\\q\\x2", true, 3, "a\\x00b\\q\\x2"},
        {"3  :: ok ! comment", true, 3, "ok"},
        {"3  : : starts with a colon", true, 3, ": starts with a colon"},
        {"-3 : negative", true, -3, "negative"},
        {"", false, 0, ""},
        {"   \t ", false, 0, ""},
        {"!- [All] About box", false, 0, ""},
        {"  ! indented comment", false, 0, ""},
        {"x : no number", false, 0, ""},
        {": no number", false, 0, ""},
        {"12345678901234567890 : too large", false, 0, ""},
        {"3a : letters", false, 0, ""},
    };
    // The line is printed with each failure, since all cases share these checks.
    for (const Case& c : cases) {
        EntryLine entry;
        EXPECT_EQ(c.entry, ParseEntryLine(c.line, entry)) << c.line;
        // For a rejected line only the return value is checked; the id and text in its case are
        // fillers.
        if (c.entry) {
            EXPECT_EQ(c.id, entry.id) << c.line;
            EXPECT_EQ(c.text, entry.text) << c.line;
        }
    }
}

// The double colon is expected only where the plain form would lose something: blanks at either
// end, an exclamation mark, a line break outside messages, or a literal \n inside one. Of several
// leading blanks only the first needs \x20.
TEST(LanguageFileLineTest, WritesThePlainFormWhereItReadsBack) {
    struct Case {
        int id;
        std::string text;
        TextTableKind kind;
        std::string line;
    } cases[] = {
        {3, "About ZZPRODZZ", TextTableKind::Ui, "3  : About ZZPRODZZ"},
        {33, "", TextTableKind::Ui, "33  : "},
        {480, "\"Definitions\" and notes", TextTableKind::Ui, "480  : \"Definitions\" and notes"},
        {15025, "time.\n\rDisabling", TextTableKind::Messages, "15025  : time.\\n\\rDisabling"},
        {15001, "C:\\temp", TextTableKind::Messages, "15001  : C:\\temp"},
        {5001, "a\\nb", TextTableKind::ToolTips, "5001  : a\\nb"},
        {10010, "&File", TextTableKind::Menus, "10010  : &File"},
        {15070, "    Opening ffffff instead", TextTableKind::Messages,
         "15070  :: \\x20   Opening ffffff instead"},
        {3, "Achtung!", TextTableKind::Ui, "3  :: Achtung\\x21"},
        {3, "tab\t", TextTableKind::Ui, "3  :: tab\\x09"},
        {3, "a\nb\\c", TextTableKind::Ui, "3  :: a\\nb\\\\c"},
        {15001, "a\\nb", TextTableKind::Messages, "15001  :: a\\\\nb"},
        {3, "  ", TextTableKind::Ui, "3  :: \\x20\\x20"},
        {3, " ", TextTableKind::Ui, "3  :: \\x20"},
    };
    for (const Case& c : cases) {
        const std::string line = FormatEntryLine(c.id, c.text, c.kind);
        EXPECT_EQ(c.line, line) << c.text;
        EntryLine entry;
        // Stops the test here, because the comparisons below mean nothing if the line did not
        // parse.
        ASSERT_TRUE(ParseEntryLine(line, entry)) << line;
        EXPECT_EQ(c.id, entry.id);
        EXPECT_EQ(c.text, entry.text) << line;
    }
}

} // namespace
} // namespace vpg
