#include "tests/texts/LanguageExpectation.h"

namespace vpg {
namespace {

const LanguageExpectation kSpanish = {
    .name = "Spanish",
    .code = 3,
    .marker = "es: ",
    .codePage = CodePage::Windows1252,
    .messages = {},
    // The web addresses are the product's own; "Bullets" is the quoted tab title.
    .ui = {.marked = "53", .sameAsEnglish = "8,10,60"},
    .toolTips = {.marked = "5"},
    .menus = {.marked = "95-96", .sameAsEnglish = "101"},
    .markedToolTipCount = 1,
    .tellingRows =
        {
            {TextTableKind::Ui, 60, "Bullets"},
            {TextTableKind::Ui, 263, "Borrar"},
            {TextTableKind::Ui, 689, "Aceptar"},
            {TextTableKind::Ui, 690, "Cancelar"},
            {TextTableKind::Ui, 601, "Opciones de PDF"},
            {TextTableKind::Ui, 687, "Ficheros de Configuración"},
            {TextTableKind::ToolTips, 1, "Inicie la conversión"},
            // The other OK and Cancel buttons and the menu command of the
            // document settings page use the quoted terms.
            {TextTableKind::Ui, 18, "Aceptar"},
            {TextTableKind::Ui, 307, "Aceptar"},
            {TextTableKind::Ui, 422, "Aceptar"},
            {TextTableKind::Ui, 681, "Aceptar"},
            {TextTableKind::Ui, 705, "Aceptar"},
            {TextTableKind::Ui, 315, "Cancelar"},
            {TextTableKind::Ui, 421, "Cancelar"},
            {TextTableKind::Ui, 704, "Cancelar"},
            {TextTableKind::Menus, 69, "&Opciones de PDF"},
        },
};

const int kAdded = AddCheckedLanguage(kSpanish);

} // namespace
} // namespace vpg
