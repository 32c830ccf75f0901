/*
 * Shows and edits the table analysis policies, some held in the FC set itself and the others in
 * its default TabPolicy. The check boxes, numbers and layout text pass through the control
 * exchange, while the two sliders are positioned and read by hand. LoadPolicies fills members
 * whose control is unmarked, OnControl takes values and sets marks, and StorePolicies writes only
 * what is marked. The attempt-tables value is shared with the sheet's lookFor page: a click here
 * is passed on to it, and SetAttemptTables accepts a value from outside.
 */
#include "ui/desktop/sheets/TabAnalPage.h"

#include "engine/tables/TabPolicy.h"
#include "policies/FC.h"
#include "ui/desktop/sheets/SheetAnalysis.h"

#include <algorithm>

namespace vpg {

namespace {

// The same id names a control in the layout, the exchange, the marks and the events; a mark set
// under an id in OnControl is what LoadPolicies and StorePolicies test.
enum : int {
    kAttemptTables = 1132,
    kDetectionGroup = 1487,
    kExtendGroup = 1488,
    kLow = 1490,
    kHigh = 1491,
    kExtending = 1489,
    kMaxLengthLabel = 1785,
    kMaxLength = 1784,
    kRowsGroup = 1754,
    kBlankLineSeparated = 1755,
    kColumnsGroup = 1205,
    kLayoutLabel = 1746,
    kLayout = 9107,
    kZeroWidth = 1782,
    kSparse = 1204,
    kIgnoreHeader = 1496,
    kColspan = 1783,
    kSeparationLabel = 1206,
    kSeparation = 9006,
    kMergeGroup = 1492,
    kNever = 1493,
    kAlways = 1495,
    kMerging = 1494,
};

constexpr int kSliderMaximum = 10;

// The controls of the row and column analysis, which this product hides.
constexpr int kHidden[] = {kRowsGroup,    kBlankLineSeparated,
                           kColumnsGroup, kLayoutLabel,
                           kLayout,       kZeroWidth,
                           kSparse,       kIgnoreHeader,
                           kColspan,      kSeparationLabel,
                           kSeparation,   kMergeGroup,
                           kNever,        kAlways,
                           kMerging};

} // namespace

TabAnalPage::TabAnalPage(SheetAnalysis& analysis)
    : PropertyPage(kDialogId, kPageCode), analysis_(analysis) {
    // The sliders kExtending and kMerging are absent here: TakeSlider reads them and
    // RefreshOtherControls sets them.
    exchange.Check(kAttemptTables, attemptTables_);
    exchange.Number(kSeparation, minimumSeparation_, false);
    exchange.Check(kSparse, sparse_);
    exchange.Check(kIgnoreHeader, ignoreHeader_);
    exchange.Check(kBlankLineSeparated, blankLineSeparated_);
    exchange.Text(kLayout, layout_);
    exchange.Check(kZeroWidth, zeroWidth_);
    exchange.Number(kMaxLength, maxLineLength_, false);
    exchange.Check(kColspan, colspan_);
}

std::vector<ControlSpec> TabAnalPage::BuildControls() const {
    // Row and column count within the group, and the group boxes themselves have group 0. So
    // kMaxLength stands at row 0, column 1 of kDetectionGroup, with span 1, style 0 and width 6.
    const auto control = [this](int id, ControlKind kind, int row, int column, int group,
                                int span = 1, unsigned style = 0, int width = 0) {
        // Edits and sliders get an empty text, as they have no caption of their own to look up.
        const bool labelled = kind != ControlKind::Edit && kind != ControlKind::Slider;
        return ControlSpec{
            id,    kind, labelled ? Label(id) : std::string(), row, column, span, 1, group,
            style, width};
    };
    return {
        control(kAttemptTables, ControlKind::CheckBox, 0, 0, 0),
        control(kExtendGroup, ControlKind::GroupBox, 1, 0, 0, 1, kStretch),
        control(kLow, ControlKind::Label, 0, 0, kExtendGroup),
        control(kExtending, ControlKind::Slider, 0, 1, kExtendGroup, 1, kStretch, 16),
        control(kHigh, ControlKind::Label, 0, 2, kExtendGroup),
        control(kDetectionGroup, ControlKind::GroupBox, 2, 0, 0, 1, kStretch),
        control(kMaxLengthLabel, ControlKind::Label, 0, 0, kDetectionGroup),
        control(kMaxLength, ControlKind::Edit, 0, 1, kDetectionGroup, 1, 0, 6),
        control(kRowsGroup, ControlKind::GroupBox, 3, 0, 0, 1, kStretch),
        control(kBlankLineSeparated, ControlKind::CheckBox, 0, 0, kRowsGroup),
        control(kColumnsGroup, ControlKind::GroupBox, 4, 0, 0, 1, kStretch),
        control(kLayoutLabel, ControlKind::Label, 0, 0, kColumnsGroup, 2),
        control(kLayout, ControlKind::Edit, 1, 0, kColumnsGroup, 2, kStretch, 20),
        control(kZeroWidth, ControlKind::CheckBox, 2, 0, kColumnsGroup, 2),
        control(kSparse, ControlKind::CheckBox, 3, 0, kColumnsGroup, 2),
        control(kIgnoreHeader, ControlKind::CheckBox, 4, 0, kColumnsGroup, 2),
        control(kColspan, ControlKind::CheckBox, 5, 0, kColumnsGroup, 2),
        control(kSeparationLabel, ControlKind::Label, 6, 0, kColumnsGroup),
        control(kSeparation, ControlKind::Edit, 6, 1, kColumnsGroup, 1, 0, 6),
        control(kMergeGroup, ControlKind::GroupBox, 5, 0, 0, 1, kStretch),
        control(kNever, ControlKind::Label, 0, 0, kMergeGroup),
        control(kMerging, ControlKind::Slider, 0, 1, kMergeGroup, 1, kStretch, 16),
        control(kAlways, ControlKind::Label, 0, 2, kMergeGroup),
    };
}

void TabAnalPage::LoadPolicies(const FC& shown, const FC* /*secondary*/) {
    const TabPolicy& table = *shown.pGetDefaultTabPolicy();
    // A separation of 0 or less loads as 1, while 3 stays 3; the policy itself is not changed by
    // this.
    const int separation = table.minimumTableColumnSeparation.GetValue();
    // Each row holds a reference to its member, so assigning through the row in the loop below
    // changes the page; rows whose id is marked are skipped and keep the user's pending value.
    const struct {
        int id;
        int& member;
        int value;
    } values[] = {
        {kAttemptTables, attemptTables_, shown.attemptTableGeneration.GetValue()},
        {kMaxLength, maxLineLength_, shown.maxLengthOfCandidateTableLines.GetValue()},
        {kSparse, sparse_, table.expectSparseTables.GetValue()},
        {kSeparation, minimumSeparation_, separation > 0 ? separation : 1},
        {kIgnoreHeader, ignoreHeader_, table.ignoreTableHeaderDuringAnalysis.GetValue()},
        {kBlankLineSeparated, blankLineSeparated_, table.couldBeBlankLineSeparated.GetValue()},
        {kColspan, colspan_, table.expectMultipleColspanValues.GetValue()},
        {kZeroWidth, zeroWidth_, table.columnBoundariesHaveZeroWidth.GetValue()},
        {kExtending, extendingFactor_, table.tableExtendingFactor.GetValue()},
        {kMerging, mergingFactor_, table.columnMergingFactor.GetValue()},
    };
    for (const auto& value : values) {
        if (!marks.IsSet(value.id)) {
            value.member = value.value;
        }
    }
    if (!marks.IsSet(kLayout)) {
        layout_ = table.defaultTableLayout.GetText();
    }
}

int TabAnalPage::StorePolicies(FC& target) {
    int stored = 0;
    if (marks.IsSet(kAttemptTables)) {
        stored += StoreValue(target.attemptTableGeneration, attemptTables_);
    }
    TabPolicy& table = *target.pGetDefaultTabPolicy();
    // Writes a marked value under the category the policy already has and adds the result to the
    // total. kMaxLength goes through it too, though its policy lies in the target and not in the
    // table policy.
    const auto storeTable = [this, &stored](int id, IntPolicy& policy, int value) {
        if (marks.IsSet(id)) {
            stored += StoreValueAs(policy, value, policy.GetCategory());
        }
    };
    storeTable(kSparse, table.expectSparseTables, sparse_);
    storeTable(kSeparation, table.minimumTableColumnSeparation, minimumSeparation_);
    if (marks.IsSet(kLayout)) {
        stored +=
            StoreTextAs(table.defaultTableLayout, layout_, table.defaultTableLayout.GetCategory());
    }
    storeTable(kIgnoreHeader, table.ignoreTableHeaderDuringAnalysis, ignoreHeader_);
    storeTable(kBlankLineSeparated, table.couldBeBlankLineSeparated, blankLineSeparated_);
    storeTable(kColspan, table.expectMultipleColspanValues, colspan_);
    storeTable(kZeroWidth, table.columnBoundariesHaveZeroWidth, zeroWidth_);
    storeTable(kMaxLength, target.maxLengthOfCandidateTableLines, maxLineLength_);
    storeTable(kExtending, table.tableExtendingFactor, extendingFactor_);
    storeTable(kMerging, table.columnMergingFactor, mergingFactor_);
    return stored;
}

void TabAnalPage::UpdateControls() {
    View* view = GetView();
    // Without a window there is nothing to enable or hide; SetAttemptTables has already changed
    // the member by then, so the value is kept.
    if (view == nullptr) {
        return;
    }
    // The extending slider and its group are not in the list and stay as they are when
    // attemptTables_ is 0.
    for (int id : {kMaxLength, kMaxLengthLabel, kRowsGroup, kBlankLineSeparated, kColumnsGroup}) {
        view->EnableControl(id, attemptTables_ != 0);
    }
    // Hiding touches only the display: LoadPolicies still fills the members behind these controls.
    for (int id : kHidden) {
        view->ShowControl(id, false);
    }
}

void TabAnalPage::PrepareWindow() {
    View* view = GetView();
    view->SetSliderRange(kExtending, 0, kSliderMaximum);
    view->SetSliderRange(kMerging, 0, kSliderMaximum);
}

void TabAnalPage::RefreshOtherControls() {
    // A factor beyond the slider shows at its end; it stays unless moved.
    View* view = GetView();
    // A factor of 14 shows at 10 while the member keeps 14; without a mark StorePolicies writes
    // nothing for it.
    view->SetSliderPosition(kExtending, std::clamp(extendingFactor_, 0, kSliderMaximum));
    view->SetSliderPosition(kMerging, std::clamp(mergingFactor_, 0, kSliderMaximum));
}

// Ends here without calling lookFor, so a value passed between the two pages does not travel back
// and forth. The mark makes StorePolicies write the value and keeps LoadPolicies from replacing
// it.
void TabAnalPage::SetAttemptTables(int value) {
    attemptTables_ = value;
    marks.Set(kAttemptTables);
    UpdateControls();
    RefreshControls();
}

void TabAnalPage::TakeSlider(int controlId, int& position) {
    TakeValues();
    const int moved = GetView()->GetSliderPosition(controlId);
    // The reference is to the page's own factor, which changes only on a real move: a scroll from
    // 5 that ends on 5 sets no mark here.
    if (moved != position) {
        position = moved;
        marks.Set(controlId);
        MarkModified(true);
    }
}

void TabAnalPage::OnControl(int controlId, ControlEvent event) {
    switch (controlId) {
    case kAttemptTables:
        if (event == ControlEvent::Clicked) {
            // Must precede the call to lookFor, which is given attemptTables_ as the box now
            // stands.
            TakeValues();
            marks.Set(controlId);
            MarkModified(true);
            analysis_.lookFor.SetAttemptTables(attemptTables_);
            UpdateControls();
            RefreshControls();
        }
        break;
    case kSparse:
    case kIgnoreHeader:
    case kBlankLineSeparated:
        if (event == ControlEvent::Clicked) {
            TakeValues();
            marks.Set(controlId);
            MarkModified(true);
            UpdateControls();
            RefreshControls();
        }
        break;
    case kZeroWidth:
    case kColspan:
        if (event == ControlEvent::Clicked) {
            marks.Set(controlId);
            MarkModified(false);
        }
        break;
    case kSeparation:
    case kMaxLength:
        // The separation is marked at each change of its text, the maximum length is not; both are
        // read when the field loses focus, and the controls are refreshed only if
        // TakeChangedNumber returns true.
        if (event == ControlEvent::TextChanged && controlId == kSeparation) {
            marks.Set(controlId);
            MarkModified(false);
        } else if (event == ControlEvent::FocusLost &&
                   TakeChangedNumber(controlId, controlId == kSeparation ? minimumSeparation_
                                                                         : maxLineLength_)) {
            RefreshControls();
        }
        break;
    case kLayout:
        if (event == ControlEvent::TextChanged || event == ControlEvent::FocusLost) {
            if (event == ControlEvent::TextChanged) {
                marks.Set(controlId);
            }
            // The text is taken at every change, so the old one is copied for the comparison.
            // RefreshControls is not called in this case, so the field is not rewritten while the
            // user types.
            const String before = layout_;
            TakeValuesQuietly();
            if (!(before == layout_)) {
                marks.Set(controlId);
                MarkModified(true);
                UpdateControls();
            }
        }
        break;
    case kExtending:
        if (event == ControlEvent::Scrolled) {
            TakeSlider(controlId, extendingFactor_);
        }
        break;
    case kMerging:
        if (event == ControlEvent::Scrolled) {
            TakeSlider(controlId, mergingFactor_);
        }
        break;
    default:
        break;
    }
}

} // namespace vpg
