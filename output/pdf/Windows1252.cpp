/*
 * Rewrites strings for a PDF's one-byte encodings. UTF-8 becomes Windows-1252 by decoding each
 * sequence into a new string; Windows-1252 becomes PDFDocEncoding byte for byte through a table.
 * The second conversion takes each byte as a Windows-1252 code, so UTF-8 text has to go through
 * the first one before it.
 */
#include "output/pdf/Windows1252.h"

#include "foundation/EntityConversionData.h"
#include "foundation/Utf8.h"
#include "foundation/Utf8Text.h"

namespace vpg {

namespace {

char ToWindows1252(int codePoint) {
    if (codePoint >= 0xA0 && codePoint <= 0xFF) {
        return static_cast<char>(codePoint);
    }
    if (const char standIn = BoxDrawingStandIn(codePoint)) {
        return standIn;
    }
    // The index of the matching code point gives the code: a match at index 19 returns 0x80 + 19 =
    // 0x93.
    for (int i = 0; i < 32; ++i) {
        if (kWindows1252Controls[i] == codePoint) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

// The PDFDocEncoding code of each Windows-1252 code from 0x80 to 0xA0.
constexpr unsigned char kPdfDocCodes[] = {
    0xA0, '?',  0x91, 0x86, 0x8C, 0x83, 0x81, 0x82, // Euro, -, quotesinglbase ... daggerdbl
    0x1A, 0x8B, 0x97, 0x88, 0x96, '?',  0x99, '?',  // circumflex ... Zcaron, -
    '?',  0x8F, 0x90, 0x8D, 0x8E, 0x80, 0x85, 0x84, // -, quoteleft ... emdash
    0x1F, 0x92, 0x9D, 0x89, 0x9C, '?',  0x9E, 0x98, // tilde ... Ydieresis
    ' ',                                            // no-break space
};
constexpr unsigned char kSoftHyphen = 0xAD;

} // namespace

int Windows1252ToPdfDocEncoding(String& text) {
    int changed = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text.GetText()[i]);
        char mapped;
        if (c >= 0x80 && c <= 0xA0) {
            // 0x93 reads the entry at index 0x13, which is 0x8D.
            mapped = static_cast<char>(kPdfDocCodes[c - 0x80]);
        } else if (c == kSoftHyphen) {
            mapped = '-';
        } else {
            continue;
        }
        text.pGetBuffer()[i] = mapped;
        // Set as well for 0x9C and 0x9E, which the table maps to themselves.
        changed = 1;
    }
    return changed;
}

int Utf8ToWindows1252(String& text) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.GetText());
    const int length = text.GetLength();
    // Built aside, because bytes points into the buffer of text, which must stay as it is until
    // the loop ends.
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
