/*
 * Holds the entries of one text table and refills them in place from the built-in data when the
 * language changes. SwitchLanguage records the code, Fill overwrites the entries the language
 * names, and a pass over the whole table then rewrites leading markers. The recorded code steers
 * this: a switch to the code already held returns at once. The getters and SetEntry check the
 * index against the table size before they touch the vector.
 */
#include "texts/TextTable.h"

#include "texts/LanguageTextData.h"
#include "texts/UntranslatedMarkers.h"

namespace vpg {
namespace {

constexpr const char* kOutsideTable = "???";
// Lies below kLanguageOther (-1), which is what FillEnglishIfNeverFilled compares against; the
// other tables start at 0 and so do not pass that test.
constexpr int kMessagesNeverFilled = -2;
constexpr int kFirstOtherLanguage = 2;
constexpr int kLastLanguage = 9;

// Tool-tip entries 265 and 266 end with the local documentation's file name,
// the same in every language.
constexpr int kDocumentationTipEntries[] = {265, 266};
constexpr const char* kDocumentationFileSuffix = "vpgdoco.html)";

int StartingCode(TextTableKind kind) {
    return kind == TextTableKind::Messages ? kMessagesNeverFilled : 0;
}

// The language whose fill runs for the code: 2 to 9 their own, every other
// code English.
int LanguageFilledFor(int code) {
    return code >= kFirstOtherLanguage && code <= kLastLanguage ? code : kLanguageEnglish;
}

bool IsDocumentationTip(TextTableKind kind, int index) {
    if (kind != TextTableKind::ToolTips) {
        return false;
    }
    for (int entry : kDocumentationTipEntries) {
        if (entry == index) {
            return true;
        }
    }
    return false;
}

} // namespace

const BuiltInLanguage* FindBuiltInLanguage(int code) {
    for (int i = 0; i < kBuiltInLanguageCount; ++i) {
        if (kBuiltInLanguages[i].code == code) {
            return &kBuiltInLanguages[i];
        }
    }
    return nullptr;
}

TextTable::TextTable(TextTableKind kind)
    : kind_(kind), entries_(static_cast<std::size_t>(TextTableSize(kind))),
      language_(StartingCode(kind)) {}

void TextTable::SwitchLanguage(int code) {
    if (code == language_) {
        return;
    }
    language_ = code;
    if (code == kLanguageOther) {
        return;
    }
    Fill(code);
    // Has to follow Fill, which brings the markers in. It covers the entries kept from before as
    // well.
    for (TextEntry& entry : entries_) {
        ReplaceLeadingMarker(entry.text, kind_);
    }
}

void TextTable::FillEnglishIfNeverFilled() {
    if (language_ < kLanguageOther) {
        SwitchLanguage(kLanguageEnglish);
    }
}

void TextTable::Fill(int code) {
    // Code 12 gives 1 here: the tool-tip table then records 1, while the other tables keep the 12
    // that SwitchLanguage stored.
    const int filled = LanguageFilledFor(code);
    if (kind_ == TextTableKind::ToolTips && filled == kLanguageEnglish) {
        language_ = kLanguageEnglish;
    }
    const BuiltInLanguage* language = FindBuiltInLanguage(filled);
    if (language == nullptr) {
        return;
    }
    eightBitCodePage_ = language->codePage;
    const FillList& fill = language->fills[static_cast<int>(kind_)];
    for (int i = 0; i < fill.count; ++i) {
        TextEntry& entry = entries_[static_cast<std::size_t>(fill.pairs[i].index)];
        // Assign drops the old text first, so a later fill does not append the documentation file
        // name a second time.
        entry.text.Assign(fill.pairs[i].text);
        if (IsDocumentationTip(kind_, fill.pairs[i].index)) {
            entry.text.Append(kDocumentationFileSuffix);
        }
        entry.codePage = language->codePage;
    }
}

const char* TextTable::GetText(int index) const {
    if (index < 0 || index >= GetSize()) {
        return kOutsideTable;
    }
    return entries_[static_cast<std::size_t>(index)].text.GetText();
}

CodePage TextTable::GetCodePage(int index) const {
    if (index < 0 || index >= GetSize()) {
        return CodePage::Windows1252;
    }
    return entries_[static_cast<std::size_t>(index)].codePage;
}

std::string TextTable::GetUtf8(int index) const {
    const char* text = GetText(index);
    return ToUtf8(text, GetCodePage(index));
}

int TextTable::SetEntry(int index, const char* text, CodePage codePage) {
    if (index < 0 || index >= GetSize()) {
        return 0;
    }
    TextEntry& entry = entries_[static_cast<std::size_t>(index)];
    entry.text.Assign(text);
    entry.codePage = codePage;
    return 1;
}

} // namespace vpg
