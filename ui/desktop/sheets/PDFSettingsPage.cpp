/*
 * Edits the paper, orientation, margins, minimum font size and leading of the PDF, and refuses
 * values that leave no room for text. LoadPolicies fills the public members, the exchange moves
 * them to and from the controls, and StorePolicies writes back those whose controls are marked.
 * The margin and leading checks run while the exchange is still taking values, so they judge a new
 * value against members that may be partly old. For that reason OnKillActive repeats them once all
 * members are settled. Arrays indexed by MarginSide are in the order top, bottom, left, right.
 */
#include "ui/desktop/sheets/PDFSettingsPage.h"

#include "policies/FC.h"
#include "policies/IntPolicyRangeData.h"
#include "ui/desktop/sheets/BaseSheet.h"
#include "ui/desktop/sheets/DocumentSettingsControls.h"
#include "ui/desktop/sheets/RefusalMessage.h"

#include <algorithm>

namespace vpg {

namespace {

constexpr int kMinimumFontSizePolicy = 240;   // [PDF typesetting] "Minimum font size"
constexpr int kAdditionalLeadingPolicy = 241; // [PDF typesetting] "Additional leading"

// The values a policy file may give the policy (1 to 42 for the minimum font
// size).
const IntPolicyRange& RangeOf(const char* policyName) {
    // The result is dereferenced at once, so policyName must be a name that the range data holds.
    return *FindIntPolicyRange(String(policyName));
}

// The margins in the order the page takes them.
constexpr MarginSide kExchangeOrder[] = {kBottomMargin, kRightMargin, kLeftMargin, kTopMargin};

// The array is indexed by the enum value, so its order has to follow MarginSide and not
// kExchangeOrder.
constexpr int MarginEdit(MarginSide side) {
    constexpr int kEdits[] = {kTopMarginEdit, kBottomMarginEdit, kLeftMarginEdit, kRightMarginEdit};
    return kEdits[side];
}

TextPolicy& MarginPolicy(FC& policies, MarginSide side) {
    TextPolicy* const kPolicies[] = {&policies.topMarginInCm, &policies.bottomMarginInCm,
                                     &policies.leftMarginInCm, &policies.rightMarginInCm};
    return *kPolicies[side];
}

double ShownMargin(const TextPolicy& policy) {
    // -1 stands for a text that holds no number. Storing skips negative margins, and the check on
    // leaving passes over them unless the user edited the field.
    double centimetres = -1;
    policy.GetText().ParseReal(&centimetres);
    return centimetres;
}

} // namespace

// The order of registration is the order in which values are taken and checked. The orientation
// comes first, so the margins are checked against the new one, but the bottom, right and left
// margins come before the paper size and are checked against the paper taken last time.
PDFSettingsPage::PDFSettingsPage() : PropertyPage(kDocumentSettingsDialog, kOpeningCode) {
    exchange.RadioGroup({kPortraitButton, kLandscapeButton}, orientation);
    exchange.Real(kBottomMarginEdit, bottomMargin,
                  [this](double value) { return MarginRefusal(kBottomMargin, value); });
    exchange.Real(kRightMarginEdit, rightMargin,
                  [this](double value) { return MarginRefusal(kRightMargin, value); });
    exchange.Real(kLeftMarginEdit, leftMargin,
                  [this](double value) { return MarginRefusal(kLeftMargin, value); });
    exchange.Selection(kPaperSizeList, paperSize);
    exchange.Real(kTopMarginEdit, topMargin,
                  [this](double value) { return MarginRefusal(kTopMargin, value); });
    const IntPolicyRange& fontSizes = RangeOf("Minimum font size");
    // Signed although the range starts above zero: "-3" then parses and gets the message with the
    // range, not the one asking for a positive integer.
    exchange.Number(kMinimumFontSizeEdit, minimumFontSize, true, fontSizes.minimum,
                    fontSizes.maximum);
    exchange.Number(kAdditionalLeadingEdit, additionalLeading, true,
                    [this](int value) { return LeadingRefusal(value); });
}

std::vector<ControlSpec> PDFSettingsPage::BuildControls() const {
    return DocumentSettingsControls();
}

void PDFSettingsPage::PrepareWindow() {
    // Cleared first so that preparing the window again does not double the items. Their order
    // matters, since the position in the list plus 1 is the policy value.
    GetView()->ClearItems(kPaperSizeList);
    for (const char* item : kPaperSizeItems) {
        GetView()->AddItem(kPaperSizeList, item);
    }
}

void PDFSettingsPage::LoadPolicies(const FC& shown, const FC* /*secondary*/) {
    const int paper = shown.paperSize.GetValue();
    // The policy counts from 1 and the list from 0: policy 1 selects item 0, while 0 or a number
    // above kPaperSizeCount selects nothing (-1).
    paperSize = paper >= 1 && paper <= kPaperSizeCount ? paper - 1 : -1;
    orientation = shown.useLandscapeMode.GetValue() != 0 ? 1 : 0;
    topMargin = ShownMargin(shown.topMarginInCm);
    bottomMargin = ShownMargin(shown.bottomMarginInCm);
    leftMargin = ShownMargin(shown.leftMarginInCm);
    rightMargin = ShownMargin(shown.rightMarginInCm);
    const PolicySection& typesetting = shown.familyPolicies.Section(kPdfTypesettingSection);
    minimumFontSize = typesetting.GetInt(kMinimumFontSizePolicy);
    additionalLeading = typesetting.GetInt(kAdditionalLeadingPolicy);
    // Kept from the loaded set because no control here edits it, yet the room for text and the
    // leading depend on it.
    bodyFontSize_ = BodyFontSize(shown);
}

int PDFSettingsPage::StorePolicies(FC& target) {
    int stored = 0;
    // With nothing selected paperSize is -1 and would be stored as 0, which is no paper, so the
    // policy is left as it was.
    if (marks.IsSet(kPaperSizeList) && paperSize >= 0 && paperSize < kPaperSizeCount) {
        stored += StoreValue(target.paperSize, paperSize + 1);
    }
    if (marks.IsSet(kPortraitButton)) {
        stored += StoreValue(target.useLandscapeMode, orientation == 1 ? 1 : 0);
    }
    const double margins[] = {topMargin, bottomMargin, leftMargin, rightMargin};
    for (MarginSide side : {kTopMargin, kBottomMargin, kLeftMargin, kRightMargin}) {
        // A mark alone is not enough. If the loaded text was no number and the new text was
        // refused, the member is still -1, and the old policy text stays.
        if (marks.IsSet(MarginEdit(side)) && margins[side] >= 0) {
            String text;
            text.AppendReal(margins[side], 0);
            stored += StoreText(MarginPolicy(target, side), text);
        }
    }
    // These two switch no pass on: the output pass runs at every conversion.
    PolicySection& typesetting = target.familyPolicies.Section(kPdfTypesettingSection);
    // Each marked number counts as one stored value here, even if it equals the one already in the
    // section.
    if (marks.IsSet(kMinimumFontSizeEdit)) {
        typesetting.SetInt(kMinimumFontSizePolicy, minimumFontSize, 1);
        ++stored;
    }
    if (marks.IsSet(kAdditionalLeadingEdit)) {
        typesetting.SetInt(kAdditionalLeadingPolicy, additionalLeading, 1);
        ++stored;
    }
    return stored;
}

void PDFSettingsPage::OnSetActive() {
    PropertyPage::OnSetActive();
    // Done after the base call, so that nothing in that call can replace the recorded code. A page
    // may also be active without a sheet.
    if (GetSheet() != nullptr) {
        GetSheet()->currentPageCode = kRecordedCode;
    }
}

void PDFSettingsPage::OnControl(int controlId, ControlEvent event) {
    switch (controlId) {
    case kPortraitButton:
    case kLandscapeButton:
        if (event == ControlEvent::Clicked) {
            TakeValues();
            // Both buttons share the mark of kPortraitButton, the one id that StorePolicies and
            // PageShapeChanged test for the orientation.
            marks.Set(kPortraitButton);
            MarkModified(true);
        }
        break;
    case kTopMarginEdit:
    case kBottomMarginEdit:
    case kLeftMarginEdit:
    case kRightMarginEdit:
        // Checked when the user leaves the field, not at every keystroke.
        if (event == ControlEvent::TextChanged) {
            marks.Set(controlId);
            MarkModified(true);
        } else if (event == ControlEvent::FocusLost) {
            TakeValues();
        }
        break;
    case kPaperSizeList:
        if (event == ControlEvent::Selected) {
            marks.Set(kPaperSizeList);
            MarkModified(true);
            TakeValues();
        }
        break;
    case kMinimumFontSizeEdit:
        if (event == ControlEvent::FocusLost) {
            TakeChangedNumber(kMinimumFontSizeEdit, minimumFontSize);
        }
        break;
    case kAdditionalLeadingEdit:
        if (event == ControlEvent::FocusLost) {
            TakeChangedNumber(kAdditionalLeadingEdit, additionalLeading);
        }
        break;
    default:
        break;
    }
}

// Gathers the members as they stand, which during an exchange means new values for controls
// already taken and old ones for the rest. No selected paper gives paper size 0.
PageChoice PDFSettingsPage::CurrentPage() const {
    PageChoice page;
    page.paperSize = paperSize + 1;
    page.landscape = orientation == 1 ? 1 : 0;
    page.margins[kTopMargin] = topMargin;
    page.margins[kBottomMargin] = bottomMargin;
    page.margins[kLeftMargin] = leftMargin;
    page.margins[kRightMargin] = rightMargin;
    page.bodyFontSize = bodyFontSize_;
    return page;
}

std::string PDFSettingsPage::MarginRefusal(MarginSide side, double value) const {
    PageChoice page = CurrentPage();
    // The member still holds the old margin while the exchange asks, so the new value is put into
    // the copy. A negative value enters as 0 to keep the computed limit meaningful, and is refused
    // by the test on value itself.
    page.margins[side] = std::max(value, 0.0);
    if (value >= 0 && LeavesTextRoom(page)) {
        return std::string();
    }
    // If the other margins already fill the paper, the limit could fall below 0; it is raised to 0
    // so that the range in the message never runs backwards.
    return RealRangeMessage(0, std::max(LargestMargin(page, side), 0.0));
}

std::string PDFSettingsPage::LeadingRefusal(int value) const {
    const PageChoice page = CurrentPage();
    if (!LeavesTextRoom(page)) {
        return std::string(); // the margins are refused
    }
    // Within what a policy file may hold too, so that saved policies read back.
    const IntPolicyRange& policy = RangeOf("Additional leading");
    const LeadingRange room = AllowedLeading(page);
    // Takes the overlap of both ranges. If the page allowed -8 to 500 and the policy -5 to 50, the
    // leading could be -5 to 50.
    const int lowest = std::max(room.lowest, policy.minimum);
    const int highest = std::min(room.highest, policy.maximum);
    if (value >= lowest && value <= highest) {
        return std::string();
    }
    return RangeMessage(lowest, highest);
}

bool PDFSettingsPage::PageShapeChanged() const {
    return marks.IsSet(kPaperSizeList) || marks.IsSet(kPortraitButton) ||
           marks.IsSet(kTopMarginEdit) || marks.IsSet(kBottomMarginEdit) ||
           marks.IsSet(kLeftMarginEdit) || marks.IsSet(kRightMarginEdit);
}

bool PDFSettingsPage::OnKillActive() {
    // The page check runs only if the base class agrees to leave, so the user does not get a
    // second refusal on top of the first.
    return PropertyPage::OnKillActive() && CheckAgainstPage();
}

// Needed because the exchange takes unchanged texts without a check: a margin that fitted the old
// paper may be too large for a newly chosen one. If neither the shape nor the leading was touched,
// the page can be left even when the loaded values do not fit.
bool PDFSettingsPage::CheckAgainstPage() {
    if (GetView() == nullptr) {
        return true;
    }
    const bool shapeChanged = PageShapeChanged();
    const double margins[] = {topMargin, bottomMargin, leftMargin, rightMargin};
    Refusal refusal;
    if (shapeChanged) {
        // A margin the user left alone keeps its unreadable text.
        for (MarginSide side : kExchangeOrder) {
            const int edit = MarginEdit(side);
            // A controlId of 0 means that nothing is refused yet, so the first margin in exchange
            // order that fails is the one reported.
            if (refusal.controlId == 0 && (margins[side] >= 0 || marks.IsSet(edit))) {
                const std::string message = MarginRefusal(side, margins[side]);
                if (!message.empty()) {
                    refusal = {edit, GetView()->GetText(edit), message};
                }
            }
        }
    }
    // The leading is checked again after a change of shape too, as its allowed range depends on
    // the paper and margins. A refused margin comes first, since the range for the leading means
    // little until it is corrected.
    if (refusal.controlId == 0 && (shapeChanged || marks.IsSet(kAdditionalLeadingEdit))) {
        const std::string message = LeadingRefusal(additionalLeading);
        if (!message.empty()) {
            refusal = {kAdditionalLeadingEdit, GetView()->GetText(kAdditionalLeadingEdit), message};
        }
    }
    if (refusal.controlId == 0) {
        return true;
    }
    ShowRefusal(GetPlatform(), *GetView(), refusal);
    return false;
}

} // namespace vpg
