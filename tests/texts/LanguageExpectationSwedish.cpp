#include "tests/texts/LanguageExpectation.h"

namespace vpg {
namespace {

const LanguageExpectation kSwedish = {
    .name = "Swedish",
    .code = 7,
    .marker = "se: ",
    .codePage = CodePage::Windows1252,
    .messages = {.marked = "116-117"},
    // The web addresses are the product's own; the buttons read "OK" and
    // "Layout" is Swedish too.
    .ui = {.marked = "53,469,489-492", .sameAsEnglish = "8,10,18,123,307,422,681,689,705"},
    // Besides 5, the tips of the table options whose labels are untranslated.
    .toolTips = {.marked = "5,319,323-324,343"},
    .menus = {.marked = "86,95-96"},
    .markedToolTipCount = 5,
    .tellingRows =
        {
            {TextTableKind::Ui, 60, "Punkter"},
            {TextTableKind::Ui, 263, "Rensa"},
            {TextTableKind::Ui, 689, "OK"},
            {TextTableKind::Ui, 690, "Avbryt"},
            {TextTableKind::Ui, 601, "Inställningar för PDF"},
            {TextTableKind::Ui, 687, "Konfigurationsfiler"},
            {TextTableKind::ToolTips, 1, "Starta konverteringen"},
            // The other Cancel buttons and the menu command of the document
            // settings page use the quoted terms.
            {TextTableKind::Ui, 315, "Avbryt"},
            {TextTableKind::Ui, 421, "Avbryt"},
            {TextTableKind::Ui, 704, "Avbryt"},
            {TextTableKind::Menus, 69, "Inställningar för &PDF"},
        },
};

const int kAdded = AddCheckedLanguage(kSwedish);

} // namespace
} // namespace vpg
