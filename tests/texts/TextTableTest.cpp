/*
 * Checks how a text table fills, keeps and converts its entries. The tests turn on the language
 * code a table records: a switch compares the new code with it and then refills the entries, keeps
 * them or does nothing. Texts put in with SetEntry serve as probes, since a refill replaces those
 * the language names and leaves the others. Nearly all tests build their own tables, so no state
 * passes from one to the next.
 */
#include "texts/TextTable.h"

#include "texts/TextTables.h"
#include "texts/UntranslatedMarkers.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

TEST(TextTableTest, StartsEmptyWithTheStartingCodes) {
    struct Case {
        TextTableKind kind;
        int size;
        // Messages start at -2 rather than 0, so a later switch to 0 is a change for them and
        // fills them, while for the other three kinds it is none.
        int code;
    } cases[] = {{TextTableKind::Messages, 120, -2},
                 {TextTableKind::Ui, 1000, 0},
                 {TextTableKind::ToolTips, 545, 0},
                 {TextTableKind::Menus, 210, 0}};
    for (const Case& c : cases) {
        TextTable table(c.kind);
        EXPECT_EQ(c.size, table.GetSize());
        EXPECT_EQ(c.code, table.GetLanguage());
        EXPECT_STREQ("", table.GetText(0));
        EXPECT_STREQ("", table.GetText(c.size - 1));
        // The valid indexes run from 0 to the size less one; an index on either side gives this
        // text instead of failing.
        EXPECT_STREQ("???", table.GetText(-1));
        EXPECT_STREQ("???", table.GetText(c.size));
    }
}

TEST(TextTableTest, SwitchingToTheCurrentCodeChangesNothing) {
    TextTable table(TextTableKind::Ui);
    table.SwitchLanguage(1);
    // A refill would put "Bullets" back here, so this text shows whether the second switch did any
    // work.
    table.SetEntry(60, "changed", CodePage::Windows1252);
    table.SwitchLanguage(1);
    EXPECT_STREQ("changed", table.GetText(60));
}

TEST(TextTableTest, StartingCodeZeroChangesNothingOnTheTablesThatStartThere) {
    for (TextTableKind kind : {TextTableKind::Ui, TextTableKind::ToolTips, TextTableKind::Menus}) {
        TextTable table(kind);
        table.SwitchLanguage(0);
        EXPECT_EQ(0, table.GetLanguage());
        // Menus are read at entry 10 because English fills it with "&File", so an unwanted fill
        // would show there.
        EXPECT_STREQ("", table.GetText(kind == TextTableKind::Menus ? 10 : 1));
    }
    TextTable messages(TextTableKind::Messages);
    messages.SwitchLanguage(0);
    // The code is recorded as 0 although the texts that came in are English.
    EXPECT_EQ(0, messages.GetLanguage());
    EXPECT_STREQ("No file selected", messages.GetText(1));
}

TEST(TextTableTest, OtherKeepsTheTextsAndAnyLanguageRefillsAfterIt) {
    TextTable table(TextTableKind::Messages);
    table.SwitchLanguage(1);
    table.SetEntry(1, "imported", CodePage::Utf8);
    // Code -1 is recorded but leaves the texts alone. Because it is recorded, the next switch to 1
    // counts as a change and refills the table, even though 1 was the last real language.
    table.SwitchLanguage(-1);
    EXPECT_EQ(-1, table.GetLanguage());
    EXPECT_STREQ("imported", table.GetText(1));
    table.SwitchLanguage(1);
    EXPECT_EQ(1, table.GetLanguage());
    EXPECT_STREQ("No file selected", table.GetText(1));
    // The refill brings back the code page along with the text; SetEntry had set it to UTF-8.
    EXPECT_EQ(CodePage::Windows1252, table.GetCodePage(1));
}

TEST(TextTableTest, CodesOutsideTheLanguagesFillEnglish) {
    struct Case {
        TextTableKind kind;
        int code;
        // Tool tips record 1 for a code outside the languages, while the other kinds record the
        // code as given, even though all of them take the English texts.
        int recorded;
        int entry;
        const char* text;
    } cases[] = {
        {TextTableKind::ToolTips, 10, 1, 1, "Start the conversion"},
        {TextTableKind::ToolTips, -5, 1, 1, "Start the conversion"},
        {TextTableKind::Messages, 10, 10, 1, "No file selected"},
        {TextTableKind::Ui, -7, -7, 60, "Bullets"},
        {TextTableKind::Menus, 0x7FFFFFFF, 0x7FFFFFFF, 10, "&File"},
    };
    for (const Case& c : cases) {
        TextTable table(c.kind);
        table.SwitchLanguage(c.code);
        EXPECT_EQ(c.recorded, table.GetLanguage()) << c.code;
        EXPECT_STREQ(c.text, table.GetText(c.entry)) << c.code;
    }
}

TEST(TextTableTest, AnEntryTheLanguageDoesNotNameKeepsItsText) {
    TextTable ui(TextTableKind::Ui);
    // English names no entry 900, so the switch has nothing to put here and the earlier text
    // stays.
    ui.SetEntry(900, "from a language file", CodePage::Windows1252);
    ui.SwitchLanguage(1);
    EXPECT_STREQ("from a language file", ui.GetText(900));
    EXPECT_STREQ("Bullets", ui.GetText(60));

    TextTable tips(TextTableKind::ToolTips);
    // Entries 12 and 13 are tool tips that English leaves unnamed, unlike entry 1, which it fills.
    tips.SetEntry(12, "Reset", CodePage::Windows1252);
    tips.SetEntry(13, "Policy file", CodePage::Windows1252);
    tips.SwitchLanguage(1);
    EXPECT_STREQ("Reset", tips.GetText(12));
    EXPECT_STREQ("Policy file", tips.GetText(13));
}

TEST(TextTableTest, MessagesNeverFilledTakeEnglishOnFirstNeed) {
    TextTable messages(TextTableKind::Messages);
    // On a new table this acts as a switch to English, with the code recorded as 1.
    messages.FillEnglishIfNeverFilled();
    EXPECT_EQ(1, messages.GetLanguage());
    EXPECT_STREQ("Output PDF to file", messages.GetText(107));

    // The code is now neither a language nor the starting -2. The table has been filled once,
    // though, so the second call must not overwrite the entry.
    messages.SwitchLanguage(-1);
    messages.SetEntry(107, "kept", CodePage::Windows1252);
    messages.FillEnglishIfNeverFilled();
    EXPECT_STREQ("kept", messages.GetText(107));
}

TEST(TextTableTest, DocumentationTipsEndWithTheFileName) {
    TextTable tips(TextTableKind::ToolTips);
    tips.SwitchLanguage(1);
    for (int entry : {265, 266}) {
        EXPECT_STREQ("Location of the HTML doco on the local disk (file vpgdoco.html)",
                     tips.GetText(entry));
    }
}

TEST(TextTableTest, SwitchShowsLeadingMarkersOfEveryEntry) {
    TextTable ui(TextTableKind::Ui);
    // The switch rewrites markers in entries that it does not fill as well. Only a marker at the
    // very start counts, so the "es:" inside the next entry stays.
    ui.SetEntry(900, "nl: &White space", CodePage::Windows1252);
    ui.SetEntry(901, "Altri caratteri (es: \"=\")", CodePage::Windows1252);
    ui.SwitchLanguage(1);
    EXPECT_STREQ("**: &White space", ui.GetText(900));
    EXPECT_STREQ("Altri caratteri (es: \"=\")", ui.GetText(901));
}

TEST(TextTableTest, LeadingMarkersOnly) {
    // The kind matters: "de:" is replaced in a Ui text but kept in a message. Only the first of
    // two markers goes, capitals do not match, and a bare "es:" with nothing behind it stays.
    struct Case {
        const char* text;
        TextTableKind kind;
        const char* shown;
    } cases[] = {
        {"es: Reset", TextTableKind::Ui, "**: Reset"},
        {"pg: Launch viewer", TextTableKind::ToolTips, "**: Launch viewer"},
        {"ru: &White space", TextTableKind::Menus, "**: &White space"},
        {"se: File exists", TextTableKind::Messages, "**: File exists"},
        {"de: Fertig", TextTableKind::Messages, "de: Fertig"},
        {"de: Fertig", TextTableKind::Ui, "**: Fertig"},
        {"fr: fr: twice", TextTableKind::Ui, "**: fr: twice"},
        {"(es: \"Capitolo\")", TextTableKind::Ui, "(es: \"Capitolo\")"},
        {"Es: capital", TextTableKind::Ui, "Es: capital"},
        {"es:", TextTableKind::Ui, "es:"},
        {"xx: unknown", TextTableKind::Ui, "xx: unknown"},
        {"", TextTableKind::Ui, ""},
    };
    for (const Case& c : cases) {
        String text(c.text);
        ReplaceLeadingMarker(text, c.kind);
        EXPECT_STREQ(c.shown, text.GetText()) << c.text;
    }
}

TEST(TextTableTest, EntriesKeepTheirCodePagesAndConvertEachItsOwnWay) {
    TextTable ui(TextTableKind::Ui);
    ui.SwitchLanguage(1);
    // The same byte 0xE9 is U+00E9 in code page 1252 and U+0439 in 1251, so the two results differ
    // only if each entry is converted by its own code page.
    ui.SetEntry(900, "\xE9", CodePage::Windows1252);
    ui.SetEntry(901, "\xE9", CodePage::Windows1251);
    ui.SetEntry(902, "\xC3\xA9", CodePage::Utf8);
    // A UTF-8 sequence cut short after its first byte is shown as the replacement character
    // U+FFFD.
    ui.SetEntry(903, "\xC3", CodePage::Utf8);
    EXPECT_EQ("\xC3\xA9", ui.GetUtf8(900));
    EXPECT_EQ("\xD0\xB9", ui.GetUtf8(901));
    EXPECT_EQ("\xC3\xA9", ui.GetUtf8(902));
    EXPECT_EQ("\xEF\xBF\xBD", ui.GetUtf8(903));
    EXPECT_EQ("Bullets", ui.GetUtf8(60));
    EXPECT_EQ("???", ui.GetUtf8(1000));
    // A result of 0 says that the index lies outside the table and nothing was set.
    EXPECT_EQ(0, ui.SetEntry(1000, "x", CodePage::Utf8));
    EXPECT_EQ(0, ui.SetEntry(-1, "x", CodePage::Utf8));
}

TEST(TextTableTest, RussianIsTheOnlyLanguageInWindows1251) {
    // The range takes in the starting code -2, the code -1 that keeps the texts, and 10, which is
    // outside the languages.
    for (int code = -2; code <= 10; ++code) {
        EXPECT_EQ(code == 8 ? CodePage::Windows1251 : CodePage::Windows1252,
                  LanguageCodePage(code));
    }
}

} // namespace
} // namespace vpg
