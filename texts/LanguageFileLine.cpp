/*
 * Writes one entry of a language file as a line and reads it back, choosing between two spellings
 * of the text. FormatEntryLine tests the text with SurvivesPlainForm and escapes it with
 * ProtectedText when the plain form would alter it. ParseEntryLine tells the two apart by a second
 * colon directly after the first. The test, the escaping and the decoding rest on the same rules,
 * so a change to one has to be carried to the others.
 */
#include "texts/LanguageFileLine.h"

#include "foundation/Ascii.h"
#include "foundation/String.h"

namespace vpg {
namespace {

// ParseEntryLine is given no table kind, so an id from this value up is what marks a plain text as
// a message.
constexpr int kFirstMessageId = 15000;
constexpr char kHexDigits[] = "0123456789ABCDEF";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there and
// count as below 0x20.
bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

// Whether the plain form reads the text back as it was.
bool SurvivesPlainForm(std::string_view text, TextTableKind kind) {
    if (text.empty()) {
        return true;
    }
    if (IsBlank(text.front()) || IsBlank(text.back())) {
        return false;
    }
    const bool message = kind == TextTableKind::Messages;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '!') {
            return false;
        }
        if (message && (c == '\n' || c == '\r')) {
            continue;
        }
        if (IsControl(c)) {
            return false;
        }
        // A message holding C:\new would be written unchanged and come back with a line feed in
        // place of "\n", so it goes to the protected form.
        if (message && c == '\\' && i + 1 < text.size() &&
            (text[i + 1] == 'n' || text[i + 1] == 'r')) {
            return false;
        }
    }
    return true;
}

void AppendHexEscape(std::string& out, char c) {
    const auto byte = static_cast<unsigned char>(c);
    out += "\\x";
    out.push_back(kHexDigits[byte >> 4]);
    out.push_back(kHexDigits[byte & 0xF]);
}

std::string PlainText(std::string_view text, TextTableKind kind) {
    if (kind != TextTableKind::Messages) {
        return std::string(text);
    }
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string ProtectedText(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only the outermost characters need this: of two leading blanks the first becomes "\x20",
        // which shields the second from trimming.
        const bool atEnd = i == 0 || i + 1 == text.size();
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '!' || IsControl(c) || (atEnd && IsBlank(c))) {
            AppendHexEscape(out, c);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// The byte of "\xHH" at text[i]; -1 when no such escape (or a NUL) is there.
int HexEscapeAt(std::string_view text, std::size_t i) {
    if (i + 3 >= text.size() || text[i + 1] != 'x') {
        return -1;
    }
    const int high = HexDigitValue(text[i + 2]);
    const int low = HexDigitValue(text[i + 3]);
    const int value = high < 0 || low < 0 ? -1 : high * 16 + low;
    // Zero counts as no escape, so DecodeProtectedText leaves "\x00" standing as four characters.
    return value == 0 ? -1 : value;
}

std::string DecodeProtectedText(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (c != '\\') {
            out.push_back(c);
        } else if (next == '\\' || next == 'n' || next == 'r') {
            out.push_back(next == 'n' ? '\n' : next == 'r' ? '\r' : '\\');
            ++i;
        } else if (const int byte = HexEscapeAt(text, i); byte > 0) {
            out.push_back(static_cast<char>(byte));
            i += 3;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string DecodeMessageLineBreaks(std::string text) {
    String decoded(text.c_str());
    decoded.ReplaceAll("\\n", "\n", 0, 1);
    decoded.ReplaceAll("\\r", "\r", 0, 1);
    return std::string(decoded.GetText(), static_cast<std::size_t>(decoded.GetLength()));
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::string FormatEntryLine(int id, std::string_view text, TextTableKind kind) {
    std::string line = std::to_string(id);
    if (SurvivesPlainForm(text, kind)) {
        // The blank after the colon keeps a text that starts with ":" from looking like the
        // protected form: ":x" with id 7 gives "7  : :x".
        return line + "  : " + PlainText(text, kind);
    }
    return line + "  :: " + ProtectedText(text);
}

bool ParseEntryLine(std::string_view line, EntryLine& entry) {
    const std::string_view content = Trimmed(line.substr(0, line.find('!')));
    if (content.empty()) {
        return false;
    }
    const std::size_t colon = content.find(':');
    String number(std::string(Trimmed(content.substr(0, colon))).c_str());
    int id = -1;
    if (number.ParseNumber('1', &id) == 0) {
        return false;
    }
    entry.id = id;
    if (colon == std::string_view::npos) {
        entry.text = std::string(content);
    } else if (colon + 1 < content.size() && content[colon + 1] == ':') {
        // Trimming comes before decoding, so a "\x20" at either end survives. Testing for this
        // form ahead of the message ids keeps a decoded C:\new from being decoded again.
        entry.text = DecodeProtectedText(Trimmed(content.substr(colon + 2)));
    } else if (id >= kFirstMessageId) {
        entry.text = DecodeMessageLineBreaks(std::string(Trimmed(content.substr(colon + 1))));
    } else {
        entry.text = std::string(Trimmed(content.substr(colon + 1)));
    }
    return true;
}

} // namespace vpg
