/*
 * Fills in policies at declaration time: the category and name go in first through Declare, then
 * the same value is stored as both default and current value. The list and font forms build on the
 * integer and text forms and add their own step, choices for a list and a validity check for a
 * font.
 */
#include "policies/PolicyDeclaration.h"

#include "policies/FontPolicy.h"
#include "policies/FontSpecification.h"
#include "policies/IntPolicy.h"
#include "policies/ListPolicy.h"
#include "policies/MemberPolicyData.h"
#include "policies/PolicyValue.h"
#include "policies/TextPolicy.h"

#include <vector>

namespace vpg {
namespace {

// Whether a font default is a valid specification. The defaults of the font
// tables, which every policy set declares whenever it is reset, are checked
// once; a table text is known by its address.
bool IsValidFontDefault(const char* text) {
    struct Checked {
        const char* text;
        bool valid;
    };
    // Built on the first call and kept for the life of the program, so the table fonts go through
    // the specification check a single time.
    static const std::vector<Checked> tableDefaults = [] {
        std::vector<Checked> checked;
        for (const FontPolicyDefaults* defaults : {&kRtfFontDefaults, &kOtherFontDefaults}) {
            for (const char* font : defaults->fonts) {
                checked.push_back({font, IsValidFontSpecification(font) != 0});
            }
        }
        return checked;
    }();
    for (const Checked& entry : tableDefaults) {
        // This compares pointers, not characters. An equal text at another address is not found
        // here and gets the full check below.
        if (entry.text == text) {
            return entry.valid;
        }
    }
    return IsValidFontSpecification(text) != 0;
}

} // namespace

void DefineIntPolicy(IntPolicy& policy, int category, int defaultValue, const char* name) {
    policy.Declare(category, name);
    policy.SetDefault(defaultValue);
    policy.SetValue(defaultValue);
}

void DefineTextPolicy(TextPolicy& policy, int category, const char* defaultText, const char* name) {
    policy.Declare(category, name);
    policy.SetDefaultText(defaultText);
    policy.SetText(defaultText);
}

void DefineListPolicy(ListPolicy& policy, int category, int defaultIndex, const char* name,
                      const char* choiceList) {
    // A list stores its index as a plain integer policy does; the choices are added afterwards.
    DefineIntPolicy(policy, category, defaultIndex, name);
    policy.SetDefaultChoices(choiceList);
    policy.SetChoices(choiceList);
}

void DefineFontPolicy(FontPolicy& policy, int category, const char* defaultText, const char* name) {
    // The choice is made before declaring, so default and current value agree.
    const char* kept = IsValidFontDefault(defaultText) ? defaultText : "";
    DefineTextPolicy(policy, category, kept, name);
}

void DefinePolicyRow(PolicyValue& policy, const PolicyRow& row) {
    policy.Define(0, row.kind, 0, row.category, row.defaultValue, row.name);
}

} // namespace vpg
