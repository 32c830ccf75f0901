/*
 * Moves the file structure choices between the page's controls and a policy set. Tables tie check
 * boxes to policies, so loading and storing share one list, while numbers and the justification
 * are handled one by one. Control events set the marks, and these decide what a reload may
 * overwrite and what a store writes. The justification is held as a list position and is
 * translated to and from the policy's alignment value at each load and store.
 */
#include "ui/desktop/sheets/FileStructPage.h"

#include "policies/FC.h"
#include "texts/TextsUtf8.h"

namespace vpg {

namespace {

// Besides naming controls, these ids find the labels, key the entries of checks_ and serve as the
// changed marks.
enum : int {
    kAttributesGroup = 1432,
    kJustificationLabel = 1023,
    kJustification = 1042,
    kDoubleSpaced = 1273,
    kPageMarkers = 1316,
    kMarkerSizeLabel = 1317,
    kMarkerSize = 1318,
    kContentsGroup = 1434,
    kSimple = 1043,
    kCode = 1044,
    kDos = 1455,
    kUnicode = 9119,
    kPcl = 1524,
    kJapanese = 1456,
    kMime = 1463,
    kChangeBars = 1457,
    kIgnoreGroup = 1728,
    kStartLabel = 1725,
    kLinesAtStart = 1724,
    kEndLabel = 1727,
    kLinesAtEnd = 1726,
};

// A pointer to member names the policy without naming a set, so the same row reads from the shown
// set and writes to the target.
struct CheckPolicy {
    int controlId;
    BoolPolicy FC::*policy;
};

// The check boxes stored before the justification, in store order.
constexpr CheckPolicy kContentChecks[] = {
    {kCode, &FC::expectCodeSamples},
    {kSimple, &FC::keepItSimple},
    {kDos, &FC::inputFileContainsDosCharacters},
    {kUnicode, &FC::inputFileContainsUnicodeCharacters},
    {kPcl, &FC::inputFileContainsPclCodes},
    {kJapanese, &FC::inputFileContainsJapaneseCharacters},
    {kMime, &FC::inputFileContainsMimeEncoding},
    {kChangeBars, &FC::inputFileHasChangeBars},
};

// The list's items, by their message texts, and the alignment of each.
struct JustificationChoice {
    // Number of the message that gives the item its text in the current language.
    int messageText;
    // The value kept in the policy, which differs from the item's position in the list.
    int alignment;
};
// The order here is the order of the list. Moving a row needs no other change, except that
// Auto-Detect must stay first, as both translations treat position 0 as the fallback.
constexpr JustificationChoice kJustifications[] = {
    {64, 0}, // Auto-Detect
    {65, 1}, // Left
    {66, 3}, // Right
    {68, 4}, // Justified
    {67, 2}, // Center
};
// Must equal the number of rows above, since it bounds both translations while the list itself is
// filled from the whole table.
constexpr int kJustificationCount = 5;

} // namespace

// The search starts at 1, because 0 is the answer both for Auto-Detect and for an alignment the
// table lacks. Alignment 4 gives item 3, and alignment 7 gives item 0.
int JustificationItem(int alignment) {
    for (int item = 1; item < kJustificationCount; ++item) {
        if (kJustifications[item].alignment == alignment) {
            return item;
        }
    }
    return 0;
}

// The reverse of JustificationItem: item 3 gives alignment 4. A position outside the list, such as
// -1 or 5, gives 0, the value of Auto-Detect.
int JustificationAlignment(int item) {
    return item >= 1 && item < kJustificationCount ? kJustifications[item].alignment : 0;
}

FileStructPage::FileStructPage() : PropertyPage(kDialogId, kPageCode) {
    // Creates an entry for every check box before any is used. OnControl later relies on these
    // keys to tell a check box from another control, so a new box must be added here as well.
    for (int id : {kSimple, kCode, kDoubleSpaced, kPageMarkers, kChangeBars, kDos, kJapanese, kMime,
                   kPcl, kUnicode}) {
        checks_[id] = 0;
    }
    exchange.Check(kSimple, checks_[kSimple]);
    exchange.Check(kCode, checks_[kCode]);
    exchange.Check(kDoubleSpaced, checks_[kDoubleSpaced]);
    exchange.Check(kPageMarkers, checks_[kPageMarkers]);
    exchange.Number(kMarkerSize, pageMarkerSize_, true);
    exchange.Selection(kJustification, justification_);
    exchange.Check(kChangeBars, checks_[kChangeBars]);
    exchange.Check(kDos, checks_[kDos]);
    exchange.Check(kJapanese, checks_[kJapanese]);
    exchange.Check(kMime, checks_[kMime]);
    exchange.Check(kPcl, checks_[kPcl]);
    exchange.Number(kLinesAtStart, linesAtStart_, true);
    exchange.Number(kLinesAtEnd, linesAtEnd_, true);
    exchange.Check(kUnicode, checks_[kUnicode]);
}

std::vector<ControlSpec> FileStructPage::BuildControls() const {
    const auto check = [this](int id, int row, int group) {
        return ControlSpec{id, ControlKind::CheckBox, Label(id), row, 0, 2, 1, group};
    };
    const auto label = [this](int id, int row, int group) {
        return ControlSpec{id, ControlKind::Label, Label(id), row, 0, 1, 1, group};
    };
    // Number fields take no label of their own; each sits in column 1 beside the label in the same
    // row.
    const auto number = [](int id, int row, int group) {
        return ControlSpec{id, ControlKind::Edit, "", row, 1, 1, 1, group, 0, 6};
    };
    return {
        {kAttributesGroup, ControlKind::GroupBox, Label(kAttributesGroup), 0, 0, 1, 1, 0, kStretch},
        label(kJustificationLabel, 0, kAttributesGroup),
        {kJustification, ControlKind::DropDownList, "", 0, 1, 1, 1, kAttributesGroup},
        check(kDoubleSpaced, 1, kAttributesGroup),
        check(kPageMarkers, 2, kAttributesGroup),
        label(kMarkerSizeLabel, 3, kAttributesGroup),
        number(kMarkerSize, 3, kAttributesGroup),
        {kContentsGroup, ControlKind::GroupBox, Label(kContentsGroup), 0, 1, 1, 2, 0, kStretch},
        check(kSimple, 0, kContentsGroup),
        check(kCode, 1, kContentsGroup),
        check(kDos, 2, kContentsGroup),
        check(kUnicode, 3, kContentsGroup),
        check(kPcl, 4, kContentsGroup),
        check(kJapanese, 5, kContentsGroup),
        check(kMime, 6, kContentsGroup),
        check(kChangeBars, 7, kContentsGroup),
        {kIgnoreGroup, ControlKind::GroupBox, Label(kIgnoreGroup), 1, 0, 1, 1, 0, kStretch},
        label(kStartLabel, 0, kIgnoreGroup),
        number(kLinesAtStart, 0, kIgnoreGroup),
        label(kEndLabel, 1, kIgnoreGroup),
        number(kLinesAtEnd, 1, kIgnoreGroup),
    };
}

void FileStructPage::LoadPolicies(const FC& shown, const FC* /*secondary*/) {
    // Only the boxes in the shared table are loaded here. Double spacing and page markers are not
    // in it and follow below.
    for (const CheckPolicy& check : kContentChecks) {
        if (!marks.IsSet(check.controlId)) {
            checks_[check.controlId] = (shown.*check.policy).GetValue();
        }
    }
    // The rows hold plain numbers instead of policies, so the justification can enter already
    // translated: a stored alignment of 2 is loaded as item 4.
    const struct {
        int id;
        int& member;
        int value;
    } values[] = {
        {kDoubleSpaced, checks_[kDoubleSpaced], shown.inputFileIsDoubleSpaced.GetValue()},
        {kPageMarkers, checks_[kPageMarkers], shown.inputFileHasPageMarkers.GetValue()},
        {kMarkerSize, pageMarkerSize_, shown.pageMarkerSizeInLines.GetValue()},
        {kLinesAtStart, linesAtStart_, shown.linesToIgnoreAtStartOfFile.GetValue()},
        {kLinesAtEnd, linesAtEnd_, shown.linesToIgnoreAtEndOfFile.GetValue()},
        {kJustification, justification_, JustificationItem(shown.textJustification.GetValue())},
    };
    for (const auto& value : values) {
        if (!marks.IsSet(value.id)) {
            value.member = value.value;
        }
    }
}

int FileStructPage::StorePolicies(FC& target) {
    int stored = 0;
    // The store order is fixed by the table and then by the sequence of tests below, which differs
    // from the order in which the values are loaded.
    for (const CheckPolicy& check : kContentChecks) {
        if (marks.IsSet(check.controlId)) {
            stored += StoreValue(target.*check.policy, checks_[check.controlId]);
        }
    }
    if (marks.IsSet(kLinesAtStart)) {
        stored += StoreValue(target.linesToIgnoreAtStartOfFile, linesAtStart_);
    }
    if (marks.IsSet(kLinesAtEnd)) {
        stored += StoreValue(target.linesToIgnoreAtEndOfFile, linesAtEnd_);
    }
    if (marks.IsSet(kDoubleSpaced)) {
        stored += StoreValue(target.inputFileIsDoubleSpaced, checks_[kDoubleSpaced]);
    }
    if (marks.IsSet(kJustification)) {
        // The justification steers the analysis: its pass runs again.
        stored += StoreValueAs(target.textJustification, JustificationAlignment(justification_), 2);
    }
    if (marks.IsSet(kPageMarkers)) {
        stored += StoreValue(target.inputFileHasPageMarkers, checks_[kPageMarkers]);
    }
    if (marks.IsSet(kMarkerSize)) {
        stored += StoreValue(target.pageMarkerSizeInLines, pageMarkerSize_);
    }
    return stored;
}

// The marker size and its label can be used only while the page markers box is checked. Without a
// window there is nothing to enable.
void FileStructPage::UpdateControls() {
    if (View* view = GetView()) {
        view->EnableControl(kMarkerSize, checks_[kPageMarkers] != 0);
        view->EnableControl(kMarkerSizeLabel, checks_[kPageMarkers] != 0);
    }
}

// BuildControls describes the justification list without items, so they are added here.
void FileStructPage::PrepareWindow() {
    FillJustificationList();
}

// Runs repeatedly over the life of a window, so the old items are cleared first; otherwise they
// would pile up. Items are added in table order, because the selected position is used as an index
// into that table.
void FileStructPage::FillJustificationList() {
    if (View* view = GetView()) {
        view->ClearItems(kJustification);
        for (const JustificationChoice& choice : kJustifications) {
            view->AddItem(kJustification, MessageUtf8(choice.messageText));
        }
    }
}

void FileStructPage::OnSetActive() {
    PropertyPage::OnSetActive();
    // Refilling empties the list and with it the selection, so the controls are refreshed
    // afterwards from the members.
    FillJustificationList();
    RefreshControls();
}

void FileStructPage::UpdateToolTipTexts(int languageCode) {
    PropertyPage::UpdateToolTipTexts(languageCode);
    // The item texts depend on the language, so the list is rebuilt, and then the selection is
    // restored.
    FillJustificationList();
    RefreshControls();
}

// Gives the member behind a number field, or null for other controls, which lets OnControl treat
// the three fields alike.
int* FileStructPage::NumberOf(int controlId) {
    switch (controlId) {
    case kMarkerSize:
        return &pageMarkerSize_;
    case kLinesAtStart:
        return &linesAtStart_;
    case kLinesAtEnd:
        return &linesAtEnd_;
    default:
        return nullptr;
    }
}

void FileStructPage::OnControl(int controlId, ControlEvent event) {
    if (int* number = NumberOf(controlId)) {
        // A number is taken when the focus leaves its field, so half-typed values are not stored
        // as changes. Until then, typing a marker size enables Apply but does not mark the sheet;
        // typing in the two line counts does nothing.
        if (event == ControlEvent::FocusLost) {
            TakeChangedNumber(controlId, *number);
        } else if (event == ControlEvent::TextChanged && controlId == kMarkerSize) {
            MarkModified(false);
        }
        return;
    }
    const bool choice = controlId == kJustification && event == ControlEvent::Selected;
    // Only ids with an entry in checks_ count as check boxes; clicks on other controls are
    // ignored.
    const bool click = event == ControlEvent::Clicked && checks_.count(controlId) != 0;
    if (!choice && !click) {
        return;
    }
    marks.Set(controlId);
    MarkModified(true);
    TakeValues();
    // Page markers is the one box that other controls depend on, so only its click updates them.
    if (controlId == kPageMarkers) {
        UpdateControls();
        RefreshControls();
    }
}

} // namespace vpg
