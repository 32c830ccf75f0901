// clang-format off
#include "foundation/HtmlColourData.h"

namespace vpg {

// Serves both to recognise colour names and to turn hexadecimal values back into names. Fuchsia
// alone carries #ff00ff, so that value maps to one name; readers must skip Magenta's null.
const HtmlColourName kHtmlColourNames[kHtmlColourNameCount] = {
    {"Black", "#000000"},
    {"Silver", "#c0c0c0"},
    {"Gray", "#808080"},
    {"White", "#ffffff"},
    {"Maroon", "#800000"},
    {"Red", "#ff0000"},
    {"Purple", "#800080"},
    {"Fuchsia", "#ff00ff"},
    {"Magenta", nullptr},
    {"Green", "#008000"},
    {"Lime", "#00ff00"},
    {"Olive", "#808000"},
    {"Yellow", "#ffff00"},
    {"Navy", "#000080"},
    {"Blue", "#0000ff"},
    {"Teal", "#008080"},
    {"Aqua", "#00ffff"},
};

} // namespace vpg
// clang-format on
