/*
 * Builds the family sections from two static tables, then resets them or changes the conversion
 * mode across sections. The constructor sizes each section before adding its policies, matching
 * them by section number. Access by FamilySection uses the array position instead, so the enum and
 * the section table must keep the same order.
 */
#include "policies/FamilyPolicySet.h"

namespace vpg {
namespace {

constexpr int kConversionModeId = 5;
constexpr int kHeadingTextMode = 6;
constexpr int kRemoveAllTagsId = 10;
constexpr int kRemoveAllHtmlTagsId = 11;
constexpr int kRemoveNonHtmlTagsId = 32;

} // namespace

FamilyPolicySet::FamilyPolicySet() {
    for (int i = 0; i < kFamilySectionCount; ++i) {
        sections_[i].SetSectionNumber(kFamilySections[i].number);
        sections_[i].SetHeader(kFamilySections[i].header);
        int count = 0;
        for (const FamilyPolicyData& data : kFamilyPolicies) {
            count += data.sectionNumber == kFamilySections[i].number;
        }
        sections_[i].Reserve(count);
    }
    for (const FamilyPolicyData& data : kFamilyPolicies) {
        for (PolicySection& section : sections_) {
            if (section.GetSectionNumber() == data.sectionNumber) {
                PolicyArgument defaultValue{data.defaultNumber, data.defaultText};
                section.AddPolicy(data.id, data.kind, data.sectionNumber, data.category,
                                  defaultValue, data.name);
            }
        }
    }
}

void FamilyPolicySet::ResetAll() {
    for (PolicySection& section : sections_) {
        for (int i = 0; i < section.GetCount(); ++i) {
            section.GetPolicyAt(i).Reset();
        }
    }
}

void FamilyPolicySet::SetConversionMode(int mode, int force, int set, int alsoSwitches) {
    PolicySection& control = Section(kControlSection);
    // A mode that is already set blocks the whole call, so without force the tag switches stay
    // untouched too.
    if (!force && control.IsSet(kConversionModeId)) {
        return;
    }
    control.SetInt(kConversionModeId, mode, set);
    if (!alsoSwitches) {
        return;
    }
    // The mode is read back from the section after SetInt, so the switches follow what is stored
    // there, not the argument.
    int removeTags = control.GetInt(kConversionModeId) != kHeadingTextMode;
    PolicySection& skimm = Section(kSkimmSection);
    skimm.SetBool(kRemoveAllTagsId, removeTags, 0);
    skimm.SetBool(kRemoveAllHtmlTagsId, removeTags, 0);
    skimm.SetBool(kRemoveNonHtmlTagsId, 1, 0);
}

} // namespace vpg
