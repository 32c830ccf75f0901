/*
 * Runs one set of checks over each translated language that has registered an expectation,
 * comparing its raw fill lists with the English ones and with the id lists in that expectation.
 * Texts are gathered into maps by entry number, and id sets are compared through IdDifference so
 * that a failure names the entries. One check goes through TextTable instead, to see what a switch
 * from English shows. A closing test makes sure that no built-in language with data lacks an
 * expectation. Many checks look up the English text with at(), so they need each translated entry
 * to exist in English too.
 */
#include "tests/texts/IdSet.h"
#include "tests/texts/LanguageExpectation.h"
#include "texts/LanguageTextData.h"
#include "texts/TextTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace vpg {
namespace {

// The checks every translated language passes, run once for each language
// whose expectation its own file adds (LanguageExpectationGerman.cpp ...).

constexpr TextTableKind kKinds[] = {TextTableKind::Messages, TextTableKind::Ui,
                                    TextTableKind::ToolTips, TextTableKind::Menus};
// Markers of all translated languages, not just the one being checked: a text carrying another
// language's marker is then also found, and fails the comparison with this language's own marker.
constexpr const char* kMarkers[] = {"de: ", "es: ", "fr: ", "pg: ", "it: ", "se: ", "ru: ", "nl: "};
constexpr const char* kShownMarker = "**: ";
constexpr const char* kPlaceholders[] = {"xxxxxx", "ffffff", "hhhhhh",  "ccc",
                                         "url",    "nnn",    "ZZPRODZZ"};
// U+FFFD in UTF-8, which the code page check looks for in converted texts.
constexpr const char* kReplacementCharacter = "\xEF\xBF\xBD";
// The copyright line, the product name, the empty text, the extensions,
// "...", the e-mail address and the translations page.
constexpr const char* kUiEqualInEveryLanguage = "5,12,27,33,35-36,40-41,680";
// Tool tips that TextTable shows with the documentation file name added at the end; the stored
// texts must not contain it themselves.
constexpr int kDocumentationTips[] = {265, 266};
constexpr const char* kDocumentationFileSuffix = "vpgdoco.html)";

// The menus of the main window's resource, by the entries of their items;
// 52-69 and 100 are the whole Output policies submenu before the start-up
// trims it.
constexpr const char* kMenus[] = {
    "10,20,110,130,150,160,190", // menu bar
    "11-14",                     // File
    "23-27,40,50,75,200",        // Conversion options
    "41-48",                     // Analysis policies
    "52-69,100",                 // Output policies
    "101-104",                   // File generation
    "70-74,201",                 // Configuration files
    "111-115,117-121",           // Settings
    "131-139,141-142",           // Language
    "151-152",                   // View
    "161,165,170,180",           // Help
    "171-172",                   // HTML Documentation
    "181-185",                   // Other products
    "191",                       // Updates
};

const char* KindName(TextTableKind kind) {
    switch (kind) {
    case TextTableKind::Messages:
        return "message";
    case TextTableKind::Ui:
        return "user-interface text";
    case TextTableKind::ToolTips:
        return "tool tip";
    case TextTableKind::Menus:
        return "menu text";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

using Texts = std::map<int, std::string>;

// An unknown code gives an empty map, which the id check reports as missing entries. If a list
// names an entry twice, the later text replaces the earlier one.
Texts TextsOf(int code, TextTableKind kind) {
    Texts texts;
    const BuiltInLanguage* language = FindBuiltInLanguage(code);
    if (language == nullptr) {
        return texts;
    }
    const FillList& fill = language->fills[static_cast<int>(kind)];
    for (int i = 0; i < fill.count; ++i) {
        texts[fill.pairs[i].index] = fill.pairs[i].text;
    }
    return texts;
}

std::set<int> IdsOf(const Texts& texts) {
    std::set<int> ids;
    for (const auto& [id, text] : texts) {
        ids.insert(id);
    }
    return ids;
}

// What the actual ids lack and what they hold beyond the expected ones;
// empty when the two are equal.
std::string IdDifference(const std::set<int>& expected, const std::set<int>& actual) {
    // Expected {1, 2} against actual {2, 3} gives "missing 1 extra 3". With only extra ids the
    // result starts with a blank, which does no harm since callers compare it with the empty
    // string.
    std::string missing;
    std::string extra;
    for (int id : expected) {
        if (actual.count(id) == 0) {
            missing += " " + std::to_string(id);
        }
    }
    for (int id : actual) {
        if (expected.count(id) == 0) {
            extra += " " + std::to_string(id);
        }
    }
    return (missing.empty() ? "" : "missing" + missing) + (extra.empty() ? "" : " extra" + extra);
}

bool StartsWithMarker(const std::string& text) {
    for (const char* marker : kMarkers) {
        // rfind with position 0 can match only at the start, so a marker further inside the text
        // does not count.
        if (text.rfind(marker, 0) == 0) {
            return true;
        }
    }
    return false;
}

// Occurrences of the word in the text, overlapping ones too ("nnnn" holds
// "nnn" twice), so that only the placeholder itself can hold its letters.
int Occurrences(const std::string& text, const std::string& word) {
    int count = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        ++count;
    }
    return count;
}

std::string LeadingBlanks(const std::string& text) {
    // Only blanks count, not tabs or line ends. A text made of blanks alone is returned whole,
    // here and in TrailingBlanks.
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? text : text.substr(0, first);
}

std::string TrailingBlanks(const std::string& text) {
    const std::size_t last = text.find_last_not_of(' ');
    // When the text ends in a non-blank, last + 1 equals its size, which substr accepts and
    // answers with an empty string.
    return last == std::string::npos ? text : text.substr(last + 1);
}

std::string ControlCharacters(const std::string& text) {
    std::string controls;
    for (char c : text) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would
        // count as control characters. The order is kept, so "\n\r" and "\r\n" differ.
        if (static_cast<unsigned char>(c) < 0x20) {
            controls += c;
        }
    }
    return controls;
}

// The patterns of a file-dialog filter ("Text files (*.txt)|*.txt|..." gives
// {"", "*.txt", ...}): every second item, and an empty one for each
// description, so that the number of items counts too.
std::vector<std::string> FilterPatterns(const std::string& filter) {
    std::vector<std::string> patterns;
    std::size_t start = 0;
    // Items alternate, starting with a description. "Policy files (*.pol)|*.pol|All files
    // (*.*)|*.*|" gives {"", "*.pol", "", "*.*", ""}: the closing bar adds an empty last item, so
    // a translation that drops it has four items instead of five and fails.
    for (bool pattern = false;; pattern = !pattern) {
        const std::size_t bar = filter.find('|', start);
        // For the last item bar is npos, and the oversized length makes substr stop at the end of
        // the text.
        const std::string item = filter.substr(start, bar - start);
        patterns.push_back(pattern ? item : std::string());
        if (bar == std::string::npos) {
            return patterns;
        }
        start = bar + 1;
    }
}

// The access key of a menu text, the character after its "&" in lower case
// (in the text's code page); 0 for a text without one.
int AccessKey(const std::string& text, CodePage codePage) {
    const std::size_t amp = text.find('&');
    // An "&" that ends the text has no character to mark and counts as no key. Only the first "&"
    // is looked at.
    if (amp == std::string::npos || amp + 1 >= text.size()) {
        return 0;
    }
    const int c = static_cast<unsigned char>(text[amp + 1]);
    if (c >= 'A' && c <= 'Z') {
        return c - 'A' + 'a';
    }
    // In Windows-1252 these two are the multiplication sign and the sharp s, which have no lower
    // case 0x20 further on. In Windows-1251 the same bytes are capital letters and must be folded.
    const bool latinCapitalWithoutLowerCase = c == 0xD7 || c == 0xDF;
    // In both code pages the lower case of these capitals lies 0x20 higher: 0xD6 becomes 0xF6.
    if (c >= 0xC0 && c <= 0xDF &&
        !(codePage == CodePage::Windows1252 && latinCapitalWithoutLowerCase)) {
        return c + 0x20;
    }
    return c;
}

// Each test runs once per registered expectation, which the parameter points to. The helpers read
// the built-in data afresh on each call, so tests share no state and may change the maps and sets
// they receive.
class LanguageChecksTest : public testing::TestWithParam<const LanguageExpectation*> {
protected:
    const LanguageExpectation& Language() const { return *GetParam(); }
    Texts English(TextTableKind kind) const { return TextsOf(kLanguageEnglish, kind); }
    Texts Translated(TextTableKind kind) const { return TextsOf(Language().code, kind); }
    // The pointer to member selects which id list of the table is parsed: absent, marked or
    // sameAsEnglish.
    std::set<int> ExpectedIds(TextTableKind kind, const char* TableExpectation::*field) const {
        return Ids(ForTable(Language(), kind).*field);
    }
};

TEST_P(LanguageChecksTest, NamesTheEnglishEntriesButThoseItLeavesOut) {
    const BuiltInLanguage* language = FindBuiltInLanguage(Language().code);
    // Stops this test here, as the next line dereferences the pointer.
    ASSERT_NE(nullptr, language);
    EXPECT_EQ(Language().codePage, language->codePage);
    for (TextTableKind kind : kKinds) {
        std::set<int> required = IdsOf(English(kind));
        for (int absent : ExpectedIds(kind, &TableExpectation::absent)) {
            // erase returns 1 only if the English names the entry, so an absent list that mentions
            // an entry unknown to English fails instead of passing unnoticed.
            EXPECT_EQ(1u, required.erase(absent)) << KindName(kind) << " " << absent;
        }
        EXPECT_EQ("", IdDifference(required, IdsOf(Translated(kind)))) << KindName(kind);
    }
}

TEST_P(LanguageChecksTest, MarkersStandOnTheListedEntriesBeforeTheEnglishText) {
    for (TextTableKind kind : kKinds) {
        const Texts english = English(kind);
        std::set<int> marked;
        for (const auto& [id, text] : Translated(kind)) {
            if (StartsWithMarker(text)) {
                marked.insert(id);
                // With the marker "de: " and the English "Done", the entry must read "de: Done".
                // When the English text changes, the marked copies have to change with it.
                EXPECT_EQ(Language().marker + english.at(id), text) << KindName(kind) << " " << id;
            }
        }
        EXPECT_EQ("", IdDifference(ExpectedIds(kind, &TableExpectation::marked), marked))
            << KindName(kind);
    }
    // The number is written apart from the list, so a slip in the ranges shows up even when data
    // and list agree.
    EXPECT_EQ(static_cast<std::size_t>(Language().markedToolTipCount),
              ExpectedIds(TextTableKind::ToolTips, &TableExpectation::marked).size());
}

TEST_P(LanguageChecksTest, TellingRowsReadAsQuoted) {
    for (const ExpectedText& row : Language().tellingRows) {
        const Texts texts = Translated(row.kind);
        const auto found = texts.find(row.index);
        // A missing entry ends the test, because found is dereferenced next.
        ASSERT_NE(texts.end(), found) << KindName(row.kind) << " " << row.index;
        // Expected rows are UTF-8 while the stored texts are in the language's code page, hence
        // the conversion before comparing.
        EXPECT_EQ(row.text, ToUtf8(found->second, Language().codePage))
            << KindName(row.kind) << " " << row.index;
    }
}

TEST_P(LanguageChecksTest, OnlyTheListedEntriesReadAsInEnglish) {
    for (TextTableKind kind : kKinds) {
        const Texts english = English(kind);
        // The comparison works both ways: an unlisted entry equal to the English fails, and so
        // does a listed one that has since been translated. Marked entries are not part of it, as
        // their marker already makes them differ.
        std::set<int> expected = ExpectedIds(kind, &TableExpectation::sameAsEnglish);
        if (kind == TextTableKind::Ui) {
            expected.merge(Ids(kUiEqualInEveryLanguage));
        }
        std::set<int> same;
        for (const auto& [id, text] : Translated(kind)) {
            if (english.count(id) != 0 && english.at(id) == text) {
                same.insert(id);
            }
        }
        EXPECT_EQ("", IdDifference(expected, same)) << KindName(kind);
    }
}

TEST_P(LanguageChecksTest, PlaceholdersStandOnceWhereTheEnglishHasThem) {
    for (TextTableKind kind : kKinds) {
        const Texts english = English(kind);
        for (const auto& [id, text] : Translated(kind)) {
            for (const char* placeholder : kPlaceholders) {
                // The counts must be equal, whatever the English one is: a placeholder absent from
                // the English may not appear in the translation either. Marked entries pass,
                // because no marker contains a placeholder.
                EXPECT_EQ(Occurrences(english.at(id), placeholder), Occurrences(text, placeholder))
                    << KindName(kind) << " " << id << " " << placeholder;
            }
        }
    }
}

TEST_P(LanguageChecksTest, TextsKeepTheLayoutOfTheEnglish) {
    for (TextTableKind kind : kKinds) {
        const Texts english = English(kind);
        for (const auto& [id, text] : Translated(kind)) {
            const std::string& original = english.at(id);
            EXPECT_EQ(LeadingBlanks(original), LeadingBlanks(text)) << KindName(kind) << " " << id;
            EXPECT_EQ(TrailingBlanks(original), TrailingBlanks(text))
                << KindName(kind) << " " << id;
            EXPECT_EQ(ControlCharacters(original), ControlCharacters(text))
                << KindName(kind) << " " << id;
            // Outside the messages an exclamation mark is refused whether or not the English has
            // one.
            if (kind != TextTableKind::Messages) {
                EXPECT_EQ(std::string::npos, text.find('!')) << KindName(kind) << " " << id;
            }
            // A menu item has its access key where the English has one; a
            // label's "&" would mark one too.
            if (kind == TextTableKind::Ui || kind == TextTableKind::Menus) {
                EXPECT_EQ(Occurrences(original, "&"), Occurrences(text, "&"))
                    << KindName(kind) << " " << id;
            }
            // The English text decides what is a filter; descriptions may be translated, but
            // patterns and the number of items may not change.
            if (original.find('|') != std::string::npos) {
                EXPECT_EQ(FilterPatterns(original), FilterPatterns(text))
                    << KindName(kind) << " " << id;
            }
            // SwitchingFromEnglishShowsTheLanguage expects the table to add this suffix, so a
            // stored copy would show it twice.
            EXPECT_EQ(std::string::npos, text.find(kDocumentationFileSuffix))
                << KindName(kind) << " " << id;
        }
    }
}

TEST_P(LanguageChecksTest, AccessKeysAreUniqueInEachMenuWhereTheEnglishOnesAre) {
    const Texts english = English(TextTableKind::Menus);
    const Texts translated = Translated(TextTableKind::Menus);
    for (const char* menu : kMenus) {
        std::vector<int> items;
        for (int id : Ids(menu)) {
            // Entries the language leaves out have no text to compare, and at() below would throw
            // for them.
            if (translated.count(id) != 0) {
                items.push_back(id);
            }
        }
        for (std::size_t a = 0; a < items.size(); ++a) {
            for (std::size_t b = a + 1; b < items.size(); ++b) {
                const int key = AccessKey(translated.at(items[a]), Language().codePage);
                const bool englishClash = AccessKey(english.at(items[a]), CodePage::Windows1252) ==
                                          AccessKey(english.at(items[b]), CodePage::Windows1252);
                // Two items clash when their keys are equal after folding: "&Datei" and "&Drucken"
                // both give "d". The pair is let through if its English texts share a key as well,
                // and items without a key never clash.
                EXPECT_FALSE(key != 0 && !englishClash &&
                             key == AccessKey(translated.at(items[b]), Language().codePage))
                    << "menu entries " << items[a] << " and " << items[b] << " share \""
                    << static_cast<char>(key) << "\"";
            }
        }
    }
}

TEST_P(LanguageChecksTest, EveryCharacterIsInTheCodePage) {
    for (TextTableKind kind : kKinds) {
        for (const auto& [id, text] : Translated(kind)) {
            // Relies on ToUtf8 giving the replacement character for a byte that its code page does
            // not define.
            EXPECT_EQ(std::string::npos,
                      ToUtf8(text, Language().codePage).find(kReplacementCharacter))
                << KindName(kind) << " " << id;
        }
    }
}

// A switch from English shows the language's texts, "**: " for its marker,
// and keeps the English text of an entry the language leaves out.
TEST_P(LanguageChecksTest, SwitchingFromEnglishShowsTheLanguage) {
    for (TextTableKind kind : kKinds) {
        TextTable table(kind);
        // English must be loaded first: it supplies the texts of entries the language leaves out,
        // which the second switch does not touch.
        table.SwitchLanguage(kLanguageEnglish);
        table.SwitchLanguage(Language().code);
        const Texts english = English(kind);
        const Texts translated = Translated(kind);
        const std::set<int> marked = ExpectedIds(kind, &TableExpectation::marked);
        for (const auto& [id, englishText] : english) {
            const auto found = translated.find(id);
            // Three cases: an entry left out keeps the English text, a marked one shows "**: "
            // before the English text, and any other shows its translation.
            std::string shown = found == translated.end() ? englishText
                                : marked.count(id) != 0   ? kShownMarker + englishText
                                                          : found->second;
            for (int tip : kDocumentationTips) {
                // The suffix is expected in all three cases, so it is added after the choice
                // above.
                if (kind == TextTableKind::ToolTips && id == tip) {
                    shown += kDocumentationFileSuffix;
                }
            }
            EXPECT_EQ(shown, table.GetText(id)) << KindName(kind) << " " << id;
            // The code page is kept per entry: one left in English stays Windows-1252 even in a
            // table switched to a Windows-1251 language.
            EXPECT_EQ(found == translated.end() ? CodePage::Windows1252 : Language().codePage,
                      table.GetCodePage(id))
                << KindName(kind) << " " << id;
        }
    }
}

// The name becomes part of the test name, so googletest needs it to be unique and made of letters,
// digits and underscores.
std::string LanguageName(const testing::TestParamInfo<const LanguageExpectation*>& info) {
    return info.param->name;
}

// googletest evaluates the parameter list when it is initialised in main, after the static
// initialisers have run, so languages registered from other source files are included whatever
// their order.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageChecksTest, testing::ValuesIn(CheckedLanguages()),
                         LanguageName);
// Without this, googletest reports a failure when no language has been registered and the suite is
// empty.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LanguageChecksTest);

TEST(LanguageChecksCoverageTest, EveryTranslatedLanguageIsChecked) {
    std::set<int> checked;
    for (const LanguageExpectation* language : CheckedLanguages()) {
        // insert reports false for a code already present, which catches a language registered
        // twice.
        EXPECT_TRUE(checked.insert(language->code).second) << language->name;
    }
    for (int i = 0; i < kBuiltInLanguageCount; ++i) {
        const BuiltInLanguage& language = kBuiltInLanguages[i];
        int filled = 0;
        for (const FillList& fill : language.fills) {
            filled += fill.count;
        }
        // A built-in language whose lists are all empty needs no expectation; a single filled
        // entry is enough to require one.
        if (language.code != kLanguageEnglish && filled != 0) {
            EXPECT_EQ(1u, checked.count(language.code)) << language.code;
        }
    }
}

} // namespace
} // namespace vpg
