#pragma once

#include "texts/CodePage.h"
#include "texts/TextTableKind.h"

#include <vector>

namespace vpg {

// What the language checks (LanguageChecksTest.cpp) expect of the built-in
// texts of one translated language. Entries are written as id ranges,
// "1-3,7"; every entry the English names and this one does not mention is
// translated.
struct TableExpectation {
    // Entries the English names and this language leaves out: switching to
    // the language leaves them as they were.
    const char* absent = "";
    // Entries holding the English text behind the language's marker.
    const char* marked = "";
    // Translated entries that read as the English does ("OK"), besides the
    // entries that are the same in every language.
    const char* sameAsEnglish = "";
};

// A text the language holds exactly as written here (UTF-8).
struct ExpectedText {
    TextTableKind kind;
    int index;
    const char* text;
};

struct LanguageExpectation {
    const char* name;
    int code;
    const char* marker;
    CodePage codePage;
    TableExpectation messages;
    TableExpectation ui;
    TableExpectation toolTips;
    TableExpectation menus;
    // The number of marked tool tips, besides the list of them.
    int markedToolTipCount = 0;
    // The telling rows and quoted texts of the language.
    std::vector<ExpectedText> tellingRows;
};

const TableExpectation& ForTable(const LanguageExpectation& language, TextTableKind kind);

// Each language's file adds its expectation once, while the test program
// starts; the checks run for every language added.
int AddCheckedLanguage(const LanguageExpectation& language);
const std::vector<const LanguageExpectation*>& CheckedLanguages();

} // namespace vpg
