#include "texts/SheetTextData.h"

namespace vpg {
namespace {

// What to look for, General layout, Bullets, File structure, Headings,
// Pre-formatted text, Table analysis.
constexpr SheetTab kAnalysisTabs[] = {{470, 171}, {105, 140}, {60, 129}, {605, 187},
                                      {180, 136}, {320, 146}, {455, 163}};
constexpr SheetTab kDocumentTabs[] = {{601, 239}};
constexpr SheetTab kConfigurationTabs[] = {{352, 228}};
// Documentation, Drag and drop, Messages, Policy files, Viewers.
constexpr SheetTab kSettingsTabs[] = {{555, 179}, {520, 176}, {560, 180}, {545, 178}, {530, 177}};

template <int N>
constexpr SheetTexts Sheet(SheetKind kind, int captionEntry, const SheetTab (&tabs)[N]) {
    return {kind, captionEntry, tabs, N};
}

} // namespace

const SheetTexts kSheetTexts[kSheetKinds] = {
    Sheet(SheetKind::Analysis, 685, kAnalysisTabs),
    Sheet(SheetKind::Document, 686, kDocumentTabs),
    Sheet(SheetKind::Configuration, 687, kConfigurationTabs),
    Sheet(SheetKind::Settings, 688, kSettingsTabs),
};

const ControlText kStandardSheetButtons[kStandardSheetButtonCount] = {
    {1, 689}, {2, 690}, {9, 692}, {12321, 691}};

} // namespace vpg
