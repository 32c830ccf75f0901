#include "foundation/EntityConversion.h"

#include "foundation/EntityConversionData.h"
#include "foundation/EntityTable.h"

namespace vpg {

int EntityNameForCode(const EntityTable& table, int code, String& out) {
    out.Clear();
    const Entity* entity = table.FindByCode(code);
    if (entity != nullptr) {
        out = entity->name;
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

} // namespace vpg
