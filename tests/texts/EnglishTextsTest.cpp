/*
 * Checks the built-in English texts, which the language tests use as their reference. Two tests
 * read the raw fill lists, for entry numbers and for stray language markers; another goes through
 * TextTable, switching each table to English and comparing chosen texts byte for byte. The last
 * covers the built-in languages together and looks only at message entries that must stay unnamed.
 * English is found by its code, 1, and lists are picked by the numeric value of TextTableKind.
 */
#include "tests/texts/IdSet.h"
#include "texts/TextTable.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

const BuiltInLanguage& English() {
    // Relies on code 1 being a built-in language, since the pointer is dereferenced directly.
    return *FindBuiltInLanguage(1);
}

// The English fill of every table names exactly its texts: 89 message texts
// and the two messages of language files (72, 73), 284 user-interface texts
// (33 the empty one), 123 tool-tip texts (not 12 and 13) and 110 menu texts.
TEST(EnglishTextsTest, EveryTableNamesExactlyItsEntries) {
    // The expected count stands beside the ids because a set hides duplicates: an entry filled
    // twice leaves the set unchanged but raises the count. For the tool tips, 1-11 gives 11 ids,
    // 14-25 brings them to 23, and so on up to 123 with 343 and 515.
    struct Case {
        TextTableKind kind;
        int count;
        std::string ids;
    } cases[] = {
        {TextTableKind::Messages, 91, "1-6,8-19,22-32,45-73,85-117"},
        {TextTableKind::Ui, 284,
         "3-12,18,25-53,55-57,60-69,100-101,105-112,114-124,180-190,195-217,253,260-266,268,"
         "300-307,310-316,320-322,352-354,376,405-422,455-492,520-524,530-543,545-549,555-557,"
         "560-569,592-601,605-623,675-681,685-694,700-705"},
        {TextTableKind::ToolTips, 123,
         "1-11,14-25,45-58,65-71,150-162,170-177,180-185,220-236,242,256-258,265-266,270-272,275,"
         "280-282,285-294,315-324,343,515"},
        {TextTableKind::Menus, 110,
         "10-14,20,23-27,40-48,50,52-75,80-97,100-104,110-115,117-121,130-139,141-142,150-152,"
         "160-161,165,170-172,180-185,190-191,200-201"},
    };
    for (const Case& c : cases) {
        const FillList& fill = English().fills[static_cast<int>(c.kind)];
        EXPECT_EQ(c.count, fill.count) << static_cast<int>(c.kind);
        EXPECT_EQ(Ids(c.ids), FilledIds(fill)) << static_cast<int>(c.kind);
    }
    EXPECT_EQ(CodePage::Windows1252, English().codePage);
}

TEST(EnglishTextsTest, TextsKeepEveryByte) {
    // Many rows are chosen for bytes that are easily lost in an edit: "\n\r" in 25, 29 and 47 but
    // a lone "\n" in 116, four leading blanks in 70, the runs of percent signs in 71, and two
    // closing bars in 85 against one in 87. Quotes and double blanks count as well.
    struct Case {
        TextTableKind kind;
        int index;
        std::string text;
    } cases[] = {
        {TextTableKind::Messages, 25,
         "Problems detected using DDE last time.\n\rDisabling DDE.  Use Settings/Viewers to "
         "re-enable"},
        {TextTableKind::Messages, 29, "Invalid Output Directory.\n\rMust be writable"},
        {TextTableKind::Messages, 47, "Command \"ccc url\" failed.\n\r  Error code=nnn"},
        {TextTableKind::Messages, 116,
         "File already exists.\nEither enable 'May overwrite existing files', or change the "
         "output name or folder"},
        {TextTableKind::Messages, 70, "    Opening ffffff instead"},
        {TextTableKind::Messages, 71, "%%%%%%%%%%%%%%%%%%% Conversion complete %%%%%%%%%%%%%%%%%%"},
        {TextTableKind::Messages, 72, "Can't write file \"ffffff\""},
        {TextTableKind::Messages, 73, "nnn lines of \"ffffff\" were not used"},
        {TextTableKind::Messages, 85, "Cascading style sheets (*.css)|*.css|All files (*.*)|*.*||"},
        {TextTableKind::Messages, 87, "Policy files (*.pol)|*.pol|All files (*.*)|*.*|"},
        {TextTableKind::Messages, 55,
         "Can't find requested file \"hhhhhh\"  Change via the Settings Menu"},
        {TextTableKind::Messages, 53, "Done"},
        {TextTableKind::Messages, 56, "Done"},
        {TextTableKind::Messages, 57, "Done"},
        {TextTableKind::Ui, 3, "About ZZPRODZZ"},
        {TextTableKind::Ui, 33, ""},
        {TextTableKind::Ui, 480, "\"Definitions\" and notes"},
        {TextTableKind::Ui, 481, "\"Quoted\" text (e.g. quotes from emails)"},
        {TextTableKind::Ui, 702, "Load language \"skin\""},
        {TextTableKind::Ui, 189,
         "Phrases or words at the start of a line that indicate a heading (e.g. \"Chapter\")"},
        {TextTableKind::Ui, 469, "Table Layout (No. Columns,pos1, pos2..., e.g.: '3,  10,20,30')"},
        {TextTableKind::ToolTips, 58, "Other characters used in definitions (e.g. \"=\")"},
        {TextTableKind::ToolTips, 319,
         "Layout in the form: <no_cols>,<position_of_end_of_col_1>,<p_2>,<p_3>..."},
        {TextTableKind::Menus, 141, "Use language \"skin\"..."},
        {TextTableKind::Menus, 185, "Skimmord - HTML to text converter and markup remover"},
    };
    // The order must follow the numeric values of TextTableKind, because the rows below index this
    // array with their kind.
    TextTable tables[] = {TextTable(TextTableKind::Messages), TextTable(TextTableKind::Ui),
                          TextTable(TextTableKind::ToolTips), TextTable(TextTableKind::Menus)};
    for (TextTable& table : tables) {
        table.SwitchLanguage(1);
    }
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, tables[static_cast<int>(c.kind)].GetText(c.index)) << c.index;
    }
}

TEST(EnglishTextsTest, EnglishHasNoMarkedEntry) {
    for (int t = 0; t < kTextTableKinds; ++t) {
        const FillList& fill = English().fills[t];
        for (int i = 0; i < fill.count; ++i) {
            const std::string text = fill.pairs[i].text;
            // A marker is two lower-case letters, a colon and a blank, as in "de: Done". The
            // length test comes first so that the indexing and compare(2, 2) stay within the text.
            const bool marked = text.size() >= 4 && text[0] >= 'a' && text[0] <= 'z' &&
                                text[1] >= 'a' && text[1] <= 'z' && text.compare(2, 2, ": ") == 0;
            EXPECT_FALSE(marked) << text;
        }
    }
}

TEST(EnglishTextsTest, MessageEntriesZeroAndTheLastTwoAreEmptyInEveryLanguage) {
    for (int i = 0; i < kBuiltInLanguageCount; ++i) {
        // List 0 holds the messages. A language with an empty list passes, as no entry is named at
        // all.
        const std::set<int> ids = FilledIds(kBuiltInLanguages[i].fills[0]);
        for (int empty : {0, 118, 119}) {
            EXPECT_EQ(0u, ids.count(empty)) << kBuiltInLanguages[i].code;
        }
    }
}

} // namespace
} // namespace vpg
