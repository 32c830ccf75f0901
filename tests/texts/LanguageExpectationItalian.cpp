#include "tests/texts/LanguageExpectation.h"

namespace vpg {
namespace {

// The status window's Clear button and the bullets page carry the words for
// "clear" and "bulleted lists", not "Annulla" (cancel) and "Indici"
// (indexes).
const LanguageExpectation kItalian = {
    .name = "Italian",
    .code = 6,
    .marker = "it: ",
    .codePage = CodePage::Windows1252,
    .messages = {},
    .ui = {.marked = "53", .sameAsEnglish = "8,10,18,47-48,307,422,681,689,705"},
    .toolTips = {.marked = "5"},
    .menus = {.marked = "95-96", .sameAsEnglish = "10"},
    .markedToolTipCount = 1,
    .tellingRows =
        {
            {TextTableKind::Ui, 60, "Elenchi puntati"},
            {TextTableKind::Ui, 263, "Svuota"},
            {TextTableKind::Ui, 689, "OK"},
            {TextTableKind::Ui, 690, "Annulla"},
            {TextTableKind::Ui, 601, "Impostazioni del PDF"},
            {TextTableKind::Ui, 687, "File di configurazione"},
            {TextTableKind::ToolTips, 1, "Iniziare la conversione"},
            {TextTableKind::ToolTips, 58, "Altri caratteri usati nelle definizioni (es: \"=\")"},
        },
};

[[maybe_unused]] const int kChecked = AddCheckedLanguage(kItalian);

} // namespace
} // namespace vpg
