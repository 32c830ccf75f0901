#include "engine/directives/TextCommandList.h"
#include "engine/lines/LinkDictionary.h"
#include "engine/tables/TabPolicy.h"
#include "policies/FC.h"
#include "policies/PolicyLine.h"

#include "FCTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg {
namespace {

using testing::Snapshot;

// Gives a policy a value as a policy file, a directive or the user does:
// the value and the set flag.
void SetInt(IntPolicy& policy, int value) {
    policy.SetValue(value);
    policy.SetSetFlag(1);
}

void SetText(TextPolicy& policy, const char* text) {
    policy.SetText(text);
    policy.SetSetFlag(1);
}

// The calculation after the analysis pass writes only where nothing is set.
void Calculate(IntPolicy& policy, int value) {
    if (!policy.IsSet()) {
        policy.SetValue(value);
    }
}

// One policy through the stages of a pass set; -1 where a stage gives it no
// value.
struct PrecedenceCase {
    IntPolicy FC::*policy;
    int option;
    int calculated;
    int file;
    int directive;
    int user;
    int expected;
};

TEST(FCCopyingTest, LaterSettingsWinOnlyWhereTheyAreSet) {
    const PrecedenceCase cases[] = {
        // defaults < console options < calculated < policy file < directives < user
        {&FC::pageWidth, 60, 65, 70, 90, 100, 100},
        {&FC::tabSize, 3, -1, 6, -1, -1, 6},
        {&FC::minChapterSize, 12, 20, -1, -1, -1, 12},
        {&FC::shortLineLength, -1, 40, -1, -1, -1, 40},
        {&FC::newParagraphOffset, -1, 3, 5, -1, -1, 5},
        {&FC::firstSectionNumber, -1, -1, -1, 7, -1, 7},
        {&FC::minimumRulerLength, -1, -1, 9, -1, 11, 11},
        {&FC::maxLengthOfCandidateTableLines, -1, -1, -1, -1, -1, 256},
        {&FC::errorReportingLevel, 2, -1, -1, 8, -1, 8},
    };
    FC options, file, directives, user, pass;
    for (const PrecedenceCase& c : cases) {
        if (c.option >= 0)
            SetInt(options.*c.policy, c.option);
        if (c.file >= 0)
            SetInt(file.*c.policy, c.file);
        if (c.directive >= 0)
            SetInt(directives.*c.policy, c.directive);
        if (c.user >= 0)
            SetInt(user.*c.policy, c.user);
    }
    pass.ResetPolicies(0);
    pass.CopyPolicies(options, 1);
    for (const PrecedenceCase& c : cases) {
        if (c.calculated >= 0)
            Calculate(pass.*c.policy, c.calculated);
    }
    pass.CopyPolicies(file, 1);
    pass.CopyPolicies(directives, 1);
    pass.CopyPolicies(user, 1);
    for (const PrecedenceCase& c : cases) {
        EXPECT_EQ(c.expected, (pass.*c.policy).GetValue()) << (pass.*c.policy).GetName();
    }
}

TEST(FCCopyingTest, TextsAndGroupsFollowTheSamePrecedence) {
    FC file, user, pass;
    SetText(file.headingKeyPhrases, "Chapter");
    SetText(file.outputDirectory, "out");
    SetText(user.outputDirectory, "mine");
    file.indentPositionsValid = 1;
    file.indentPositionCount = 2;
    file.indentPositions[1] = 8;
    file.indentPositionsSet = 1;
    user.includedSections.Add("Body");
    user.includedSectionsSet = 1;
    pass.CopyPolicies(file, 1);
    pass.CopyPolicies(user, 1);
    EXPECT_STREQ("Chapter", pass.headingKeyPhrases.GetText().GetText());
    EXPECT_STREQ("mine", pass.outputDirectory.GetText().GetText());
    EXPECT_EQ(2, pass.indentPositionCount);
    EXPECT_EQ(8, pass.indentPositions[1]);
    ASSERT_EQ(1, pass.includedSections.GetCount());
    EXPECT_EQ(1, pass.includedSectionsSet);
}

TEST(FCCopyingTest, TheRuleSetTravelsWithItsGroupFlag) {
    FC file, pass, assigned;
    file.ruleSet = kZuzRuleSet;
    pass.CopyPolicies(file, 1);
    EXPECT_EQ(kNoRuleSet, pass.ruleSet);
    file.ruleSetSet = 1;
    pass.CopyPolicies(file, 1);
    EXPECT_EQ(kZuzRuleSet, pass.ruleSet);
    EXPECT_EQ(1, pass.ruleSetSet);
    assigned.AssignPolicies(pass);
    EXPECT_EQ(kZuzRuleSet, assigned.ruleSet);
    EXPECT_EQ(0, assigned.ruleSetSet);
}

TEST(FCCopyingTest, WithoutMarkSetTheValuesDoNotTravelFurther) {
    FC source, middle, last;
    SetInt(source.pageWidth, 120);
    source.hangingPositionCount = 1;
    source.hangingPositions[0] = 4;
    source.hangingPositionsSet = 1;
    middle.CopyPolicies(source, 0);
    EXPECT_EQ(120, middle.pageWidth.GetValue());
    EXPECT_EQ(0, middle.pageWidth.IsSet());
    EXPECT_EQ(1, middle.hangingPositionCount);
    EXPECT_EQ(0, middle.hangingPositionsSet);
    last.CopyPolicies(middle, 1);
    EXPECT_EQ(80, last.pageWidth.GetValue());
    EXPECT_EQ(0, last.hangingPositionCount);
}

TEST(FCCopyingTest, CopyFromAFreshSetChangesNothing) {
    FC fresh, dest;
    SetInt(dest.pageWidth, 72);
    dest.tabSize.SetValue(3);
    SetText(dest.documentKeywords, "text");
    dest.ApplyRuleSetDefaults(0, 0);
    const std::vector<std::string> before = Snapshot(dest);
    dest.CopyPolicies(fresh, 1);
    EXPECT_EQ(before, Snapshot(dest));
}

TEST(FCCopyingTest, ConversionModeIsTakenUnlessAlreadySet) {
    FC source, free, fixed;
    source.familyPolicies.Section(kControlSection).SetInt(5, 6, 0);
    fixed.familyPolicies.Section(kControlSection).SetInt(5, 2, 1);
    free.CopyPolicies(source, 1);
    fixed.CopyPolicies(source, 1);
    EXPECT_EQ(6, free.familyPolicies.Section(kControlSection).GetInt(5));
    EXPECT_EQ(2, fixed.familyPolicies.Section(kControlSection).GetInt(5));
}

TEST(FCCopyingTest, IndentPositionsNeedTheGroupFlagAndACount) {
    struct Case {
        int groupSet;
        int count;
        int taken;
    } cases[] = {{1, 2, 1}, {0, 2, 0}, {1, 0, 0}};
    for (const Case& c : cases) {
        FC source, dest;
        source.indentPositionsSet = c.groupSet;
        source.indentPositionCount = c.count;
        source.indentPositions[1] = 12;
        dest.CopyPolicies(source, 1);
        EXPECT_EQ(c.taken ? 12 : -1, dest.indentPositions[1]);
        EXPECT_EQ(c.taken, dest.indentPositionsSet);
    }
}

TEST(FCCopyingTest, ASetTextCommandFileReplacesTheCommands) {
    FC source, dest;
    TextCommand command;
    command.CommandText.Assign("ignore_line starting_with string \"x\"");
    dest.textCommands.Append(command);
    dest.textCommands.Append(command);
    source.textCommands.Append(command);
    dest.CopyPolicies(source, 1);
    EXPECT_EQ(2, dest.textCommands.GetCount());
    SetText(source.textCommandFile, "commands.txt");
    dest.CopyPolicies(source, 1);
    EXPECT_EQ(1, dest.textCommands.GetCount());
    EXPECT_EQ(0, dest.textCommandsSet);
}

TEST(FCCopyingTest, BulletCharactersFollowTheCopiedPolicyAndTheGroup) {
    FC source, dest;
    SetText(source.bulletPointCharacters, "*+");
    dest.CopyPolicies(source, 1);
    EXPECT_EQ(2, dest.bulletCharCount);
    EXPECT_EQ('+', dest.bulletChars[1]);
    source.bulletCharCount = 1;
    source.bulletChars[0] = '#';
    source.bulletCharsSet = 1;
    dest.CopyPolicies(source, 1);
    EXPECT_EQ(1, dest.bulletCharCount);
    EXPECT_EQ('#', dest.bulletChars[0]);
}

TEST(FCCopyingTest, HeadingStylesAreMergedWhenTheirGroupIsSet) {
    FC source, dest;
    source.headingStyles[0].Parse(0, String("\"Chapter\" N at indent 0"));
    source.recognisedHeadingLevels = 1;
    dest.CopyPolicies(source, 1);
    EXPECT_EQ(0, dest.headingStyles[0].set);
    source.headingStylesSet = 1;
    dest.CopyPolicies(source, 1);
    EXPECT_EQ(1, dest.headingStyles[0].set);
    EXPECT_STREQ("Chapter", dest.headingStyles[0].prefixWord.GetText());
    EXPECT_EQ(1, dest.recognisedHeadingLevels);
    EXPECT_EQ(1, dest.headingStylesSet);
}

TEST(FCCopyingTest, TheDefaultTableGroupTakesItsSetPolicies) {
    FC source, dest;
    SetInt(source.pGetDefaultTabPolicy()->defaultTableBorderSize, 2);
    source.pGetDefaultTabPolicy()->tableExtendingFactor.SetValue(9);
    dest.CopyPolicies(source, 1);
    EXPECT_EQ(2, dest.pGetDefaultTabPolicy()->defaultTableBorderSize.GetValue());
    EXPECT_EQ(1, dest.pGetDefaultTabPolicy()->defaultTableBorderSize.IsSet());
    EXPECT_EQ(5, dest.GetTableExtendingFactor());
}

TEST(FCCopyingTest, TheLinkDictionaryTravelsWhenItWasLoaded) {
    FC source, dest;
    source.pGetLinkDictionary()->Add(source, String("Velupage"), String("our program"),
                                     String("http://example.org/"), String(""), -1, -1);
    dest.CopyPolicies(source, 1);
    EXPECT_EQ(0, dest.GetLinkDefinitionCount());
    source.linkDictionaryLoaded = 1;
    dest.CopyPolicies(source, 1);
    EXPECT_EQ(1, dest.GetLinkDefinitionCount());
    EXPECT_EQ(1, dest.linkDictionaryLoaded);
}

TEST(FCCopyingTest, AssignCopiesEverythingButTheGroupFlags) {
    FC source, dest;
    SetInt(source.pageWidth, 66);
    source.tabSize.SetValue(5);
    SetText(source.characterEncoding, "UTF-8");
    source.indentPositionCount = 3;
    source.indentPositions[2] = 16;
    source.indentPositionsSet = 1;
    source.usenetGroupsSet = 1;
    source.recognisedUsenetGroups.Add("comp");
    source.pGetDefaultTabPolicy()->tableExtendingFactor.SetValue(7);
    dest.AssignPolicies(source);
    EXPECT_EQ(66, dest.pageWidth.GetValue());
    EXPECT_EQ(1, dest.pageWidth.IsSet());
    EXPECT_EQ(5, dest.tabSize.GetValue());
    EXPECT_EQ(0, dest.tabSize.IsSet());
    EXPECT_STREQ("UTF-8", dest.characterEncoding.GetText().GetText());
    EXPECT_EQ(16, dest.indentPositions[2]);
    EXPECT_EQ(1, dest.recognisedUsenetGroups.GetCount());
    EXPECT_EQ(7, dest.GetTableExtendingFactor());
    EXPECT_EQ(0, dest.indentPositionsSet);
    EXPECT_EQ(0, dest.usenetGroupsSet);
    FC next;
    next.CopyPolicies(dest, 1);
    EXPECT_EQ(-1, next.indentPositions[2]);
    EXPECT_EQ(0, next.recognisedUsenetGroups.GetCount());
}

} // namespace
} // namespace vpg
