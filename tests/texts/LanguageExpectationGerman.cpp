/*
 * Describes what the German texts are expected to hold and passes that description to
 * AddCheckedLanguage during static initialisation.
 */
#include "tests/texts/LanguageExpectation.h"

namespace vpg {
namespace {

// German messages carry no marker.
const LanguageExpectation kGerman = {
    .name = "German",
    .code = 2,
    .marker = "de: ",
    .codePage = CodePage::Windows1252,
    .messages = {},
    .ui = {.marked = "53", .sameAsEnglish = "8,10,18,123,307,422,681,689,705"},
    .toolTips = {.marked = "5"},
    .menus = {.marked = "95-96", .sameAsEnglish = "190"},
    .markedToolTipCount = 1,
    .tellingRows =
        {
            {TextTableKind::Ui, 60, "Aufzählungszeichen"},
            {TextTableKind::Ui, 263, "Löschen"},
            {TextTableKind::Ui, 689, "OK"},
            {TextTableKind::Ui, 690, "Abbrechen"},
            {TextTableKind::Ui, 601, "PDF-Einstellungen"},
            {TextTableKind::Ui, 687, "Konfigurationsdateien"},
            {TextTableKind::ToolTips, 1, "Konvertierung beginnen"},
        },
};

// Runs the registration as a side effect of initialising a constant. It must stay below kGerman,
// because objects in one file are initialised in the order they are defined.
[[maybe_unused]] const int kChecked = AddCheckedLanguage(kGerman);

} // namespace
} // namespace vpg
