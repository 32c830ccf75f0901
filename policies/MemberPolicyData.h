#pragma once

#include "policies/PolicyDeclaration.h"

namespace vpg {

// The member policies of a policy set in declaration order: row n is entry
// n - 1. A text-like row without a default text ("Document Title", the five
// fonts) and the list without choices ("Language (for proofing)") have
// defaults that are computed when they are declared.
extern const PolicyRow kMemberPolicyRows[];
extern const int kMemberPolicyRowCount;

// The five font policies' defaults ("Default font", "Heading font", the
// contents font, "Table font", "Fixed font") and the name of the contents
// font, for RTF-like output and for every other output.
struct FontPolicyDefaults {
    const char* contentsFontName;
    const char* fonts[5];
};
extern const FontPolicyDefaults kRtfFontDefaults;
extern const FontPolicyDefaults kOtherFontDefaults;

// The names of "Language (for proofing)", in choice order.
extern const char* const kLanguageNames[];
extern const int kLanguageNameCount;

} // namespace vpg
