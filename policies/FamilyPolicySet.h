#pragma once

#include "policies/FamilyPolicyData.h"
#include "policies/PolicySection.h"

namespace vpg {

// The family sections of a policy set, in the order in which the set holds
// them (the order of ResetAll).
enum FamilySection {
    kControlSection,                   // [Control]
    kSkimmSection,                     // [Skimm]
    kSkimmTablesSection,               // [Skimm tables]
    kTagManipulationSection,           // [Tag Manipulation]
    kMailTidySection,                  // [Mail Tidy]
    kTextFormattingSection,            // [Text formatting]
    kTextHeadersFootersSection,        // [Text headers/footers]
    kTextHyperlinksSection,            // [Text hyperlinks]
    kTextTablesSection,                // [Text tables]
    kDataExtractionSection,            // [Data extraction]
    kRtfHelpFilesSection,              // [RTF Help files]
    kPdfHeadersFootersSection,         // [PDF headers and footers]
    kPdfTypesettingSection,            // [PDF typesetting]
    kTextConversionSection,            // [Text conversion]
    kConversionCharacteristicsSection, // [Conversion characteristics]
};

// The numbered ("family") policies of a policy set: fifteen sections built
// with every policy at its default.
class FamilyPolicySet {
public:
    FamilyPolicySet();
    FamilyPolicySet(const FamilyPolicySet&) = delete;
    FamilyPolicySet& operator=(const FamilyPolicySet&) = delete;

    PolicySection& Section(FamilySection section) { return sections_[section]; }
    const PolicySection& Section(FamilySection section) const { return sections_[section]; }

    // Every policy back to its default with both flags cleared.
    void ResetAll();

    // Sets "Conversion Mode" unless it is set and force is 0 (set as in
    // PolicySection::SetInt). With alsoSwitches, "Remove all tags" and
    // "Remove all HTML tags" follow the mode (off in mode 6, on otherwise)
    // and "Remove all non-HTML tags" is switched on; their set flags stay.
    void SetConversionMode(int mode, int force, int set, int alsoSwitches);

private:
    PolicySection sections_[kFamilySectionCount];
};

} // namespace vpg
