#include "tests/texts/LanguageExpectation.h"

namespace vpg {
namespace {

const LanguageExpectation kRussian = {
    .name = "Russian",
    .code = 8,
    .marker = "ru: ",
    .codePage = CodePage::Windows1251,
    .messages = {.marked = "15,115-117"},
    // The web addresses are the product's own.
    .ui = {.marked = "50-53,105-112,114-124,180-190,195-217,253,265-266,320-322,352-353,376,"
                     "405-421,455-492,545-547,549,561-563,607-623,685",
           .sameAsEnglish = "8,10"},
    // Translated: the main dialog and the policy-file dialog, the bullets
    // page, the document settings page and the error reporting level.
    .toolTips = {.marked = "5,45-58,150-162,170-177,180-185,220-236,242,265-266,270-272,"
                           "280-282,285-294,315-324,343,515"},
    .menus = {.marked = "40-43,46,50,55,57-60,63-65,67-68,70-75,86,95-97,100-104,121,142,185,"
                        "200"},
    .markedToolTipCount = 90,
    .tellingRows =
        {
            // Russian has no quoted rows; the standard buttons and the
            // document settings page keep one term each.
            {TextTableKind::Ui, 689, "ОК"},
            {TextTableKind::Ui, 690, "Отмена"},
            {TextTableKind::Ui, 18, "ОК"},
            {TextTableKind::Ui, 422, "ОК"},
            {TextTableKind::Ui, 315, "Отмена"},
            {TextTableKind::Ui, 704, "Отмена"},
            {TextTableKind::Ui, 601, "Настройки документа"},
            {TextTableKind::Menus, 69, "&Настройки документа"},
        },
};

const int kAdded = AddCheckedLanguage(kRussian);

} // namespace
} // namespace vpg
