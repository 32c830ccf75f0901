/*
 * Describes what the Dutch texts are expected to hold and hands that description to
 * AddCheckedLanguage during static initialisation, so nothing has to call into this code.
 */
#include "tests/texts/LanguageExpectation.h"

namespace vpg {
namespace {

// The status window's Clear button carries the word for "clear", not
// "Herstel" (restore).
const LanguageExpectation kDutch = {
    .name = "Dutch",
    .code = 9,
    .marker = "nl: ",
    .codePage = CodePage::Windows1252,
    .messages = {},
    .ui = {.marked = "53", .sameAsEnglish = "8,10,18,60,305,307,422,530,681,689,692,705"},
    .toolTips = {.marked = "5"},
    .menus = {.marked = "95-96", .sameAsEnglish = "160,190"},
    .markedToolTipCount = 1,
    .tellingRows =
        {
            {TextTableKind::Ui, 60, "Bullets"},
            {TextTableKind::Ui, 263, "Wissen"},
            {TextTableKind::Ui, 689, "OK"},
            {TextTableKind::Ui, 690, "Onderbreken"},
            {TextTableKind::Ui, 601, "PDF Instellingen"},
            {TextTableKind::Ui, 687, "Configuratie bestanden"},
            {TextTableKind::ToolTips, 1, "Starten met conversie"},
        },
};

// The constant exists for its initialiser. Objects in one file are initialised in the order they
// are defined, so this line must stay below kDutch.
[[maybe_unused]] const int kChecked = AddCheckedLanguage(kDutch);

} // namespace
} // namespace vpg
