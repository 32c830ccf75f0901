/*
 * Lowers only A-Z, so texts that differ just in ASCII case give equal keys, whatever the locale.
 */
#include "foundation/CaseFoldedKey.h"

#include "foundation/Ascii.h"
#include "foundation/String.h"

namespace vpg {

std::string CaseFoldedKey(const String& text) {
    std::string key(text.GetText(), static_cast<std::size_t>(text.GetLength()));
    for (char& c : key) {
        c = AsciiToLower(c);
    }
    return key;
}

} // namespace vpg
