/*
 * Walks a line through policy objects until one sets its matched flag, which ends both loops.
 */
#include "engine/tables/TablePolicyReading.h"

#include "policies/PolicyLine.h"
#include "policies/PolicyValue.h"

namespace vpg {

void OfferTablePolicyLine(PolicyLine& line, PolicyValue* const policies[], const int readOrder[],
                          int readCount, const TablePolicySynonym synonyms[], int synonymCount) {
    for (int i = 0; i < readCount && !line.matched; ++i) {
        policies[readOrder[i] - 1]->ReadPolicyLine(line);
    }
    for (int i = 0; i < synonymCount && !line.matched; ++i) {
        line.alternativeName.Assign(synonyms[i].name);
        policies[synonyms[i].row - 1]->ReadPolicyLine(line);
        // Cleared after every attempt, matched or not, so that the name does not stay on the line.
        line.alternativeName.Clear();
    }
}

} // namespace vpg
