#include "policies/PolicyDeclaration.h"

#include "policies/FontPolicy.h"
#include "policies/FontSpecification.h"
#include "policies/IntPolicy.h"
#include "policies/ListPolicy.h"
#include "policies/PolicyValue.h"
#include "policies/TextPolicy.h"

namespace vpg {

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
    DefineIntPolicy(policy, category, defaultIndex, name);
    policy.SetDefaultChoices(choiceList);
    policy.SetChoices(choiceList);
}

void DefineFontPolicy(FontPolicy& policy, int category, const char* defaultText, const char* name) {
    const char* kept = IsValidFontSpecification(defaultText) ? defaultText : "";
    DefineTextPolicy(policy, category, kept, name);
}

void DefinePolicyRow(PolicyValue& policy, const PolicyRow& row) {
    policy.Define(0, row.kind, 0, row.category, row.defaultValue, row.name);
}

} // namespace vpg
