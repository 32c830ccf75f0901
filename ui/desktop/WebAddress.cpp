/*
 * Filters addresses before they reach a browser. OpenWebPage tests the address first and only then
 * asks the owner for a browser command, so a refused address causes no look-up, message or
 * settings page.
 */
#include "ui/desktop/WebAddress.h"

#include "foundation/Ascii.h"
#include "ui/desktop/BaseDialog.h"

#include <algorithm>

namespace vpg {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return AsciiToLower(a) == AsciiToLower(b); });
}

bool HasBlankOrControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would
        // count as blanks.
        return byte <= ' ' || byte == 0x7f;
    });
}

} // namespace

bool IsOpenableAddress(std::string_view address) {
    if (HasBlankOrControl(address)) {
        return false;
    }
    for (const std::string_view scheme : {"http://", "https://", "mailto:"}) {
        if (StartsWithNoCase(address, scheme)) {
            return address.size() > scheme.size();
        }
    }
    return false;
}

bool IsMailbox(std::string_view text) {
    const std::size_t at = text.find('@');
    // The '@' may be neither first nor last: in "a@b" it is at 1 and 2 < 3 holds, while "a@" fails
    // with 2 < 2.
    return !HasBlankOrControl(text) && at != std::string_view::npos && at > 0 &&
           at + 1 < text.size() && text.find('@', at + 1) == std::string_view::npos &&
           text.find_first_of("?&#%") == std::string_view::npos;
}

void OpenWebPage(BaseDialog& owner, std::string_view address) {
    String command;
    if (IsOpenableAddress(address) && owner.FindBrowserCommand(command)) {
        owner.ShowUrl(String(std::string(address).c_str()), command);
    }
}

} // namespace vpg
