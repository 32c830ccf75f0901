/*
 * Converts text to UTF-8 either byte by byte through a code page table or by keeping what is
 * already well-formed UTF-8 and replacing the rest. TableOf decides between the two: a null table
 * means UTF-8, and RepairUtf8 then falls back to the replacement character.
 */
#include "texts/CodePage.h"

#include "foundation/Utf8.h"
#include "texts/CodePageData.h"

#include <cstdint>

namespace vpg {
namespace {

constexpr unsigned kReplacementCharacter = 0xFFFD;

void AppendCodePoint(std::string& out, unsigned codePoint) {
    char bytes[4];
    // The buffer has no terminating zero, so the length EncodeUtf8 returns bounds the append.
    out.append(bytes, static_cast<std::size_t>(EncodeUtf8(codePoint, bytes)));
}

using CodePageTable = std::uint16_t[256];

const CodePageTable* TableOf(CodePage codePage) {
    switch (codePage) {
    case CodePage::Windows1252:
        return &kWindows1252Characters;
    case CodePage::Windows1251:
        return &kWindows1251Characters;
    case CodePage::Utf8:
        break;
    }
    return nullptr;
}

std::string EightBitToUtf8(std::string_view bytes, const CodePageTable& characters) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        // char may be signed: without the cast the byte 0xE9 would index the table at -23.
        AppendCodePoint(out, characters[static_cast<unsigned char>(c)]);
    }
    return out;
}

// Keeps the well-formed UTF-8 sequences; any other byte goes through the
// table, or becomes U+FFFD without one.
std::string RepairUtf8(std::string_view bytes, const CodePageTable* others) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    std::string out;
    out.reserve(bytes.size());
    for (int i = 0; i < length;) {
        if (p[i] < 0x80) {
            out.push_back(static_cast<char>(p[i++]));
            continue;
        }
        int codePoint = 0;
        const int sequence = DecodeUtf8(p + i, length - i, codePoint);
        if (sequence == 0) {
            AppendCodePoint(out, others != nullptr ? (*others)[p[i]] : kReplacementCharacter);
            // Steps over one byte only, so the next byte gets its own chance to start a sequence:
            // 0xE9 followed by "a" gives one replaced character and a kept "a".
            ++i;
            continue;
        }
        out.append(bytes.substr(static_cast<std::size_t>(i), static_cast<std::size_t>(sequence)));
        i += sequence;
    }
    return out;
}

} // namespace

std::string ToUtf8(std::string_view bytes, CodePage codePage) {
    const CodePageTable* table = TableOf(codePage);
    return table != nullptr ? EightBitToUtf8(bytes, *table) : RepairUtf8(bytes, nullptr);
}

std::string MixedTextToUtf8(std::string_view bytes, CodePage eightBitCodePage) {
    return RepairUtf8(bytes, TableOf(eightBitCodePage));
}

} // namespace vpg
