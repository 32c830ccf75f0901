#pragma once

#include <string_view>

namespace vpg {

class BaseDialog;

// Whether an address from the text tables, a language file or the product's
// constants may be opened: an "http:", "https:" or "mailto:" address (the
// scheme in any case) with something after the scheme and no blank or
// control character anywhere.
bool IsOpenableAddress(std::string_view address);

// Whether a text is a plain mail address (one "@" between a non-empty name
// and domain, no blank, control character, '?', '&', '#' or '%'), so that a
// "mailto:" address with a subject can be built from it.
bool IsMailbox(std::string_view text);

// Shows a web page in the browser the owner finds, when the address is one
// that may be opened; nothing otherwise.
void OpenWebPage(BaseDialog& owner, std::string_view address);

} // namespace vpg
