#pragma once

#include "foundation/String.h"
#include "texts/CodePage.h"
#include "texts/TextTableKind.h"

#include <string>
#include <vector>

namespace vpg {

// Language codes of the text tables.
inline constexpr int kLanguageEnglish = 1;
inline constexpr int kLanguageRussian = 8;
// The texts last loaded from a language file: a switch to it keeps them.
inline constexpr int kLanguageOther = -1;

// One entry: its bytes and the code page they are in (that of the language
// that filled it, or of the language file it was read from).
struct TextEntry {
    String text;
    CodePage codePage = CodePage::Windows1252;
};

// One of the four text tables. It holds the texts of one language at a time:
// a switch refills it from the built-in data of the new language, a language
// file overwrites single entries. An entry that nothing filled is empty.
class TextTable {
public:
    explicit TextTable(TextTableKind kind);

    TextTableKind GetKind() const { return kind_; }
    int GetSize() const { return static_cast<int>(entries_.size()); }
    // The language code the table holds: -2 for a message table never
    // filled, 0 for the other tables before their first switch, -1 after a
    // language file.
    int GetLanguage() const { return language_; }

    // Switches to the language code. The same code again changes nothing;
    // -1 keeps the texts and records -1. Otherwise the built-in texts of the
    // language (2 to 9; English for any other code) are assigned over the
    // present ones: an entry the language does not name keeps its text. The
    // tool-tip table then records English as 1 whatever code asked for it.
    // Last, every untranslated marker at the start of an entry is shown as
    // "**: ".
    void SwitchLanguage(int code);
    // A message table never filled takes the English texts, so that a
    // message needed before the first switch comes out in English.
    void FillEnglishIfNeverFilled();

    // The text of entry index; "???" outside the table. The pointer stays
    // valid until the entry is next assigned.
    const char* GetText(int index) const;
    // The code page of entry index (Windows-1252 for "???").
    CodePage GetCodePage(int index) const;
    // The text of entry index in UTF-8.
    std::string GetUtf8(int index) const;

    // Assigns a text to entry index, as a language file does; 0 (and nothing
    // changes) for an index outside the table.
    int SetEntry(int index, const char* text, CodePage codePage);
    // The code page of the built-in language filled last (Windows-1252 before
    // the first fill): an 8-bit language file is read in it.
    CodePage GetEightBitCodePage() const { return eightBitCodePage_; }

private:
    void Fill(int code);

    TextTableKind kind_;
    std::vector<TextEntry> entries_;
    int language_;
    CodePage eightBitCodePage_ = CodePage::Windows1252;
};

} // namespace vpg
