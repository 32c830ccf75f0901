/*
 * Owns the program's one set of text tables and routes each switch or lookup to the right table.
 * The per-table functions all go through GlobalTextTables, so a switch shows in the next lookup. A
 * tool tip takes one step more: the control id is first mapped to an entry.
 */
#include "texts/TextTables.h"

#include "texts/LanguageTextData.h"
#include "texts/ToolTips.h"

namespace vpg {
namespace {

constexpr const char* kNoToolTip = "*** No Tool Tip text for this control ***";

} // namespace

TextTable& TextTableSet::Get(TextTableKind kind) {
    // Casting const away is allowed because this overload runs on a non-const set, so the table
    // referred to is not const either.
    return const_cast<TextTable&>(static_cast<const TextTableSet*>(this)->Get(kind));
}

const TextTable& TextTableSet::Get(TextTableKind kind) const {
    switch (kind) {
    case TextTableKind::Messages:
        return messages;
    case TextTableKind::Ui:
        return ui;
    case TextTableKind::ToolTips:
        return toolTips;
    case TextTableKind::Menus:
        break;
    }
    return menus;
}

CodePage LanguageCodePage(int code) {
    const BuiltInLanguage* language = FindBuiltInLanguage(code);
    return language != nullptr ? language->codePage : CodePage::Windows1252;
}

TextTableSet& GlobalTextTables() {
    // Built at the first call, so code that runs during static initialization also finds the
    // tables constructed.
    static TextTableSet tables;
    return tables;
}

void SetMessageLanguage(int code) {
    GlobalTextTables().messages.SwitchLanguage(code);
}

void SetUiLanguage(int code) {
    GlobalTextTables().ui.SwitchLanguage(code);
}

void SetToolTipLanguage(int code) {
    GlobalTextTables().toolTips.SwitchLanguage(code);
}

void SetMenuLanguage(int code) {
    GlobalTextTables().menus.SwitchLanguage(code);
}

void SetTextLanguage(int code) {
    SetToolTipLanguage(code);
    SetMenuLanguage(code);
    SetMessageLanguage(code);
    SetUiLanguage(code);
}

const char* GetMessageText(int index) {
    TextTable& messages = GlobalTextTables().messages;
    if (index >= 0 && index < messages.GetSize()) {
        messages.FillEnglishIfNeverFilled();
    }
    return messages.GetText(index);
}

const char* GetUiText(int index) {
    return GlobalTextTables().ui.GetText(index);
}

const char* GetMenuText(int index) {
    return GlobalTextTables().menus.GetText(index);
}

const char* GetToolTipText(int controlId) {
    const int entry = ToolTipEntryOfControl(controlId);
    return entry < 0 ? kNoToolTip : GlobalTextTables().toolTips.GetText(entry);
}

} // namespace vpg
