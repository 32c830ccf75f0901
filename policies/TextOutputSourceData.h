#pragma once

#include "policies/FamilyPolicySet.h"
#include "policies/TextOutputOptions.h"

#include <span>

namespace vpg {

// The family policy that a field of the text output options is loaded from.
template <class Field> struct TextOutputSource {
    FamilySection section;
    int id;
    Field TextOutputFields::*field;
};

// Integer fields, read with PolicySection::GetInt.
extern const std::span<const TextOutputSource<int>> kIntOutputSources;
// Yes/no fields, read with PolicySection::GetBool.
extern const std::span<const TextOutputSource<int>> kBoolOutputSources;
// Text fields, read with PolicySection::GetText.
extern const std::span<const TextOutputSource<String>> kTextOutputSources;

} // namespace vpg
