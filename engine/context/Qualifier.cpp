/*
 * Builds the qualifier records from the table rows on first use and hands out references to them.
 */
#include "engine/context/Qualifier.h"

#include <vector>

namespace vpg {
namespace {

std::vector<Qualifier> BuildQualifiers() {
    std::vector<Qualifier> qualifiers;
    qualifiers.reserve(kQualifierCount);
    for (const QualifierRow& row : kQualifierRows) {
        qualifiers.emplace_back(row.name, row.minimum);
    }
    return qualifiers;
}

} // namespace

// The extra 1 counts the prefix: a minimum of 3 keeps four characters.
Qualifier::Qualifier(const char* name, int minimum) : abbreviationLength(minimum + 1) {
    fullText.AppendChar(kQualifierPrefix);
    fullText.Append(name);
    abbreviation.AssignSubstring(fullText.GetText(), 0, abbreviationLength);
}

Qualifier& GetQualifier(QualifierId id) {
    static std::vector<Qualifier> qualifiers = BuildQualifiers();
    // The id is the index, so the table rows must stand in the order of QualifierId.
    return qualifiers[id];
}

} // namespace vpg
