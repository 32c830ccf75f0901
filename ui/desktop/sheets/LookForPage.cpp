/*
 * Shows the detectable features as check boxes, plus one number for the minimum ruler length, and
 * carries their values between a policy set and the window. A table ties each box to its policy,
 * and checks_ holds the box values by control id; the exchange set up in the constructor reads and
 * writes those same map entries. An edit marks its control: loading leaves marked values alone,
 * and storing writes nothing but marked values. A click on the bullets or tables box is passed on
 * through analysis_, while the public setters bring in changes made on other pages.
 */
#include "ui/desktop/sheets/LookForPage.h"

#include "policies/FC.h"
#include "ui/desktop/sheets/SheetAnalysis.h"

namespace vpg {

namespace {

enum : int {
    kIntroFirst = 1426,
    kIntroSecond = 1385,
    kIntroThird = 1386,
    kIndentation = 1238,
    kWhiteSpace = 1239,
    kHangingParagraphs = 9118,
    kShortLines = 1240,
    kRulers = 1241,
    kRulerLengthLabel = 1243,
    kRulerLength = 1242,
    kBullets = 1244,
    kDefinitions = 1245,
    kQuotedText = 1258,
    kEmphasis = 1259,
    kUnderlinedText = 1260,
    kMailHeaders = 1264,
    kPreformatted = 1257,
    kTables = 1249,
    kDiagrams = 1250,
    kEncodings = 9010,
    kNote = 1387,
};

// Holds a pointer to member, not a value, so that the same table serves to read from the shown set
// and to write to the target set.
struct CheckPolicy {
    int controlId;
    BoolPolicy FC::*policy;
};

// The check boxes in store order.
constexpr CheckPolicy kCheckPolicies[] = {
    {kIndentation, &FC::lookForIndentation},
    {kWhiteSpace, &FC::lookForWhiteSpace},
    {kHangingParagraphs, &FC::lookForHangingParagraphs},
    {kRulers, &FC::lookForHorizontalRulers},
    {kShortLines, &FC::lookForShortLines},
    {kDefinitions, &FC::searchForDefinitions},
    {kBullets, &FC::lookForBullets},
    {kTables, &FC::attemptTableGeneration},
    {kDiagrams, &FC::lookForDiagrams},
    {kEncodings, &FC::lookForCharacterEncodings},
    {kMailHeaders, &FC::lookForMailAndUsenetHeaders},
    {kPreformatted, &FC::lookForPreformattedText},
    {kQuotedText, &FC::lookForQuotedText},
    {kEmphasis, &FC::lookForThisAndThatEmphasis},
    {kUnderlinedText, &FC::lookForUnderlinedText},
};

// Features this product does not offer: shown, never enabled.
constexpr int kAlwaysDisabled[] = {kRulers,      kRulerLengthLabel, kRulerLength,
                                   kDefinitions, kQuotedText,       kUnderlinedText,
                                   kTables,      kDiagrams,         kEncodings};

// The template's own note; no text table replaces it.
constexpr const char* kNoteText =
    "Note:  In this early version of Velupage not all features are implemented yet";

} // namespace

LookForPage::LookForPage(SheetAnalysis& analysis)
    : PropertyPage(kDialogId, kPageCode), analysis_(analysis) {
    // These ids become the keys of checks_, and OnControl treats a control as a check box only if
    // its id is a key.
    for (const CheckPolicy& check : kCheckPolicies) {
        checks_[check.controlId] = 0;
    }
    // The exchange keeps the address of each map value. This works because a std::map never moves
    // its entries when others are added; a container that moves them would leave the exchange with
    // dangling pointers.
    for (int id : {kIndentation, kWhiteSpace, kRulers, kShortLines}) {
        exchange.Check(id, checks_[id]);
    }
    // Unsigned and without a range: "-3" is refused as no number, while 0 and 500 are both taken.
    exchange.Number(kRulerLength, minimumRulerLength_, false);
    for (int id : {kBullets, kDefinitions, kTables, kPreformatted, kQuotedText, kEmphasis,
                   kMailHeaders, kDiagrams, kEncodings, kUnderlinedText, kHangingParagraphs}) {
        exchange.Check(id, checks_[id]);
    }
}

std::vector<ControlSpec> LookForPage::BuildControls() const {
    const auto check = [this](int id, int row, int column) {
        return ControlSpec{id, ControlKind::CheckBox, Label(id), row, column, column == 0 ? 2 : 1};
    };
    // Rows and columns must not collide when a control is added. Row 8 is the full one: the ruler
    // length label in column 0, its edit in column 1 and the tables box in column 2.
    return {
        {kIntroFirst, ControlKind::Label, Label(kIntroFirst), 0, 0, 3},
        {kIntroSecond, ControlKind::Label, Label(kIntroSecond), 1, 0, 3},
        {kIntroThird, ControlKind::Label, Label(kIntroThird), 2, 0, 3},
        check(kIndentation, 3, 0),
        check(kWhiteSpace, 4, 0),
        check(kHangingParagraphs, 5, 0),
        check(kShortLines, 6, 0),
        check(kRulers, 7, 0),
        {kRulerLengthLabel, ControlKind::Label, Label(kRulerLengthLabel), 8, 0},
        {kRulerLength, ControlKind::Edit, "", 8, 1, 1, 1, 0, 0, 5},
        check(kBullets, 9, 0),
        check(kDefinitions, 10, 0),
        check(kQuotedText, 3, 2),
        check(kEmphasis, 4, 2),
        check(kUnderlinedText, 5, 2),
        check(kMailHeaders, 6, 2),
        check(kPreformatted, 7, 2),
        check(kTables, 8, 2),
        check(kDiagrams, 9, 2),
        check(kEncodings, 10, 2),
        {kNote, ControlKind::Label, kNoteText, 11, 0, 3},
    };
}

void LookForPage::LoadPolicies(const FC& shown, const FC* /*secondary*/) {
    for (const CheckPolicy& check : kCheckPolicies) {
        // A marked box holds a value the user or another page has set, so loading a set must not
        // overwrite it before it is stored.
        if (!marks.IsSet(check.controlId)) {
            checks_[check.controlId] = (shown.*check.policy).GetValue();
        }
    }
    if (!marks.IsSet(kRulerLength)) {
        minimumRulerLength_ = shown.minimumRulerLength.GetValue();
    }
}

// Returns the sum of what StoreValue reports for the marked values; with no marks the target stays
// untouched and the result is 0.
int LookForPage::StorePolicies(FC& target) {
    int stored = 0;
    for (const CheckPolicy& check : kCheckPolicies) {
        if (marks.IsSet(check.controlId)) {
            stored += StoreValue(target.*check.policy, checks_[check.controlId]);
        }
    }
    if (marks.IsSet(kRulerLength)) {
        stored += StoreValue(target.minimumRulerLength, minimumRulerLength_);
    }
    return stored;
}

void LookForPage::UpdateControls() {
    View* view = GetView();
    // SetFromOtherPage calls this without looking for a view, so a page without one has to be
    // handled here.
    if (view == nullptr) {
        return;
    }
    for (int id : kAlwaysDisabled) {
        view->EnableControl(id, false);
    }
    view->EnableControl(kNote, true);
}

void LookForPage::OnControl(int controlId, ControlEvent event) {
    if (controlId == kRulerLength) {
        // Typing only marks the edit. The number is read when the focus leaves, so that the "1" of
        // a half-typed "12" is not taken as the value.
        if (event == ControlEvent::TextChanged) {
            marks.Set(controlId);
            MarkModified(false);
        } else if (event == ControlEvent::FocusLost) {
            TakeChangedNumber(controlId, minimumRulerLength_);
        }
        return;
    }
    // count is used because checks_[controlId] would add an entry for an id that is no check box.
    if (event != ControlEvent::Clicked || checks_.count(controlId) == 0) {
        return;
    }
    // The window is read before anything else: the calls at the end pass on values from checks_,
    // which would otherwise still be those from before the click.
    TakeValues();
    marks.Set(controlId);
    if (controlId == kRulers || controlId == kPreformatted) {
        UpdateControls();
        RefreshControls();
    }
    MarkModified(true);
    if (controlId == kTables) {
        analysis_.tabAnal.SetAttemptTables(checks_[kTables]);
    } else if (controlId == kBullets) {
        analysis_.bullets.SetLookForBullets(checks_[kBullets]);
    }
}

// The box must be refreshed along with the member, or the next reading of the window would put the
// old state back over the new value. Nothing is sent back to the calling page, so two twins cannot
// call each other in a loop.
void LookForPage::SetFromOtherPage(int controlId, int value) {
    checks_[controlId] = value;
    marks.Set(controlId);
    UpdateControls();
    RefreshControls();
}

void LookForPage::SetLookForBullets(int value) {
    SetFromOtherPage(kBullets, value);
}

void LookForPage::SetSearchForDefinitions(int value) {
    SetFromOtherPage(kDefinitions, value);
}

void LookForPage::SetAttemptTables(int value) {
    SetFromOtherPage(kTables, value);
}

} // namespace vpg
