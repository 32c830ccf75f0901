/*
 * Carries the heading policies between a policy set and the page's controls. LoadPolicies fills
 * the members bound to the controls, OnControl marks what the user changes, and StorePolicies
 * writes just the marked values to the target. The marks also protect edits from a later load,
 * which skips marked values. Count and styles have no control on this page: RunHeadingLevels hands
 * levels_ to the levels dialog and turns the changed flags it brings back into marks.
 */
#include "ui/desktop/sheets/HeadingPage.h"

#include "policies/FC.h"
#include "ui/desktop/BaseDialog.h"
#include "ui/desktop/sheets/BaseSheet.h"
#include "ui/desktop/sheets/HeadingLevelsDialog.h"

#include <algorithm>

namespace vpg {

namespace {

enum : int {
    kTypesGroup = 1409,
    kNumbered = 2015,
    kUnderlined = 2016,
    kCapitalised = 1017,
    kEmbedded = 1018,
    kPhrasesLabel = 1593,
    kPhrases = 1594,
    kFirstLine = 1732,
    kCentreFirst = 1765,
    kIndentCheck = 1512,
    kAdvanced = 1592,
};

// Changed marks of values without a control of their own.
enum : int { kStylesEdited = -1, kLevelCountChanged = -2 };

// Ties a check box to its policy by member pointer, so the same row serves to read from one policy
// set and write to another.
struct CheckPolicy {
    int controlId;
    BoolPolicy FC::*policy;
};

// The check boxes besides "Numbered headings", in store order around the
// key phrases: these five before them, the last two after.
constexpr CheckPolicy kLeadingChecks[] = {
    {kUnderlined, &FC::expectUnderlinedHeadings},
    {kCapitalised, &FC::expectCapitalisedHeadings},
    {kEmbedded, &FC::expectEmbeddedHeadings},
    {kIndentCheck, &FC::checkIndentationForConsistency},
};
constexpr CheckPolicy kTrailingChecks[] = {
    {kFirstLine, &FC::useFirstLineAsHeading},
    {kCentreFirst, &FC::centerFirstHeading},
};

// One levels dialog at a time.
bool levelsDialogOpen = false;

} // namespace

// The exchange is bound to the ints inside checks_. A std::map does not move its elements when
// others are added, so the bindings hold; a container that relocates its elements would break
// them. "Numbered headings" is bound to levels_.numbered instead, which the levels dialog edits as
// well.
HeadingPage::HeadingPage() : PropertyPage(kDialogId, kPageCode) {
    for (int id : {kCapitalised, kUnderlined, kIndentCheck, kEmbedded, kFirstLine, kCentreFirst}) {
        checks_[id] = 0;
    }
    exchange.Check(kCapitalised, checks_[kCapitalised]);
    exchange.Check(kNumbered, levels_.numbered);
    exchange.Check(kUnderlined, checks_[kUnderlined]);
    exchange.Check(kIndentCheck, checks_[kIndentCheck]);
    exchange.Check(kEmbedded, checks_[kEmbedded]);
    exchange.Text(kPhrases, keyPhrases_);
    exchange.Check(kFirstLine, checks_[kFirstLine]);
    exchange.Check(kCentreFirst, checks_[kCentreFirst]);
}

std::vector<ControlSpec> HeadingPage::BuildControls() const {
    const auto check = [this](int id, int row, int column, int group) {
        return ControlSpec{id, ControlKind::CheckBox, Label(id), row, column, 1, 1, group};
    };
    return {
        {kTypesGroup, ControlKind::GroupBox, Label(kTypesGroup), 0, 0, 1, 1, 0, kStretch},
        check(kNumbered, 0, 0, kTypesGroup),
        check(kUnderlined, 0, 1, kTypesGroup),
        check(kCapitalised, 1, 0, kTypesGroup),
        check(kEmbedded, 1, 1, kTypesGroup),
        {kPhrasesLabel, ControlKind::Label, Label(kPhrasesLabel), 1, 0},
        {kPhrases, ControlKind::Edit, "", 2, 0, 1, 1, 0, kStretch, 40},
        check(kFirstLine, 3, 0, 0),
        check(kCentreFirst, 4, 0, 0),
        check(kIndentCheck, 5, 0, 0),
        {kAdvanced, ControlKind::PushButton, Label(kAdvanced), 6, 0, 1, 1, 0, kAlignRight},
    };
}

// A marked value holds an edit and is left alone; the others are replaced by the shown set's.
void HeadingPage::LoadPolicies(const FC& shown, const FC* /*secondary*/) {
    if (!marks.IsSet(kNumbered)) {
        levels_.numbered = shown.expectNumberedHeadings.GetValue();
    }
    const auto load = [this, &shown](const CheckPolicy& check) {
        if (!marks.IsSet(check.controlId)) {
            checks_[check.controlId] = (shown.*check.policy).GetValue();
        }
    };
    std::for_each(std::begin(kLeadingChecks), std::end(kLeadingChecks), load);
    std::for_each(std::begin(kTrailingChecks), std::end(kTrailingChecks), load);
    if (!marks.IsSet(kPhrases)) {
        keyPhrases_ = shown.headingKeyPhrases.GetText();
    }
    // No control changes this value, so it needs no mark and is refreshed on each load.
    secondWordHeadings_ = shown.expectSecondWordHeadings.GetValue();
    LoadLevels(shown);
}

// The count and the styles follow the changed-mark rule of every value: a
// conversion does not replace what the user edited.
void HeadingPage::LoadLevels(const FC& shown) {
    const int count = shown.recognisedHeadingLevels;
    // This key is negative, so it shares the marks with the control ids without meeting one of
    // them.
    if (!marks.IsSet(kLevelCountChanged)) {
        levels_.levelCount = std::clamp(count, 0, kHeadingLevels);
    }
    // One mark covers the styles and texts of all levels: after an edit to one level, none of them
    // is reloaded.
    if (marks.IsSet(kStylesEdited)) {
        return;
    }
    for (int level = 0; level < kHeadingLevels; ++level) {
        levels_.headingStyles[level].CopyFrom(shown.headingStyles[level]);
        levels_.contentsStyles[level].CopyFrom(shown.contentsStyles[level]);
    }
    // Levels beyond the count get an empty text: with a count of 2, levels 0 and 1 are formatted
    // and levels 2 and 3 cleared.
    for (int level = 0; level < HeadingLevels::kEditedLevels; ++level) {
        levels_.headingTexts[level].Clear();
        if (level < count) {
            shown.headingStyles[level].Format(level, levels_.headingTexts[level]);
        }
    }
}

// Returns the sum of what the store helpers report, plus one for count and styles together. The
// marks are read here but not cleared.
int HeadingPage::StorePolicies(FC& target) {
    int stored = 0;
    if (marks.IsSet(kNumbered)) {
        stored += StoreValue(target.expectNumberedHeadings, levels_.numbered);
    }
    for (const CheckPolicy& check : kLeadingChecks) {
        if (marks.IsSet(check.controlId)) {
            stored += StoreValue(target.*check.policy, checks_[check.controlId]);
        }
    }
    if (marks.IsSet(kPhrases)) {
        stored += StoreText(target.headingKeyPhrases, keyPhrases_);
    }
    for (const CheckPolicy& check : kTrailingChecks) {
        if (marks.IsSet(check.controlId)) {
            stored += StoreValue(target.*check.policy, checks_[check.controlId]);
        }
    }
    // Count and styles are stored together when either changed, because the count decides how many
    // level texts are parsed.
    if (marks.IsSet(kStylesEdited) || marks.IsSet(kLevelCountChanged)) {
        target.headingStylesSet = 1;
        target.expectSecondWordHeadings.SetValue(secondWordHeadings_);
        target.expectSecondWordHeadings.SetSetFlag(1);
        // The clamp keeps the stored count within the styles a policy set holds. The loop below
        // also stops at kEditedLevels, as higher levels have no text: a count of 3 parses levels
        // 0, 1 and 2.
        const int count = std::clamp(levels_.levelCount, 0, kHeadingLevels);
        target.recognisedHeadingLevels = count;
        for (int level = 0; level < HeadingLevels::kEditedLevels && level < count; ++level) {
            // Trims a copy, so the text the page keeps stays as it was entered.
            String text(levels_.headingTexts[level]);
            text.Trim(0, nullptr);
            target.headingStyles[level].Parse(level, text);
        }
        // Comes after flag, count and styles are written, so the change is announced with the
        // target complete.
        Owner().NotifyPolicyChange(target.expectSecondWordHeadings);
        ++stored;
    }
    return stored;
}

// The mark is set under the control's id, the key that loading and storing look up. A control that
// is neither in checks_, "Numbered headings" nor the key phrases falls through without a mark.
void HeadingPage::OnControl(int controlId, ControlEvent event) {
    if (controlId == kAdvanced && event == ControlEvent::Clicked) {
        RunHeadingLevels();
        return;
    }
    const bool click =
        event == ControlEvent::Clicked && (controlId == kNumbered || checks_.count(controlId) != 0);
    const bool typing = event == ControlEvent::TextChanged && controlId == kPhrases;
    if (!click && !typing) {
        return;
    }
    marks.Set(controlId);
    MarkModified(true);
    if (typing) {
        TakeValuesQuietly();
    } else {
        TakeValues();
    }
}

void HeadingPage::RunHeadingLevels() {
    // The flag is shared by all pages of this kind, so a second page cannot open the dialog
    // either. The dialog also needs the sheet, so a page without one does nothing.
    if (levelsDialogOpen || GetSheet() == nullptr) {
        return;
    }
    levelsDialogOpen = true;
    // The flags start from the current marks, so they cover earlier edits as well as those made in
    // this run.
    levels_.stylesEdited = marks.IsSet(kStylesEdited);
    levels_.levelCountChanged = marks.IsSet(kLevelCountChanged);
    levels_.numberedChanged = marks.IsSet(kNumbered);
    HeadingLevelsDialog dialog(*GetSheet(), GetView(), levels_);
    if (dialog.Run()) {
        // The int casts give the three pairs one type, which the braced list needs: the keys come
        // from two different enums. Marks are added here and never removed.
        for (const auto& [changed, key] :
             {std::pair{levels_.stylesEdited, int{kStylesEdited}},
              std::pair{levels_.levelCountChanged, int{kLevelCountChanged}},
              std::pair{levels_.numberedChanged, int{kNumbered}}}) {
            if (changed) {
                marks.Set(key);
            }
        }
        // The dialog may have changed levels_.numbered, which this page shows in its own check
        // box.
        RefreshControls();
    }
    // Reached after OK and Cancel alike; if it stayed set, the dialog could not be opened again.
    levelsDialogOpen = false;
}

} // namespace vpg
