#pragma once

namespace vpg {

// The four text tables, in the order the built-in language data lists them.
enum class TextTableKind { Messages, Ui, ToolTips, Menus };
inline constexpr int kTextTableKinds = 4;

// The number of entries of each table.
constexpr int TextTableSize(TextTableKind kind) {
    switch (kind) {
    case TextTableKind::Messages:
        return 120;
    case TextTableKind::Ui:
        return 1000;
    case TextTableKind::ToolTips:
        return 545;
    case TextTableKind::Menus:
        return 210;
    }
    return 0;
}

// The id of a table's entry 0 in a language file.
constexpr int LanguageFileIdBase(TextTableKind kind) {
    switch (kind) {
    case TextTableKind::Messages:
        return 15000;
    case TextTableKind::Ui:
        return 0;
    case TextTableKind::ToolTips:
        return 5000;
    case TextTableKind::Menus:
        return 10000;
    }
    return 0;
}

} // namespace vpg
