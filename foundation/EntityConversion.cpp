#include "foundation/EntityConversion.h"

#include "engine/context/Context.h"
#include "foundation/Ascii.h"
#include "foundation/EntityConversionData.h"
#include "foundation/EntityTable.h"
#include "foundation/FileNameHelpers.h"
#include "foundation/OutputType.h"
#include "policies/FC.h"
#include "policies/TextOutputOptions.h"

#include <algorithm>
#include <cstring>

namespace vpg {

namespace {

// The ';' of an entity lies at most this far after its '&'.
constexpr int kLongestEntitySpan = 8;

// The ANSI alternative of a code, or null.
const char* FindAnsiAlternative(int code) {
    const AnsiAlternative* end = kAnsiAlternatives + kAnsiAlternativeCount;
    const AnsiAlternative* found =
        std::lower_bound(kAnsiAlternatives, end, code,
                         [](const AnsiAlternative& entry, int c) { return entry.code < c; });
    return found != end && found->code == code ? found->text : nullptr;
}

// Every character between the '&' and the ';' is a capital letter.
bool IsUpperCaseName(const String& entity) {
    const char* text = entity.GetText();
    for (int i = 1; i < entity.GetLength() - 1; ++i) {
        if (!IsAsciiUpper(text[i])) {
            return false;
        }
    }
    return true;
}

void AppendByte(String& text, int byte) {
    text.AppendChar(static_cast<char>(byte));
}

void AssignUtf8(String& text, int byte1, int byte2, int byte3) {
    text.Clear();
    AppendByte(text, byte1);
    if (byte2 != 0) {
        AppendByte(text, byte2);
    }
    if (byte3 != 0) {
        AppendByte(text, byte3);
    }
}

void AssignByte(String& text, int byte) {
    text.Clear();
    AppendByte(text, byte);
}

// Whether Unicode may be written: asked for or implied by an output encoding,
// and not suppressed.
bool UnicodeAllowed(const TextOutputOptions& options) {
    return (options.UnicodeOutput || !options.OutputEncoding.Equals("auto", 0, 0)) &&
           !options.SuppressUnicode;
}

// The replacement of an entity with the full table; 0 when the entity does
// not decode. unicode may become true for the rest of the text.
int FullTableReplacement(const EntityTable& table, const TextOutputOptions& options,
                         const String& entity, bool& unicode, int* needsUnicode,
                         String& replacement) {
    int code, byte1, byte2, byte3;
    if (!DecodeEntityAt(table, entity, &code, &byte1, &byte2, &byte3)) {
        return 0;
    }
    if (code < 128) {
        AssignByte(replacement, code);
        return 1;
    }
    const char* alternative = nullptr;
    if (!unicode && options.AllowAnsiAlternatives) {
        alternative = FindAnsiAlternative(code);
    }
    if (alternative != nullptr) {
        replacement = alternative;
    } else if (!unicode && code <= 255 && options.Allow8BitValues) {
        AssignByte(replacement, code);
    } else {
        if (needsUnicode != nullptr) {
            *needsUnicode = 1;
        }
        if (!unicode && options.SuppressUnicode) {
            replacement.AssignSubstring(options.UnicodeReplacement.GetText(), 0, 4);
        } else {
            unicode = true;
            AssignUtf8(replacement, byte1, byte2, byte3);
        }
    }
    return 1;
}

// The replacement of an entity without the full table: single bytes only.
int ByteReplacement(const EntityTable& table, const TextOutputOptions& options,
                    const String& entity, String& replacement) {
    int code;
    if (!EntityCodeFromName(table, entity, &code)) {
        return 0;
    }
    if (code == 160 && options.AllowAnsiAlternatives) {
        replacement = " ";
        return 1;
    }
    if (code > 255) {
        return 0;
    }
    AssignByte(replacement, code);
    return 1;
}

// Finds the next entity at or after *position: its '&' goes to *position
// and its text to entity. 0 when no further entity can follow: the first ';'
// after the '&' must come before twice the position of the '&' plus 10.
// *semicolon caches the first ';' at or after the last '&' looked at (-1:
// unknown), so that a long text without entities is read once.
int FindNextEntity(const String& text, int* position, int* semicolon, String& entity) {
    while (true) {
        int start;
        if (!text.FindChar(*position, '&', start, 1)) {
            return 0;
        }
        if (*semicolon < start && !text.FindChar(start, ';', *semicolon, 1)) {
            return 0;
        }
        if (*semicolon >= 2 * start + 10) {
            return 0;
        }
        if (*semicolon - start <= kLongestEntitySpan) {
            *position = start;
            entity.AssignSubstring(text.GetText(), start, *semicolon - start + 1);
            return 1;
        }
        *position = start + 1;
    }
}

} // namespace

int EntityNameForCode(const EntityTable& table, int code, String& out) {
    out.Clear();
    const Entity* entity = table.FindByCode(code);
    if (entity != nullptr) {
        out = entity->name.GetText();
    } else {
        out = "&#";
        out.AppendNumber('1', code, 0);
        out.Append(";");
    }
    return out.GetLength() > 0 ? 1 : 0;
}

int ParseNumericEntity(const String& text, int* code) {
    *code = -1;
    if (!text.StartsWith("&#", 1)) {
        return 0;
    }
    String number;
    number.AssignSubstring(text.GetText(), 2, text.GetLength() - 3);
    int value;
    if (!number.ParseNumber('1', &value) || value < 1) {
        return 0;
    }
    *code = value;
    return 1;
}

int EntityCodeFromName(const EntityTable& table, const String& text, int* code) {
    *code = -1;
    if (text.StartsWith("&#", 1)) {
        return ParseNumericEntity(text, code);
    }
    const Entity* entity = table.FindByName(text.GetText());
    if (entity == nullptr) {
        return 0;
    }
    *code = entity->code;
    return 1;
}

int DecodeEntityAt(const EntityTable& table, const String& text, int* code, int* byte1, int* byte2,
                   int* byte3) {
    *byte1 = *byte2 = *byte3 = 0;
    int value;
    if (!EntityCodeFromName(table, text, &value)) {
        *code = -1;
        return 0;
    }
    if (value >= 128 && value <= 159) {
        value = kWindows1252Controls[value - 128];
    }
    if (value > 65535 || (value >= 0xD800 && value <= 0xDFFF)) {
        *code = -1;
        return 0;
    }
    *code = value;
    if (value < 128) {
        *byte1 = value;
    } else if (value < 2048) {
        *byte1 = 0xC0 | (value >> 6);
        *byte2 = 0x80 | (value & 0x3F);
    } else {
        *byte1 = 0xE0 | (value >> 12);
        *byte2 = 0x80 | ((value >> 6) & 0x3F);
        *byte3 = 0x80 | (value & 0x3F);
    }
    return 1;
}

int DecodeEntities(EntityWorkArea& work, const EntityTable& table, const String& in, String& out,
                   const TextOutputOptions& options, int* needsUnicode) {
    if (!in.ContainsChar('&') || !in.ContainsChar(';')) {
        out = in;
        return 0;
    }
    bool unicode = UnicodeAllowed(options);
    int count = 0;
    work.text = in;
    if (!unicode && options.AllowAnsiAlternatives) {
        work.text.ReplaceAllCounted("&nbsp;", " ", 0, 1, &count);
    }
    int position = 0;
    int semicolon = -1;
    while (FindNextEntity(work.text, &position, &semicolon, work.entity)) {
        work.lowerEntity = work.entity;
        if (IsUpperCaseName(work.entity)) {
            work.lowerEntity.ToLower();
        }
        int decoded = options.UseFullEntityTable
                          ? FullTableReplacement(table, options, work.lowerEntity, unicode,
                                                 needsUnicode, work.replacement)
                          : ByteReplacement(table, options, work.lowerEntity, work.replacement);
        if (!decoded) {
            ++position;
            continue;
        }
        if (work.lowerEntity.Equals("&amp;", 1, 0)) {
            work.text.ReplaceRange(position, work.entity.GetLength(), "&");
            ++count;
        } else {
            work.text.Replace(position, work.entity.GetText(), work.replacement.GetText(), 0, 1,
                              nullptr, &count);
        }
        position += work.replacement.GetLength();
        semicolon = -1;
    }
    out = work.text;
    return count;
}

namespace {

// The bytes that a file name made from a text holds as '_' (besides every
// byte of 128 and above that is no accented vowel).
const char* const kFileNameSeparators = " !\"#%&'()*+,./:<=>?@[\\]^{|}";

// Decodes the entities of a text for a link or file name: single bytes,
// and "#" for any character beyond them.
void DecodeForName(FC& policies, EntityWorkArea& work, const EntityTable& table, const String& text,
                   String& out) {
    TextOutputOptions options(policies.familyPolicies);
    options.UseFullEntityTable = 0;
    options.Allow8BitValues = 1;
    options.AllowAnsiAlternatives = 0;
    options.SuppressUnicode = 1;
    options.UnicodeReplacement = "#";
    DecodeEntities(work, table, text, out, options, nullptr);
}

char FileNameChar(char c) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 128) {
        char plain = PlainVowel(byte);
        return plain != 0 ? plain : '_';
    }
    return c != '\0' && std::strchr(kFileNameSeparators, c) != nullptr ? '_' : c;
}

} // namespace

void MakeLinkNameFromText(FC& policies, EntityWorkArea& work, const EntityTable& table,
                          const String& text, String& out) {
    String name;
    DecodeForName(policies, work, table, text, name);
    MakeSafeFileName(name);
    out = name;
}

void MakeFileNameFromText(FC& policies, EntityWorkArea& work, const EntityTable& table,
                          const String& text, String& out) {
    String name;
    DecodeForName(policies, work, table, text, name);
    char* bytes = name.pGetBuffer();
    for (int i = 0; i < name.GetLength(); ++i) {
        bytes[i] = FileNameChar(bytes[i]);
    }
    int end = name.GetLength();
    while (end > 0 && name.GetText()[end - 1] == '_') {
        --end;
    }
    name.Truncate(end);
    out = name;
}

namespace {

// The output type that is plain text: nothing is escaped for it.

// Escapes '&', '<' and '>' outside in-line tags, which run from a start
// delimiter to the next end delimiter.
void EscapeMarkupCharacters(const String& startDelimiter, const String& endDelimiter,
                            String& text) {
    int i = 0;
    while (i < text.GetLength()) {
        const char* at = text.GetText() + i;
        if (startDelimiter.GetLength() > 0 &&
            CompareTextN(at, startDelimiter.GetText(), startDelimiter.GetLength(), 0) == 0) {
            int end;
            if (!text.Find(i + startDelimiter.GetLength(), endDelimiter.GetText(), end, 1, 0)) {
                return; // the rest of the text lies inside the tag
            }
            i = end;
            continue;
        }
        const char* escaped = *at == '&'   ? "&amp;"
                              : *at == '<' ? "&lt;"
                              : *at == '>' ? "&gt;"
                                           : nullptr;
        if (escaped == nullptr) {
            ++i;
            continue;
        }
        text.ReplaceRange(i, 1, escaped);
        i += static_cast<int>(std::strlen(escaped));
    }
}

// Writes every byte from 128 on as an entity: 128-160 as numeric references,
// the others by name. All occurrences of a byte are replaced at its first.
void EscapeEightBitCharacters(const EntityTable& table, String& text) {
    String byte;
    String entity;
    int i = 0;
    while (i < text.GetLength()) {
        int code = static_cast<unsigned char>(text.GetText()[i]);
        if (code < 128) {
            ++i;
            continue;
        }
        if (code <= 160) {
            entity = "&#";
            entity.AppendNumber('1', code, 0);
            entity.Append(";");
        } else {
            EntityNameForCode(table, code, entity);
        }
        byte.Clear();
        byte.AppendChar(static_cast<char>(code));
        text.Replace(i, byte.GetText(), entity.GetText(), 0, 1, nullptr, nullptr);
        i += entity.GetLength();
    }
}

} // namespace

void EscapeHtmlText(FC& policies, Context& context, String& text, int keepEightBit) {
    if (context.outputType == kPlainTextOutput) {
        return;
    }
    EscapeMarkupCharacters(policies.startTagDelimiter.GetText(), policies.endTagDelimiter.GetText(),
                           text);
    if (!keepEightBit) {
        EscapeEightBitCharacters(context.markupTables.GetEntityTable(), text);
    }
}

} // namespace vpg
