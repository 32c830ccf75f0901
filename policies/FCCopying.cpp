/*
 * Copies policies from one FC to another in two ways. CopyPolicies merges: for the member policies
 * it takes over only what the source has set, and markSet tells whether the destination marks it
 * as set too. AssignPolicies resets the destination and then takes the source's values whether set
 * or not. Values that are not single policies, such as positions, character lists and heading
 * styles, go as groups with a flag of their own. Both ways end in ApplyRuleSetDefaults, because
 * the derived values depend on what was copied.
 */
#include "engine/lines/LinkDictionary.h"
#include "engine/tables/TabPolicy.h"
#include "policies/FC.h"

namespace vpg {
namespace {

// "Conversion Mode" of the [Control] section.
constexpr int kConversionModeId = 5;

template <class T, int N> void CopyArray(T (&dest)[N], const T (&source)[N]) {
    for (int i = 0; i < N; ++i) {
        dest[i] = source[i];
    }
}

// The group rule: with markSet the destination remembers that it carries
// the group's values.
void MarkGroup(int& groupSet, int markSet) {
    if (markSet) {
        groupSet = 1;
    }
}

} // namespace

void FC::CopyPolicies(const FC& source, int markSet) {
    if (source.ruleSetSet) {
        ruleSet = source.ruleSet;
        MarkGroup(ruleSetSet, markSet);
    }
    CopyFamilyPoliciesIfSet(source, markSet);
    // Rows count from 1 up to and including kMemberPolicyCount.
    for (int row = 1; row <= kMemberPolicyCount; ++row) {
        PolicyValue& policy = GetMemberPolicy(row);
        const PolicyValue& sourcePolicy = source.GetMemberPolicy(row);
        // Only a set policy is copied, and most are not set.
        if (sourcePolicy.IsSet() && IsMemberPolicyDeclared(policy)) {
            policy.CopyIfSet(markSet, sourcePolicy);
        }
        // Called for a row even when its policy was not copied, since a group's own flag decides
        // whether it goes along.
        CopyGroupsAfter(policy, source, markSet);
    }
    if (source.useDosFilenames.IsSet()) {
        outputExtension = source.outputExtension;
    }
    if (source.defaultTabPolicy_) {
        // The destination must have its own tab policy whenever the source has one; the same holds
        // for the link dictionary below.
        defaultTabPolicy_->CopyIfSet(markSet, *source.defaultTabPolicy_);
    }
    if (source.linkDictionaryLoaded) {
        MarkGroup(linkDictionaryLoaded, markSet);
        if (source.linkDictionary_) {
            linkDictionary_->Clear();
            linkDictionary_->CopyFrom(*this, *source.linkDictionary_);
        }
    }
    // The loader is handed these policies, so it runs after the copy; the defaults come last to
    // see the final values and set flags.
    LoadContextStylesFile();
    ApplyRuleSetDefaults(0, 0);
}

void FC::CopyFamilyPoliciesIfSet(const FC& source, int markSet) {
    PolicySection& control = familyPolicies.Section(kControlSection);
    // Here the destination wins: a mode it has set is kept, and otherwise it takes the source's
    // mode even if the source never set it. The loop below starts after this section, so no other
    // control policy is copied.
    if (!control.IsSet(kConversionModeId)) {
        const int mode = source.familyPolicies.Section(kControlSection).GetInt(kConversionModeId);
        familyPolicies.SetConversionMode(mode, 0, markSet, 1);
    }
    for (int section = kControlSection + 1; section < kFamilySectionCount; ++section) {
        const auto id = static_cast<FamilySection>(section);
        familyPolicies.Section(id).CopyIfSet(markSet, source.familyPolicies.Section(id));
    }
}

void FC::CopyGroupsAfter(const PolicyValue& copied, const FC& source, int markSet) {
    // Comparing addresses ties each group to the turn of one member policy in the loop of
    // CopyPolicies.
    if (&copied == &minimumRulerLength) {
        // An empty list of indent positions is not taken even when flagged, unlike the hanging
        // positions.
        if (source.indentPositionsSet && source.indentPositionCount > 0) {
            CopyIndentPositions(source);
            MarkGroup(indentPositionsSet, markSet);
        }
        if (source.hangingPositionsSet) {
            CopyHangingPositions(source);
            MarkGroup(hangingPositionsSet, markSet);
        }
    } else if (&copied == &searchForDefinitions) {
        if (source.definitionCharsSet) {
            CopyDefinitionChars(source);
            MarkGroup(definitionCharsSet, markSet);
        }
    } else if (&copied == &bulletPointCharacters) {
        // The characters come first from the policy text, which may just have been copied; a
        // character group set in the source then replaces them. With the text "*+" the count is 2
        // until a source group of one character makes it 1.
        UpdateBulletChars();
        if (source.bulletCharsSet) {
            CopyBulletChars(source);
            MarkGroup(bulletCharsSet, markSet);
        }
    } else if (&copied == &firstSectionNumber) {
        if (source.headingStylesSet) {
            MergeHeadingStyles(source);
            MarkGroup(headingStylesSet, markSet);
        }
    } else if (&copied == &maxLengthOfHeadingLinks) {
        if (source.usenetGroupsSet) {
            recognisedUsenetGroups.AddAll(source.recognisedUsenetGroups);
            MarkGroup(usenetGroupsSet, markSet);
        }
    } else if (&copied == &usePreprocessor) {
        if (source.includedSectionsSet) {
            includedSections.AddAll(source.includedSections);
            MarkGroup(includedSectionsSet, markSet);
        }
    } else if (&copied == &textCommandFile) {
        // A source that only names a command file passes its commands on as well, but then the
        // destination's group flag stays as it was.
        if (source.textCommandsSet || source.textCommandFile.IsSet()) {
            textCommands.Clear();
            textCommands.AppendCopies(source.textCommands);
            if (source.textCommandsSet) {
                MarkGroup(textCommandsSet, markSet);
            }
        }
    }
}

void FC::AssignPolicies(const FC& source) {
    ResetPolicies(0);
    ruleSet = source.ruleSet;
    indentBlockStart = source.indentBlockStart;
    indentBlockEnd = source.indentBlockEnd;
    const int mode = source.familyPolicies.Section(kControlSection).GetInt(kConversionModeId);
    familyPolicies.SetConversionMode(mode, 0, 0, 1);
    for (int section = kControlSection + 1; section < kFamilySectionCount; ++section) {
        const auto id = static_cast<FamilySection>(section);
        familyPolicies.Section(id).CopyValues(source.familyPolicies.Section(id));
    }
    for (int row = 1; row <= kMemberPolicyCount; ++row) {
        PolicyValue& policy = GetMemberPolicy(row);
        if (IsMemberPolicyDeclared(policy)) {
            // There is no set test here, unlike in CopyPolicies: default values go across too.
            policy.CopyValue(source.GetMemberPolicy(row));
        }
    }
    AssignGroups(source);
    if (source.defaultTabPolicy_) {
        defaultTabPolicy_->CopyValues(*source.defaultTabPolicy_);
    }
    if (source.linkDictionary_) {
        linkDictionary_->Clear();
        linkDictionary_->CopyFrom(*this, *source.linkDictionary_);
    }
    ApplyRuleSetDefaults(0, 0);
}

void FC::AssignGroups(const FC& source) {
    CopyIndentPositions(source);
    CopyHangingPositions(source);
    CopyDefinitionChars(source);
    CopyBulletChars(source);
    // Needs the bullet characters and the member policies already copied.
    RecomputeBulletsExpected();
    recognisedHeadingLevels = source.recognisedHeadingLevels;
    for (int level = 0; level < kHeadingLevels; ++level) {
        headingStyles[level].CopyFrom(source.headingStyles[level]);
        contentsStyles[level].CopyFrom(source.contentsStyles[level]);
    }
    textCommands.Clear();
    textCommands.AppendCopies(source.textCommands);
    recognisedUsenetGroups.Assign(source.recognisedUsenetGroups);
    includedSections.Assign(source.includedSections);
}

void FC::CopyIndentPositions(const FC& source) {
    indentPositionsValid = source.indentPositionsValid;
    indentPositionCount = source.indentPositionCount;
    CopyArray(indentPositions, source.indentPositions);
}

void FC::CopyHangingPositions(const FC& source) {
    hangingPositionCount = source.hangingPositionCount;
    CopyArray(hangingPositions, source.hangingPositions);
}

void FC::CopyDefinitionChars(const FC& source) {
    hyphenIsDefinitionChar = source.hyphenIsDefinitionChar;
    hyphenDefinitionIsStrong = source.hyphenDefinitionIsStrong;
    colonIsDefinitionChar = source.colonIsDefinitionChar;
    colonDefinitionIsStrong = source.colonDefinitionIsStrong;
}

void FC::CopyBulletChars(const FC& source) {
    bulletCharCount = source.bulletCharCount;
    CopyArray(bulletChars, source.bulletChars);
}

void FC::MergeHeadingStyles(const FC& source) {
    // recognisedHeadingLevels is replaced outright, while the styles of each level are merged;
    // AssignGroups copies them instead.
    recognisedHeadingLevels = source.recognisedHeadingLevels;
    for (int level = 0; level < kHeadingLevels; ++level) {
        headingStyles[level].MergeFrom(source.headingStyles[level]);
        contentsStyles[level].MergeFrom(source.contentsStyles[level]);
    }
}

// One source of bullets is enough: with every policy here off and no policy text, two entries in
// bulletChars still give 1. It has to run again whenever one of these inputs changes.
void FC::RecomputeBulletsExpected() {
    bulletsExpected = expectNumberedBullets.GetValue() || expectAlphabeticBullets.GetValue() ||
                              expectRomanNumeralBullets.GetValue() ||
                              recogniseOAsABullet.GetValue() || recogniseAsABullet.GetValue() ||
                              bulletPointCharacters.GetText().GetLength() > 0 || bulletCharCount > 0
                          ? 1
                          : 0;
}

} // namespace vpg
