#include "output/pdf/Windows1252.h"

#include "foundation/EntityConversionData.h"

namespace vpg {

namespace {

// The length of the well-formed UTF-8 sequence at p and its code point; 0
// when p does not start one.
int DecodeUtf8(const unsigned char* p, int available, int& codePoint) {
    int length;
    if (p[0] >= 0xC2 && p[0] <= 0xDF) {
        length = 2;
        codePoint = p[0] & 0x1F;
    } else if (p[0] >= 0xE0 && p[0] <= 0xEF) {
        length = 3;
        codePoint = p[0] & 0x0F;
    } else if (p[0] >= 0xF0 && p[0] <= 0xF4) {
        length = 4;
        codePoint = p[0] & 0x07;
    } else {
        return 0;
    }
    if (length > available) {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80) {
            return 0;
        }
        codePoint = (codePoint << 6) | (p[i] & 0x3F);
    }
    static constexpr int kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallest[length] || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return 0;
    }
    return length;
}

char ToWindows1252(int codePoint) {
    if (codePoint >= 0xA0 && codePoint <= 0xFF) {
        return static_cast<char>(codePoint);
    }
    for (int i = 0; i < 32; ++i) {
        if (kWindows1252Controls[i] == codePoint) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

} // namespace

int IsUtf8Text(const String& text, int& sequences) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.GetText());
    const int length = text.GetLength();
    for (int i = 0; i < length;) {
        int codePoint = 0;
        if (bytes[i] < 0x80) {
            ++i;
            continue;
        }
        int sequence = DecodeUtf8(bytes + i, length - i, codePoint);
        if (sequence == 0) {
            return 0;
        }
        ++sequences;
        i += sequence;
    }
    return 1;
}

int Utf8ToWindows1252(String& text) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.GetText());
    const int length = text.GetLength();
    String result;
    int changed = 0;
    for (int i = 0; i < length;) {
        int codePoint = 0;
        int sequence = bytes[i] >= 0x80 ? DecodeUtf8(bytes + i, length - i, codePoint) : 0;
        if (sequence == 0) {
            result.AppendChar(static_cast<char>(bytes[i]));
            ++i;
            continue;
        }
        result.AppendChar(ToWindows1252(codePoint));
        i += sequence;
        changed = 1;
    }
    if (changed) {
        text = result;
    }
    return changed;
}

} // namespace vpg
