/*
 * Describes what the French texts are expected to hold and passes that description to
 * AddCheckedLanguage during static initialisation.
 */
#include "tests/texts/LanguageExpectation.h"

namespace vpg {
namespace {

// markedToolTipCount has to agree with the marked list of toolTips: 5 and 272 make 2.
const LanguageExpectation kFrench = {
    .name = "French",
    .code = 4,
    .marker = "fr: ",
    .codePage = CodePage::Windows1252,
    .messages = {.absent = "94", .marked = "116-117"},
    .ui = {.marked = "53", .sameAsEnglish = "6,8,10,18,49,307,422,555,560,593-594,681,689,705"},
    .toolTips = {.marked = "5,272"},
    .menus = {.absent = "10,68", .marked = "86,95-96"},
    .markedToolTipCount = 2,
    .tellingRows =
        {
            {TextTableKind::Ui, 60, "Puces et listes"},
            {TextTableKind::Ui, 263, "Effacer"},
            {TextTableKind::Ui, 689, "OK"},
            {TextTableKind::Ui, 690, "Annuler"},
            {TextTableKind::Ui, 601, "Configurations en mode PDF"},
            {TextTableKind::Ui, 687, "Fichiers de configuration"},
            {TextTableKind::ToolTips, 1, "Commencer la conversion"},
        },
};

// Must stay below kFrench, which it reads. Nothing uses the value itself, hence maybe_unused.
[[maybe_unused]] const int kChecked = AddCheckedLanguage(kFrench);

} // namespace
} // namespace vpg
