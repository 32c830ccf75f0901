#pragma once

#include "texts/TextTable.h"

namespace vpg {

// The four text tables of the program: every text the user interface shows
// is looked up in them each time it is needed. Only the user-interface thread
// switches or reads them.
struct TextTableSet {
    TextTable messages{TextTableKind::Messages};
    TextTable ui{TextTableKind::Ui};
    TextTable toolTips{TextTableKind::ToolTips};
    TextTable menus{TextTableKind::Menus};

    TextTable& Get(TextTableKind kind);
    const TextTable& Get(TextTableKind kind) const;
};

// The 8-bit code page of a language's texts: Windows-1251 for Russian,
// Windows-1252 for every other code.
CodePage LanguageCodePage(int code);

// The program's tables, built empty on first use.
TextTableSet& GlobalTextTables();

// Switches one table of the program to a language code (TextTable::SwitchLanguage).
void SetMessageLanguage(int code);
void SetUiLanguage(int code);
void SetToolTipLanguage(int code);
void SetMenuLanguage(int code);
// Switches all four, in the order tool tips, menus, messages, user-interface
// texts; -1 after a language file was read.
void SetTextLanguage(int code);

// The 8-bit texts, as the tables hold them, valid until the entry is next
// assigned. GetMessageText fills the English texts first when the message
// table was never filled; an index outside a table gives "???".
const char* GetMessageText(int index);
const char* GetUiText(int index);
const char* GetMenuText(int index);
// The tool tip of a dialog control: the text of its entry (empty when no
// language filled it), or "*** No Tool Tip text for this control ***" for a
// control without an entry.
const char* GetToolTipText(int controlId);

} // namespace vpg
