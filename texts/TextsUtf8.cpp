/*
 * Turns table texts into UTF-8 with uniform line breaks. Each lookup pairs the entry's bytes with
 * that entry's own code page, converts them, and then folds the breaks.
 */
#include "texts/TextsUtf8.h"

#include "texts/CodePage.h"
#include "texts/TextTables.h"
#include "texts/ToolTips.h"

namespace vpg {
namespace {

// Every line break ("\n\r", "\r\n", a lone "\n" or "\r") as one "\n".
std::string WithLineFeeds(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r') {
            out.push_back(c);
            continue;
        }
        out.push_back('\n');
        // Only the opposite character completes a pair: "\r\n\r\n" gives two breaks, and so does
        // "\n\n".
        const char pair = c == '\n' ? '\r' : '\n';
        if (i + 1 < text.size() && text[i + 1] == pair) {
            ++i;
        }
    }
    return out;
}

std::string EntryUtf8(const char* text, CodePage codePage) {
    return WithLineFeeds(ToUtf8(text, codePage));
}

} // namespace

std::string MessageUtf8(int index) {
    // Fetched in a statement of its own: this call may fill the table with English, which sets the
    // code page read next.
    const char* text = GetMessageText(index);
    return EntryUtf8(text, GlobalTextTables().messages.GetCodePage(index));
}

std::string UiTextUtf8(int index) {
    return EntryUtf8(GetUiText(index), GlobalTextTables().ui.GetCodePage(index));
}

std::string ToolTipUtf8(int controlId) {
    const int entry = ToolTipEntryOfControl(controlId);
    // Without an entry the index is -1, for which GetCodePage answers Windows-1252.
    return EntryUtf8(GetToolTipText(controlId), GlobalTextTables().toolTips.GetCodePage(entry));
}

std::string MenuTextUtf8(int index) {
    std::string text = EntryUtf8(GetMenuText(index), GlobalTextTables().menus.GetCodePage(index));
    for (char& c : text) {
        if (c == '\t') {
            c = ' ';
        }
    }
    return text;
}

std::string FillPlaceholder(std::string text, std::string_view placeholder,
                            std::string_view value) {
    // An empty placeholder would be found at position 0 and put the value in front of the text, so
    // it counts as absent.
    const std::size_t at = placeholder.empty() ? std::string::npos : text.find(placeholder);
    if (at != std::string::npos) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

std::string FileNameUtf8(std::string_view bytes) {
    return ToUtf8(bytes, CodePage::Utf8);
}

} // namespace vpg
