/*
 * Keeps the list of registered language expectations and picks the part of one that belongs to a
 * table.
 */
#include "tests/texts/LanguageExpectation.h"

namespace vpg {
namespace {

std::vector<const LanguageExpectation*>& Languages() {
    // Created on first use, so static initialisers in other files can register in any order.
    static std::vector<const LanguageExpectation*> languages;
    return languages;
}

} // namespace

const TableExpectation& ForTable(const LanguageExpectation& language, TextTableKind kind) {
    switch (kind) {
    case TextTableKind::Messages:
        return language.messages;
    case TextTableKind::Ui:
        return language.ui;
    case TextTableKind::ToolTips:
        return language.toolTips;
    case TextTableKind::Menus:
        return language.menus;
    }
    return language.messages;
}

int AddCheckedLanguage(const LanguageExpectation& language) {
    // Only the address is kept; the expectation must outlive the tests.
    Languages().push_back(&language);
    return 1;
}

const std::vector<const LanguageExpectation*>& CheckedLanguages() {
    return Languages();
}

} // namespace vpg
