// The Headings page and its two dialogs: the heading kinds, the key
// phrases, and the numbering styles of the levels edited in the
// heading-levels and heading-details dialogs.

#include "tests/ui/desktop/sheets/AnalysisSheetFixture.h"
#include "texts/TextsUtf8.h"

namespace vpg {
namespace {

// Drives page 17 of the analysis sheet through a fake platform and compares what the sheet's OK
// leaves in the owner's user policies. The dialogs behind kAdvanced are modal, so a test queues a
// script for each dialog in platform.modalScripts before the click that opens it: first the levels
// dialog, then the details dialog opened from within it. An edit travels from details to levels to
// sheet, and each step needs its own OK. Starting values come from a loaded policy file or from
// AnalysisPassPolicies with AnalysisAvailable raised.
constexpr int kAdvanced = 1592;

TEST_F(AnalysisSheetTest, TheHeadingKindsAndKeyPhrasesStoreTheirPolicies) {
    const struct {
        int id;
        BoolPolicy FC::*policy;
    } cases[] = {
        {2015, &FC::expectNumberedHeadings},
        {2016, &FC::expectUnderlinedHeadings},
        {1017, &FC::expectCapitalisedHeadings},
        {1018, &FC::expectEmbeddedHeadings},
        {1512, &FC::checkIndentationForConsistency},
        {1732, &FC::useFirstLineAsHeading},
        {1765, &FC::centerFirstHeading},
    };
    Open(17);
    // One click flips each box, so the user's value must differ from the file policy's whatever
    // that value is.
    for (const auto& c : cases) {
        Page(17).Click(c.id);
    }
    // 10,008 characters, to show that neither the edit nor the policy cuts a long text.
    const std::string phrases = "Chapter " + std::string(10000, 'x');
    Page(17).Type(1594, phrases);
    Press(kOkButton);
    for (const auto& c : cases) {
        EXPECT_NE((owner.UserPolicies.*c.policy).GetValue(),
                  (owner.FilePolicies.*c.policy).GetValue())
            << c.id;
        EXPECT_TRUE((owner.UserPolicies.*c.policy).IsSet()) << c.id;
    }
    EXPECT_EQ(owner.UserPolicies.headingKeyPhrases.GetText().GetText(), phrases);
    EXPECT_FALSE(owner.UserPolicies.headingStylesSet); // the styles were not edited
    EXPECT_EQ(Passes(), "A--");
}

TEST_F(AnalysisSheetTest, AnEditedLevelReachesThePolicySetOnlyThroughBothOks) {
    LoadPolicyFile(kBusyPolicyFile); // 6 levels, level 1 "Chapter" N, level 2 (N.N)
    Open(17);
    // Queued first but finished last: the click on 1166 opens the details dialog, whose script
    // runs to its end before the next line here reads 2036.
    platform.modalScripts.push_back([](FakeView& levels) {
        EXPECT_EQ(levels.GetTemplateId(), 202);
        EXPECT_EQ(levels.GetText(2028), "6");
        EXPECT_EQ(levels.GetText(1035), "\"Chapter\" N at indent 0");
        EXPECT_EQ(levels.GetText(2036), "\"\" (N.N) at indent 2");
        EXPECT_EQ(levels.GetText(1037), "\"\" N.N.N at indent -1");
        levels.Click(1166); // "Edit level 2"
        // The row is rebuilt from the details just accepted: the prefix word is now Chapter, the
        // emptied brackets turn (N.N) into N.N, and indent 4 replaces 2.
        EXPECT_EQ(levels.GetText(2036), "\"Chapter\" N.N at indent 4");
        levels.Click(kOkButton);
    });
    platform.modalScripts.push_back([](FakeView& details) {
        EXPECT_EQ(details.GetTemplateId(), 159);
        // 1153 holds the indent, 1155 and 1158 the brackets and 1160 the N numbering, so the row
        // text "" (N.N) at indent 2 appears here split into its parts.
        EXPECT_EQ(details.GetText(1153), "2");
        EXPECT_EQ(details.GetText(1155), "(");
        EXPECT_EQ(details.GetText(1158), ")");
        EXPECT_TRUE(details.GetCheck(1160));
        EXPECT_EQ(details.GetText(1157), ""); // the separator is not shown
        details.Type(1154, "Chapter");
        details.Type(1155, "");
        details.Type(1158, "");
        details.Type(1153, "4");
        details.Click(kOkButton);
    });
    Page(17).Click(kAdvanced);
    // Expectations in a script that never ran would go unnoticed; the empty queue proves that both
    // dialogs opened.
    EXPECT_TRUE(platform.modalScripts.empty());
    EXPECT_FALSE(owner.UserPolicies.headingStylesSet); // not before the sheet's OK
    Press(kOkButton);
    const FC& user = owner.UserPolicies;
    // The levels are stored together: the count of 6 and level 1, which nobody edited, arrive
    // along with the edited level 2.
    EXPECT_EQ(user.headingStylesSet, 1);
    EXPECT_EQ(user.recognisedHeadingLevels, 6);
    const HeadingStyle& second = user.headingStyles[1];
    EXPECT_EQ(second.set, 1);
    EXPECT_STREQ(second.prefixWord.GetText(), "Chapter");
    EXPECT_EQ(second.numberingType, 1);
    EXPECT_EQ(second.indent, 4);
    EXPECT_STREQ(second.leadingBrackets.GetText(), "");
    EXPECT_STREQ(user.headingStyles[0].prefixWord.GetText(), "Chapter");
    EXPECT_TRUE(user.expectSecondWordHeadings.IsSet());
    EXPECT_EQ(Passes(), "A--");
}

TEST_F(AnalysisSheetTest, EachNumberingButtonGivesTheTypeItsLabelNames) {
    // Buttons 1160 to 1164 stand for types 1 to 5, so 1163 gives 1163 - 1159 = 4. Nothing resets
    // the owner between cases, so each choice must replace the type stored by the one before.
    const struct {
        int button;
        int type;
        const char* text;
    } cases[] = {
        {1160, 1, "\"\" N at indent -1"}, {1161, 2, "\"\" a at indent -1"},
        {1163, 4, "\"\" A at indent -1"}, {1162, 3, "\"\" i at indent -1"},
        {1164, 5, "\"\" I at indent -1"},
    };
    // One level is enough, as only the first row is edited; the button of a row beyond the count
    // is disabled.
    owner.AnalysisPassPolicies.recognisedHeadingLevels = 1;
    owner.AnalysisAvailable = true;
    for (const auto& c : cases) {
        Open(17);
        // Capturing c by reference holds because both scripts run inside the click on kAdvanced,
        // before the loop moves on.
        platform.modalScripts.push_back([&c](FakeView& levels) {
            levels.Click(1165);
            EXPECT_EQ(levels.GetText(1035), c.text);
            levels.Click(kOkButton);
        });
        platform.modalScripts.push_back([&c](FakeView& details) {
            details.Click(c.button);
            details.Click(kOkButton);
        });
        Page(17).Click(kAdvanced);
        Press(kOkButton);
        EXPECT_EQ(owner.UserPolicies.headingStyles[0].numberingType, c.type) << c.button;
    }
}

TEST_F(AnalysisSheetTest, TheLevelRowsFollowNumberedHeadingsAndTheCount) {
    owner.AnalysisPassPolicies.recognisedHeadingLevels = 2;
    owner.AnalysisAvailable = true;
    Open(17);
    platform.modalScripts.push_back([](FakeView& levels) {
        // Each pair is a control of a row and the button that edits that row. The contents rows
        // follow the same count as the heading rows: with 2, rows 1 and 2 are enabled and rows 3
        // and 4 are not.
        const int headingRows[][2] = {{1031, 1165}, {1032, 1166}, {1033, 1167}, {1034, 9001}};
        const int contentsRows[][2] = {{1042, 9002}, {1043, 9003}, {1044, 9004}, {1045, 9005}};
        for (int k = 0; k < 4; ++k) {
            for (const auto* rows : {headingRows, contentsRows}) {
                EXPECT_EQ(levels.IsControlEnabled(rows[k][0]), k < 2) << rows[k][0];
                EXPECT_EQ(levels.IsControlEnabled(rows[k][1]), k < 2) << rows[k][1];
            }
        }
        // The row texts only display a level, so they are disabled even for rows within the count;
        // a level changes through its details dialog.
        for (int edit : {1035, 2036, 1037, 1038, 1046, 1047, 1048, 1049}) {
            EXPECT_FALSE(levels.IsControlEnabled(edit)) << edit;
        }
        EXPECT_FALSE(levels.GetToolTip(2028).empty());
        levels.Click(2015); // "Numbered headings" off: everything but the box
        // Rows 1 and 2, enabled until now, and the count itself go too. The box 2015 has to stay
        // enabled, or the user could not turn the headings on again.
        for (int id : {2028, 1400, 1029, 1030, 1039, 1041, 1031, 1165, 1042, 9002}) {
            EXPECT_FALSE(levels.IsControlEnabled(id)) << id;
        }
        EXPECT_TRUE(levels.IsControlEnabled(2015));
        levels.Click(2015);
        // The rows follow the count while it is typed, without an OK: 4 enables the fourth row's
        // button, which was disabled at 2.
        levels.Type(2028, "4");
        EXPECT_TRUE(levels.IsControlEnabled(9001));
        levels.Click(kCancelButton);
    });
    Page(17).Click(kAdvanced);
    // Cancel leaves the page as it was.
    Press(kOkButton);
    // The script flipped 2015 twice and raised the count to 4 before its Cancel; the sheet's own
    // OK must find nothing of that to store.
    EXPECT_FALSE(owner.UserPolicies.headingStylesSet);
    EXPECT_FALSE(owner.UserPolicies.expectNumberedHeadings.IsSet());
}

TEST_F(AnalysisSheetTest, ALevelCountOutsideZeroToSixIsRefused) {
    Open(17);
    platform.modalScripts.push_back([this](FakeView& levels) {
        // A refused OK leaves the dialog open, which lets one script try three bad counts in turn
        // and still finish with a good one. The message boxes are cleared each time so that each
        // count is judged by its own message.
        for (const char* count : {"7", "-1", "x"}) {
            platform.messageBoxes.clear();
            levels.Type(2028, count);
            EXPECT_TRUE(platform.messageBoxes.empty()); // not while typing
            levels.Click(kOkButton);
            // ASSERT_EQ leaves only this script, not the test, but it keeps the next line from
            // indexing an empty list.
            ASSERT_EQ(platform.messageBoxes.size(), 1u) << count;
            // The form is checked before the range: x is no integer at all, while 7 and -1 are
            // integers outside 0 to 6.
            EXPECT_EQ(platform.messageBoxes[0].text,
                      count[0] == 'x' ? "Please enter an integer."
                                      : "Please enter an integer between 0 and 6.");
        }
        levels.Type(2028, "3");
        levels.Click(kOkButton);
    });
    Page(17).Click(kAdvanced);
    Press(kOkButton);
    EXPECT_EQ(owner.UserPolicies.recognisedHeadingLevels, 3);
    // Accepting a new count is enough to mark the styles as set, though no level was edited.
    EXPECT_EQ(owner.UserPolicies.headingStylesSet, 1);
    EXPECT_EQ(Passes(), "A--");
}

TEST_F(AnalysisSheetTest, AContentsLevelEditChangesItsTextButNoPolicy) {
    owner.AnalysisPassPolicies.recognisedHeadingLevels = 1;
    owner.AnalysisAvailable = true;
    Open(17);
    platform.modalScripts.push_back([](FakeView& levels) {
        levels.Click(9002);
        EXPECT_EQ(levels.GetText(1046), "\"\" a at indent -1");
        levels.Click(kOkButton);
    });
    platform.modalScripts.push_back([](FakeView& details) {
        details.Click(1161);
        details.Click(kOkButton);
    });
    Page(17).Click(kAdvanced);
    Press(kOkButton);
    // The row showed the chosen a, which would be type 2, but the policy keeps type 1. The choice
    // lives in the dialog's text and must not count as a user change.
    EXPECT_FALSE(owner.UserPolicies.headingStylesSet);
    EXPECT_EQ(owner.UserPolicies.contentsStyles[0].numberingType, 1);
    EXPECT_FALSE(owner.HasUserChanges);
}

TEST_F(AnalysisSheetTest, ARefillKeepsTheEditedLevelsAndASecondDialogDoesNotOpen) {
    owner.AnalysisPassPolicies.recognisedHeadingLevels = 9; // more than a set holds
    owner.AnalysisAvailable = true;
    Open(17);
    platform.modalScripts.push_back([this](FakeView& levels) {
        // The 9 levels found are shown as 6, the highest count the dialog accepts.
        EXPECT_EQ(levels.GetText(2028), "6");
        levels.Click(1165);
        Page(17).Click(kAdvanced); // the page is busy: nothing opens
        levels.Click(kOkButton);
    });
    platform.modalScripts.push_back([](FakeView& details) {
        details.Type(1154, "Part");
        details.Click(kOkButton);
    });
    // Compared after the click, this shows that the dialogs took their views with them and that
    // the busy click left none behind.
    const std::size_t views = platform.GetViews().size();
    Page(17).Click(kAdvanced);
    EXPECT_EQ(platform.GetViews().size(), views);

    // A conversion with other results: the user's level stays.
    owner.AnalysisPassPolicies.recognisedHeadingLevels = 2;
    owner.AnalysisPassPolicies.headingStyles[0].numberingType = 5;
    RefillAnalysisSheet(owner);
    platform.modalScripts.push_back([](FakeView& levels) {
        EXPECT_EQ(levels.GetText(2028), "2"); // the count was not edited
        EXPECT_EQ(levels.GetText(1035), "\"Part\" N at indent -1");
        levels.Click(kOkButton);
    });
    Page(17).Click(kAdvanced);
    EXPECT_TRUE(platform.modalScripts.empty());
}

} // namespace
} // namespace vpg
