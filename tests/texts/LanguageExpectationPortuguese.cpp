#include "tests/texts/LanguageExpectation.h"

namespace vpg {
namespace {

const LanguageExpectation kPortuguese = {
    .name = "Portuguese",
    .code = 5,
    .marker = "pg: ",
    .codePage = CodePage::Windows1252,
    .messages = {},
    // The web addresses are the product's own; the buttons read "OK".
    .ui = {.marked = "53,187,190,352-353,457,469,483,489-492,620-622",
           .sameAsEnglish = "8,10,18,307,422,681,689,705"},
    // Besides 5 and 15, the tips whose labels are untranslated too (the
    // first heading, text commands, the table layout and its last four
    // options, underlined text, first line offsets, lines to ignore) and
    // those that no control shows or that belong to other programs.
    .toolTips = {.marked = "5-6,15-17,22-23,158-159,175,177,230,236,242,272,288,291,293,"
                           "319-320,323-324,343,515"},
    .menus = {.marked = "75,95-96"},
    .markedToolTipCount = 24,
    .tellingRows =
        {
            {TextTableKind::Ui, 60, "Marcadores"},
            {TextTableKind::Ui, 263, "Limpar"},
            {TextTableKind::Ui, 689, "OK"},
            {TextTableKind::Ui, 690, "Cancelar"},
            {TextTableKind::Ui, 601, "Opções de PDF"},
            {TextTableKind::Ui, 687, "Ficheiros de Configuração"},
            {TextTableKind::ToolTips, 1, "Iniciar conversão"},
            {TextTableKind::ToolTips, 15, "pg: Launch viewer application to load output file"},
            // The other Cancel buttons and the menu command of the document
            // settings page use the quoted terms.
            {TextTableKind::Ui, 315, "Cancelar"},
            {TextTableKind::Ui, 421, "Cancelar"},
            {TextTableKind::Ui, 704, "Cancelar"},
            {TextTableKind::Menus, 69, "&Opções de PDF"},
        },
};

const int kAdded = AddCheckedLanguage(kPortuguese);

} // namespace
} // namespace vpg
