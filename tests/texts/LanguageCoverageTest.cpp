/*
 * Holds the translated languages against a table of rules kept in this file, separately from the
 * registered expectations. For each row the tests find the language by code, pass over it if its
 * lists are empty, and compare entry numbers, marked entries and a few given texts with the rules
 * and the English lists. The user-interface list may name more entries than the English; the other
 * lists must match it exactly, apart from the French gaps. Texts are compared as stored bytes,
 * without conversion to UTF-8.
 */
#include "tests/texts/IdSet.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace vpg {
namespace {

// The rules every built-in language other than English keeps: which entries
// its fill lists name, which of them hold an untranslated English text
// behind the language's marker, and the texts given for some of them. A
// language without data yet is passed over.

struct LanguageRules {
    int code;
    const char* marker;
    std::string markedMessages;
    std::string markedMenus;
    std::string markedUi;
    int untranslatedToolTips;
    // Entries 60, 263, 689, 690, 601, 687 of the user-interface texts and
    // tool tip 1, where given.
    const char* tellingRows[7];
};

// Given texts are bytes of the language's code page. In the "pg: " row one literal is split after
// \xF5 because a hex escape takes in all the hex digits that follow, and the "e" of "es" would
// become part of it. The empty braces of the last row leave its seven pointers null, so no given
// texts are checked there.
const LanguageRules kRules[] = {
    {9,
     "nl: ",
     "",
     "95-96",
     "53",
     1,
     {"Bullets", "Wissen", "OK", "Onderbreken", "PDF Instellingen", "Configuratie bestanden",
      "Starten met conversie"}},
    {7,
     "se: ",
     "116-117",
     "86,95-96",
     "53,469,489-492",
     5,
     {"Punkter", "Rensa", "OK", "Avbryt", "Inst\xE4llningar f\xF6r PDF", "Konfigurationsfiler",
      "Starta konverteringen"}},
    {4,
     "fr: ",
     "116-117",
     "86,95-96",
     "53",
     2,
     {"Puces et listes", "Effacer", "OK", "Annuler", "Configurations en mode PDF",
      "Fichiers de configuration", "Commencer la conversion"}},
    {2,
     "de: ",
     "",
     "95-96",
     "53",
     1,
     {"Aufz\xE4hlungszeichen", "L\xF6schen", "OK", "Abbrechen", "PDF-Einstellungen",
      "Konfigurationsdateien", "Konvertierung beginnen"}},
    {3,
     "es: ",
     "",
     "95-96",
     "53",
     1,
     {"Bullets", "Borrar", "Aceptar", "Cancelar", "Opciones de PDF", "Ficheros de Configuraci\xF3n",
      "Inicie la conversi\xF3n"}},
    {5,
     "pg: ",
     "",
     "75,95-96",
     "53,187,190,352-353,457,469,483,489-492,620-622",
     24,
     {"Marcadores", "Limpar", "OK", "Cancelar",
      "Op\xE7\xF5"
      "es de PDF",
      "Ficheiros de Configura\xE7\xE3o", "Iniciar convers\xE3o"}},
    {6,
     "it: ",
     "",
     "95-96",
     "53",
     1,
     {"Elenchi puntati", "Svuota", "OK", "Annulla", "Impostazioni del PDF",
      "File di configurazione", "Iniziare la conversione"}},
    {8,
     "ru: ",
     "15,115-117",
     "40-43,46,50,55,57-60,63-65,67-68,70-75,86,95-97,100-104,121,142,185,200",
     "50-53,105-112,114-124,180-190,195-217,253,265-266,320-322,352-353,376,405-421,455-492,"
     "545-547,549,561-563,607-623,685",
     90,
     {}},
};

// Entries of the product family's other dialogs that a user-interface list
// may name besides its own.
const char* kFamilyUiEntries = "75-95,113,125-126,130-170,225-245,250-252,270-296,325-334,"
                               "336-339,355-368,375,377-399,430-449,495-497,575-583,590-591,"
                               "710-727,735-744,750-754,925-931,935-945";
const char* kLongFamilyUiEntries = "760-782";
// The same text in every language.
const int kSharedUiEntries[] = {5, 12, 27, 33, 35, 36, 40, 41};

// One entry in any list makes the language subject to all the rules, so a partly filled language
// fails instead of being passed over.
bool HasData(const BuiltInLanguage& language) {
    for (const FillList& fill : language.fills) {
        if (fill.count > 0) {
            return true;
        }
    }
    return false;
}

std::map<int, std::string> Texts(const FillList& fill) {
    std::map<int, std::string> texts;
    for (int i = 0; i < fill.count; ++i) {
        texts[fill.pairs[i].index] = fill.pairs[i].text;
    }
    return texts;
}

// Finds only the marker passed in, at the very start of a text; another language's marker is not
// counted.
std::set<int> Marked(const FillList& fill, const std::string& marker) {
    std::set<int> marked;
    for (const auto& [index, text] : Texts(fill)) {
        if (text.rfind(marker, 0) == 0) {
            marked.insert(index);
        }
    }
    return marked;
}

// Works on its own copy of the set. Ids that are not in it are ignored.
std::set<int> Without(std::set<int> ids, std::initializer_list<int> left) {
    for (int id : left) {
        ids.erase(id);
    }
    return ids;
}

const FillList& Fill(const BuiltInLanguage& language, TextTableKind kind) {
    return language.fills[static_cast<int>(kind)];
}

TEST(LanguageCoverageTest, EveryLanguageNamesTheEntriesOfEnglish) {
    const BuiltInLanguage& english = *FindBuiltInLanguage(1);
    for (const LanguageRules& rules : kRules) {
        const BuiltInLanguage* language = FindBuiltInLanguage(rules.code);
        ASSERT_NE(nullptr, language) << rules.code;
        // Checked before the test for data, so the code page must be right even for a language
        // still without texts. Code 8 is the only one in Windows-1251.
        EXPECT_EQ(rules.code == 8 ? CodePage::Windows1251 : CodePage::Windows1252,
                  language->codePage);
        if (!HasData(*language)) {
            continue;
        }
        SCOPED_TRACE(rules.marker);
        const bool french = rules.code == 4;
        const auto ids = [&](const BuiltInLanguage& l, TextTableKind kind) {
            return FilledIds(Fill(l, kind));
        };
        // French lacks message 94 and the menu entries 10 and 68. The sets must be equal, so
        // filling one of these gaps fails here until the exception is removed.
        EXPECT_EQ(french ? Without(ids(english, TextTableKind::Messages), {94})
                         : ids(english, TextTableKind::Messages),
                  ids(*language, TextTableKind::Messages));
        EXPECT_EQ(french ? Without(ids(english, TextTableKind::Menus), {10, 68})
                         : ids(english, TextTableKind::Menus),
                  ids(*language, TextTableKind::Menus));
        EXPECT_EQ(ids(english, TextTableKind::ToolTips), ids(*language, TextTableKind::ToolTips));

        // The allowed set is the family entries, plus 760-782 for codes 3 to 7, plus all English
        // entries. For code 4, entry 770 is accepted; for code 9 it fails.
        std::set<int> allowedUi = Ids(kFamilyUiEntries);
        if (rules.code >= 3 && rules.code <= 7) {
            const std::set<int> longer = Ids(kLongFamilyUiEntries);
            allowedUi.insert(longer.begin(), longer.end());
        }
        const std::set<int> englishUi = ids(english, TextTableKind::Ui);
        allowedUi.insert(englishUi.begin(), englishUi.end());
        for (int id : ids(*language, TextTableKind::Ui)) {
            EXPECT_EQ(1u, allowedUi.count(id)) << id;
        }
        // The loop above refuses entries outside the allowed set; this one refuses gaps, so
        // together they bound the list from both sides.
        for (int id : englishUi) {
            EXPECT_EQ(1u, ids(*language, TextTableKind::Ui).count(id)) << id;
        }
    }
}

TEST(LanguageCoverageTest, UntranslatedEntriesCarryTheMarker) {
    for (const LanguageRules& rules : kRules) {
        const BuiltInLanguage& language = *FindBuiltInLanguage(rules.code);
        if (!HasData(language)) {
            continue;
        }
        SCOPED_TRACE(rules.marker);
        const auto marked = [&](TextTableKind kind) {
            return Marked(Fill(language, kind), rules.marker);
        };
        EXPECT_EQ(Ids(rules.markedMessages), marked(TextTableKind::Messages));
        EXPECT_EQ(Ids(rules.markedMenus), marked(TextTableKind::Menus));
        EXPECT_EQ(Ids(rules.markedUi), marked(TextTableKind::Ui));
        // The rules give only the number of marked tool tips, not which ones, except that tip 5
        // must be among them in each language.
        EXPECT_EQ(rules.untranslatedToolTips,
                  static_cast<int>(marked(TextTableKind::ToolTips).size()));
        EXPECT_EQ(1u, marked(TextTableKind::ToolTips).count(5));
    }
}

TEST(LanguageCoverageTest, SomeTextsAreGivenForEveryLanguage) {
    const std::map<int, std::string> english =
        Texts(Fill(*FindBuiltInLanguage(1), TextTableKind::Ui));
    for (const LanguageRules& rules : kRules) {
        const BuiltInLanguage& language = *FindBuiltInLanguage(rules.code);
        if (!HasData(language)) {
            continue;
        }
        SCOPED_TRACE(rules.marker);
        // Not const, because operator[] adds an empty text for an entry the map lacks.
        std::map<int, std::string> ui = Texts(Fill(language, TextTableKind::Ui));
        for (int entry : kSharedUiEntries) {
            EXPECT_EQ(english.at(entry), ui[entry]) << entry;
        }
        // The order must match the first six positions of tellingRows: position 1 is entry 263, so
        // code 9 must have "Wissen" there.
        const int tellingEntries[] = {60, 263, 689, 690, 601, 687};
        // Stops at the first null pointer, so given texts must come first in a row, without gaps.
        for (int i = 0; i < 6 && rules.tellingRows[i] != nullptr; ++i) {
            EXPECT_EQ(rules.tellingRows[i], ui[tellingEntries[i]]) << tellingEntries[i];
        }
        // The seventh text belongs to the tool tips, another table, and is checked even if the six
        // before it are not given.
        if (rules.tellingRows[6] != nullptr) {
            EXPECT_EQ(rules.tellingRows[6], Texts(Fill(language, TextTableKind::ToolTips))[1]);
        }
    }
}

} // namespace
} // namespace vpg
