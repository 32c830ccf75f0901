/*
 * Maps the items of the main menu to entries of the menu text table, as constant rows that
 * ApplyMenuTexts walks. Commands are keyed by id and submenus by position, so a popup that has
 * both, such as Conversion options, takes two rows. When a submenu moves, its position has to
 * change both in the item list and in the paths of the rows that lead through it.
 */
#include "texts/MenuTextMapData.h"

#include <iterator>

namespace vpg {
namespace {

// The menu bar's popups: File, Conversion options, Settings, Language, View,
// Help, Updates.
constexpr MenuTextItem kMenuBar[] = {{0, 10},  {1, 20},  {2, 110}, {3, 130},
                                     {4, 150}, {5, 160}, {6, 190}};
// A command id needs to be unique only within its popup: 32780 takes entry 13 here and entry 25 in
// kConversion.
constexpr MenuTextItem kFile[] = {{32772, 11}, {32779, 12}, {32780, 13}, {32784, 14}};
// Analysis policies, Output policies, configuration files.
constexpr MenuTextItem kConversionSubmenus[] = {{0, 40}, {2, 50}, {4, 200}};
constexpr MenuTextItem kConversion[] = {
    {32831, 23}, {32830, 24}, {32780, 25}, {32789, 26}, {32781, 27}};
constexpr MenuTextItem kAnalysisPolicies[] = {{32797, 41}, {32800, 42}, {32801, 43}, {32838, 44},
                                              {32799, 45}, {32798, 46}, {32802, 47}, {32803, 48}};
constexpr MenuTextItem kOutputPolicies[] = {{32868, 69}};
constexpr MenuTextItem kConfigurationFiles[] = {
    {32860, 70}, {32861, 71}, {32859, 72}, {32862, 73}, {32863, 74}};
constexpr MenuTextItem kSettings[] = {{32823, 111}, {32824, 112}, {32796, 113}, {32782, 114},
                                      {32822, 115}, {32853, 117}, {32854, 118}, {32855, 119},
                                      {9020, 120},  {9111, 121}};
constexpr MenuTextItem kLanguage[] = {{32840, 131}, {9112, 142},  {32841, 134}, {32849, 137},
                                      {32848, 135}, {32842, 132}, {32852, 136}, {32844, 133},
                                      {32843, 139}, {32846, 141}};
constexpr MenuTextItem kView[] = {{32775, 151}, {32776, 152}};
constexpr MenuTextItem kHelp[] = {{32777, 161}, {32778, 165}};
// HTML Documentation, Other products.
constexpr MenuTextItem kHelpSubmenus[] = {{2, 170}, {4, 180}};
constexpr MenuTextItem kHtmlDocumentation[] = {{32785, 171}, {32786, 172}};
constexpr MenuTextItem kOtherProducts[] = {
    {32834, 181}, {32835, 182}, {32836, 183}, {32837, 184}, {32857, 185}};
constexpr MenuTextItem kUpdates[] = {{32850, 191}};

// Only the first depth elements of the path count. In Row(1, 0, 1, ...) the 0 is filler, while in
// Row(1, 0, 2, ...) it names the submenu at position 0.
template <int N>
constexpr MenuTextRow Row(int first, int second, int depth, bool submenus,
                          const MenuTextItem (&items)[N]) {
    return {{first, second}, depth, submenus, items, N};
}

} // namespace

// A row added here needs kMenuTextRowCount raised with it, since more initialisers than the array
// holds do not compile.
const MenuTextRow kMenuTextRows[kMenuTextRowCount] = {
    Row(0, 0, 0, true, kMenuBar),
    Row(0, 0, 1, false, kFile),
    Row(1, 0, 1, true, kConversionSubmenus),
    Row(1, 0, 1, false, kConversion),
    Row(1, 0, 2, false, kAnalysisPolicies),
    Row(1, 2, 2, false, kOutputPolicies),
    Row(1, 4, 2, false, kConfigurationFiles),
    Row(2, 0, 1, false, kSettings),
    Row(3, 0, 1, false, kLanguage),
    Row(4, 0, 1, false, kView),
    Row(5, 0, 1, false, kHelp),
    Row(5, 0, 1, true, kHelpSubmenus),
    Row(5, 2, 2, false, kHtmlDocumentation),
    Row(5, 4, 2, false, kOtherProducts),
    Row(6, 0, 1, false, kUpdates),
};

} // namespace vpg
