/*
 * Holds the user's bullet choices between the page's controls and a policy set. Loading fills the
 * values that carry no mark, control events take new values and mark them, and storing writes only
 * the marked ones. The look-for-bullets switch enables or disables the other controls and is
 * mirrored on another page of the same analysis sheet, so a change on either side has to reach
 * both.
 */
#include "ui/desktop/sheets/BulletsPage.h"

#include "policies/FC.h"
#include "ui/desktop/sheets/SheetAnalysis.h"

#include <algorithm>

namespace vpg {

namespace {

// The ids serve three purposes: they name the controls, find their labels and act as keys of the
// changed marks.
enum : int {
    kLookForBullets = 1246,
    kTypesGroup = 1247,
    kNumbered = 1019,
    kAlphabetic = 1020,
    kRoman = 2021,
    kCharactersGroup = 1248,
    kHyphen = 1022,
    kLetterO = 1023,
    kOtherLabel = 1069,
    kOtherBullets = 2024,
};

} // namespace

BulletsPage::BulletsPage(SheetAnalysis& analysis)
    : PropertyPage(kDialogId, kPageCode), analysis_(analysis) {
    // Each call ties a control to the member that mirrors it. The bullet text is limited to
    // kMaxBulletChars, the limit that loading and storing apply as well.
    exchange.Check(kAlphabetic, alphabetic_);
    exchange.Text(kOtherBullets, otherBullets_, kMaxBulletChars);
    exchange.Check(kHyphen, hyphen_);
    exchange.Check(kNumbered, numbered_);
    exchange.Check(kLetterO, letterO_);
    exchange.Check(kRoman, roman_);
    exchange.Check(kLookForBullets, lookForBullets_);
}

std::vector<ControlSpec> BulletsPage::BuildControls() const {
    const auto check = [this](int id, int row, int group) {
        return ControlSpec{id, ControlKind::CheckBox, Label(id), row, 0, 2, 1, group};
    };
    return {
        {kLookForBullets, ControlKind::CheckBox, Label(kLookForBullets), 0, 0},
        {kTypesGroup, ControlKind::GroupBox, Label(kTypesGroup), 1, 0, 1, 1, 0, kStretch},
        check(kNumbered, 0, kTypesGroup),
        check(kAlphabetic, 1, kTypesGroup),
        check(kRoman, 2, kTypesGroup),
        {kCharactersGroup, ControlKind::GroupBox, Label(kCharactersGroup), 2, 0, 1, 1, 0, kStretch},
        check(kHyphen, 0, kCharactersGroup),
        check(kLetterO, 1, kCharactersGroup),
        {kOtherLabel, ControlKind::Label, Label(kOtherLabel), 2, 0, 1, 1, kCharactersGroup},
        {kOtherBullets, ControlKind::Edit, "", 2, 1, 1, 1, kCharactersGroup, 0, 8, 0,
         kMaxBulletChars},
    };
}

void BulletsPage::LoadPolicies(const FC& shown, const FC* /*secondary*/) {
    // Each row joins a mark key, the page's member and the policy it comes from, so one loop can
    // apply the rule that marked values are left alone.
    const struct {
        int id;
        int& member;
        const BoolPolicy& policy;
    } checks[] = {
        {kLookForBullets, lookForBullets_, shown.lookForBullets},
        {kNumbered, numbered_, shown.expectNumberedBullets},
        {kAlphabetic, alphabetic_, shown.expectAlphabeticBullets},
        {kRoman, roman_, shown.expectRomanNumeralBullets},
        {kHyphen, hyphen_, shown.recogniseAsABullet},
        {kLetterO, letterO_, shown.recogniseOAsABullet},
    };
    for (const auto& check : checks) {
        if (!marks.IsSet(check.id)) {
            check.member = check.policy.GetValue();
        }
    }
    if (!marks.IsSet(kOtherBullets)) {
        // Cleared first, so a set with no bullet characters shows an empty text. The bytes are
        // taken by count, capped at kMaxBulletChars, and not by looking for an end character.
        otherBullets_.Clear();
        if (shown.bulletCharCount > 0) {
            otherBullets_.AssignBytes(shown.bulletChars,
                                      std::min(shown.bulletCharCount, kMaxBulletChars));
        }
    }
}

int BulletsPage::StorePolicies(FC& target) {
    int stored = 0;
    // These four are stored ahead of the bullet characters; the hyphen and the letter O follow
    // them.
    const struct {
        int id;
        int value;
        BoolPolicy& policy;
    } leading[] = {
        {kLookForBullets, lookForBullets_, target.lookForBullets},
        {kNumbered, numbered_, target.expectNumberedBullets},
        {kAlphabetic, alphabetic_, target.expectAlphabeticBullets},
        {kRoman, roman_, target.expectRomanNumeralBullets},
    };
    for (const auto& check : leading) {
        if (marks.IsSet(check.id)) {
            stored += StoreValue(check.policy, check.value);
        }
    }
    if (marks.IsSet(kOtherBullets)) {
        // The exchange keeps the text within the set's places.
        const int count = std::min(otherBullets_.GetLength(), kMaxBulletChars);
        // Copies the characters without a terminator, so bulletCharCount alone tells their number:
        // the text "*+" stores two characters and the count 2.
        std::copy_n(otherBullets_.GetText(), count, target.bulletChars);
        target.bulletCharCount = count;
        target.bulletsExpected = 1;
        target.bulletCharsSet = 1;
        // The bullet fields are written directly instead of through StoreValue, so the category
        // change is announced and the value counted here.
        NotifyCategoryChange(2);
        ++stored;
    }
    if (marks.IsSet(kHyphen)) {
        stored += StoreValue(target.recogniseAsABullet, hyphen_);
    }
    if (marks.IsSet(kLetterO)) {
        stored += StoreValue(target.recogniseOAsABullet, letterO_);
    }
    return stored;
}

void BulletsPage::UpdateControls() {
    View* view = GetView();
    if (view == nullptr) {
        return;
    }
    // The look-for-bullets box is not in the list, so it stays usable and can switch the others on
    // again.
    for (int id : {kNumbered, kAlphabetic, kRoman, kHyphen, kLetterO, kOtherBullets, kTypesGroup,
                   kCharactersGroup, kOtherLabel}) {
        view->EnableControl(id, lookForBullets_ != 0);
    }
}

bool BulletsPage::OnKillActive() {
    // The base class may take the edit's text into the member, so the text is compared before and
    // after. A difference is marked, or the next store would skip it, and this happens even when
    // leaving is refused.
    const String before = otherBullets_;
    const bool taken = PropertyPage::OnKillActive();
    if (!(before == otherBullets_)) {
        marks.Set(kOtherBullets);
        MarkModified(true);
    }
    return taken;
}

// Marks the value here too, so that both pages store the same choice. It does not call back to the
// page that reported the change, which ends the mirroring here.
void BulletsPage::SetLookForBullets(int value) {
    lookForBullets_ = value;
    marks.Set(kLookForBullets);
    UpdateControls();
    RefreshControls();
}

void BulletsPage::OnControl(int controlId, ControlEvent event) {
    if (controlId == kOtherBullets) {
        // Each change of the text is marked and taken at once, without waiting for the focus to
        // leave.
        if (event == ControlEvent::TextChanged) {
            marks.Set(controlId);
            MarkModified(true);
            TakeValuesQuietly();
        }
        return;
    }
    if (event != ControlEvent::Clicked) {
        return;
    }
    switch (controlId) {
    case kLookForBullets:
        // The values are taken first, because the new state of the box is passed to the other page
        // and decides which controls UpdateControls enables.
        TakeValues();
        MarkModified(true);
        marks.Set(controlId);
        analysis_.lookFor.SetLookForBullets(lookForBullets_);
        UpdateControls();
        RefreshControls();
        break;
    case kNumbered:
    case kAlphabetic:
    case kRoman:
    case kHyphen:
    case kLetterO:
        marks.Set(controlId);
        MarkModified(true);
        TakeValues();
        break;
    default:
        break;
    }
}

} // namespace vpg
