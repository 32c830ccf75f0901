/*
 * Shows the level count and one line of text per heading and contents level, and lets each level's
 * style be edited in a nested HeadingDetailsDialog. Everything works on levels_, a copy of the
 * caller's set made in the constructor and bound to the controls through exchange_. Control events
 * pull the window's values into levels_, set the changed flags and enable or grey the rows; Run
 * copies levels_ back to the caller after OK, flags included. Any other end of the dialog leaves
 * the caller's set as it was.
 */
#include "ui/desktop/sheets/HeadingLevelsDialog.h"

#include "texts/DialogTexts.h"
#include "texts/TextTables.h"
#include "texts/TextsUtf8.h"
#include "texts/ToolTips.h"
#include "ui/desktop/BaseDialog.h"
#include "ui/desktop/ViewTextTargets.h"
#include "ui/desktop/sheets/BaseSheet.h"
#include "ui/desktop/sheets/DialogLabel.h"
#include "ui/desktop/sheets/HeadingDetailsDialog.h"
#include "ui/desktop/sheets/RefusalMessage.h"
#include "ui/platform/Platform.h"
#include "ui/platform/WindowSpec.h"

namespace vpg {

namespace {

enum : int {
    kNumbered = 2015,
    kHeadingsGroup = 1410,
    kHeadingsAt = 1029,
    kLevelCount = 2028,
    kHeadingLevelsLabel = 1030,
    kContentsGroup = 1411,
    kContentsAt = 1039,
    kContentsCount = 1400,
    kContentsLevelsLabel = 1041,
};

// Heading level k (0-3) and contents level k: their label, text and button.
struct LevelRow {
    int label;
    int edit;
    int button;
};
// The ids do not run evenly (1035, 2036, 1037, 1038), so rows are found through these tables and
// not by adding k to a first id.
constexpr LevelRow kHeadingRows[] = {
    {1031, 1035, 1165}, {1032, 2036, 1166}, {1033, 1037, 1167}, {1034, 1038, 9001}};
constexpr LevelRow kContentsRows[] = {
    {1042, 1046, 9002}, {1043, 1047, 9003}, {1044, 1048, 9004}, {1045, 1049, 9005}};
constexpr int kRows = HeadingLevels::kEditedLevels;
constexpr int kTextWidth = 30;

// Row 0 of each group holds the count line, so level k goes to row 1 + k. The level edits start
// empty here and get their texts from Refresh.
std::vector<ControlSpec> LevelsControls() {
    const auto text = [](int id, int row, int column, int group) {
        return ControlSpec{id, ControlKind::Label, DialogLabel(202, id), row, column, 1, 1, group};
    };
    std::vector<ControlSpec> controls = {
        {kNumbered, ControlKind::CheckBox, DialogLabel(202, kNumbered), 0, 0, 2},
        {kHeadingsGroup, ControlKind::GroupBox, DialogLabel(202, kHeadingsGroup), 1, 0, 2, 1, 0,
         kStretch},
        text(kHeadingsAt, 0, 0, kHeadingsGroup),
        {kLevelCount, ControlKind::Edit, "", 0, 1, 1, 1, kHeadingsGroup, 0, 4},
        text(kHeadingLevelsLabel, 0, 2, kHeadingsGroup),
        {kContentsGroup, ControlKind::GroupBox, DialogLabel(202, kContentsGroup), 2, 0, 2, 1, 0,
         kStretch},
        text(kContentsAt, 0, 0, kContentsGroup),
        {kContentsCount, ControlKind::Edit, "", 0, 1, 1, 1, kContentsGroup, 0, 4},
        text(kContentsLevelsLabel, 0, 2, kContentsGroup),
        {kOkButton, ControlKind::PushButton, DialogLabel(202, kOkButton), 3, 0, 1, 1, 0,
         kDefaultButton | kAlignRight},
        {kCancelButton, ControlKind::PushButton, DialogLabel(202, kCancelButton), 3, 1},
    };
    // Each array becomes a pointer to its first row inside the pair, which lets a single loop
    // build both groups.
    for (const auto& [rows, group] : {std::pair{kHeadingRows, int{kHeadingsGroup}},
                                      std::pair{kContentsRows, int{kContentsGroup}}}) {
        for (int k = 0; k < kRows; ++k) {
            controls.push_back(text(rows[k].label, 1 + k, 0, group));
            controls.push_back(
                {rows[k].edit, ControlKind::Edit, "", 1 + k, 1, 2, 1, group, kStretch, kTextWidth});
            controls.push_back({rows[k].button, ControlKind::PushButton,
                                DialogLabel(202, rows[k].button), 1 + k, 3, 1, 1, group});
        }
    }
    return controls;
}

// The level (0-3 heading, 4-7 contents) whose "Edit level" button this is;
// -1 for another control.
int LevelOfButton(int controlId) {
    for (int k = 0; k < kRows; ++k) {
        if (kHeadingRows[k].button == controlId) {
            return k;
        }
        if (kContentsRows[k].button == controlId) {
            // Contents levels follow the four heading levels: button 9003 is contents row 1 and
            // gives 5, which EditLevel turns back into index 1.
            return kRows + k;
        }
    }
    return -1;
}

bool IsLevelEdit(int controlId) {
    for (int k = 0; k < kRows; ++k) {
        if (kHeadingRows[k].edit == controlId || kContentsRows[k].edit == controlId) {
            return true;
        }
    }
    return false;
}

// A level count outside the styles a policy set holds is refused.
constexpr int kMostLevels = kHeadingLevels;

} // namespace

// The copy is made before the bindings so that the exchange starts from the caller's values. The
// caller's set is kept by reference in result_ and must outlive the dialog. The count is bound
// with the range 0 to kMostLevels, so a larger one comes back from Take as a refusal.
HeadingLevelsDialog::HeadingLevelsDialog(BaseSheet& sheet, View* parent, HeadingLevels& levels)
    : sheet_(sheet), parent_(parent), result_(levels) {
    levels_.CopyFrom(levels);
    exchange_.Number(kLevelCount, levels_.levelCount, true, 0, kMostLevels);
    for (int k = 0; k < kRows; ++k) {
        exchange_.Text(kHeadingRows[k].edit, levels_.headingTexts[k]);
    }
    for (int k = 0; k < kRows; ++k) {
        exchange_.Text(kContentsRows[k].edit, levels_.contentsTexts[k]);
    }
    exchange_.Text(kContentsCount, levels_.contentsCount);
    exchange_.Check(kNumbered, levels_.numbered);
}

HeadingLevelsDialog::~HeadingLevelsDialog() = default;

// Asked for anew at each use, so the texts follow the language current at that moment.
CodePage HeadingLevelsDialog::TextCodePage() const {
    return LanguageCodePage(sheet_.GetOwner().CurrentLanguage);
}

void HeadingLevelsDialog::CreateWindow() {
    WindowSpec spec;
    spec.templateId = kDialogId;
    spec.controls = LevelsControls();
    view_ = sheet_.GetOwner().GetPlatform().CreateView(spec, *this, parent_);
    ViewDialogTarget texts(view_.get());
    ApplyDialogTexts(texts, kDialogId);
    // Reads levels_ and not the controls, so it can run before Refresh has filled them.
    UpdateControls();
    if (sheet_.GetOwner().Settings.ToolTipsOn) {
        for (int id : ToolTipControls(kDialogId)) {
            view_->SetToolTip(id, ToolTipUtf8(id));
        }
    }
    Refresh();
}

bool HeadingLevelsDialog::Run() {
    CreateWindow();
    const bool ok = view_->RunModal() == kOkButton;
    view_.reset();
    // The changed flags travel with the values; HeadingPage turns them into its marks.
    if (ok) {
        result_.CopyFrom(levels_);
    }
    return ok;
}

void HeadingLevelsDialog::Refresh() {
    exchange_.Refresh(*view_, TextCodePage());
}

// Row k is enabled when headings are numbered and the level count reaches k + 1: a count of 2
// enables rows 0 and 1 in both groups. The contents rows follow the heading count too, not
// contentsCount. The "Numbered headings" box is left out, since greying it would leave no way to
// switch numbering back on.
void HeadingLevelsDialog::UpdateControls() {
    const bool numbered = levels_.numbered != 0;
    for (int id : {kLevelCount, kContentsCount, kHeadingsAt, kHeadingLevelsLabel, kContentsAt,
                   kContentsLevelsLabel}) {
        view_->EnableControl(id, numbered);
    }
    for (int k = 0; k < kRows; ++k) {
        const bool row = numbered && levels_.levelCount >= k + 1;
        for (const LevelRow* rows : {kHeadingRows, kContentsRows}) {
            view_->EnableControl(rows[k].label, row);
            view_->EnableControl(rows[k].button, row);
            // The level texts stay greyed whatever the count; they change through the details
            // dialog.
            view_->EnableControl(rows[k].edit, false);
        }
    }
}

// Levels 0 to 3 pick a heading style and 4 to 7 a contents style, so level 6 edits
// contentsStyles[2]. The details dialog works on a local style, which replaces the kept one after
// OK.
void HeadingLevelsDialog::EditLevel(int level) {
    const bool heading = level < kRows;
    const int index = heading ? level : level - kRows;
    HeadingStyle& kept = heading ? levels_.headingStyles[index] : levels_.contentsStyles[index];
    HeadingStyle style;
    style.CopyFrom(kept);
    HeadingDetailsDialog details(sheet_.GetOwner().GetPlatform(), view_.get(), style,
                                 TextCodePage());
    if (!details.Run()) {
        return;
    }
    kept.CopyFrom(style);
    String& text = heading ? levels_.headingTexts[index] : levels_.contentsTexts[index];
    // The text must be made again from the edited style: HeadingPage stores a heading level by
    // parsing this text, so a stale one would lose the edit.
    style.Format(index, text);
    // Contents levels are shown and edited only: their edit stores nothing.
    levels_.stylesEdited = levels_.stylesEdited || heading;
    sheet_.MarkModified(true);
    Refresh();
}

void HeadingLevelsDialog::OnControlEvent(int controlId, ControlEvent event) {
    if (event == ControlEvent::TextChanged &&
        (controlId == kLevelCount || IsLevelEdit(controlId))) {
        (controlId == kLevelCount ? levels_.levelCountChanged : levels_.stylesEdited) = true;
        sheet_.MarkModified(true);
        // Take has to come before UpdateControls, which greys the rows by levels_.levelCount; the
        // other way round the rows would follow the count before this keystroke.
        exchange_.Take(*view_); // a refused count is told at OK
        UpdateControls();
        return;
    }
    if (event != ControlEvent::Clicked) {
        return;
    }
    if (controlId == kNumbered) {
        levels_.numberedChanged = true;
        sheet_.MarkModified(true);
        // The new state of the box must be in levels_.numbered before the controls are enabled or
        // greyed by it.
        exchange_.Take(*view_);
        UpdateControls();
    } else if (const int level = LevelOfButton(controlId); level >= 0) {
        EditLevel(level);
    } else if (controlId == kOkButton) {
        // Values are taken once more here, so the window closes on what it shows at this moment.
        // Any refusal keeps it open, and the first one is shown.
        const std::vector<Refusal> refusals = exchange_.Take(*view_);
        if (refusals.empty()) {
            view_->EndModal(kOkButton);
        } else {
            ShowRefusal(sheet_.GetOwner().GetPlatform(), *view_, refusals.front());
        }
    } else if (controlId == kCancelButton) {
        view_->EndModal(kCancelButton);
    }
}

// Ends the run with the same result as Cancel, so Run returns false and the edits in levels_ are
// dropped.
void HeadingLevelsDialog::OnClose() {
    view_->EndModal(kCancelButton);
}

} // namespace vpg
