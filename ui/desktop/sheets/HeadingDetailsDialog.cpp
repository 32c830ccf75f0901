/*
 * Edits a single heading style in a modal window. The constructor copies the style's fields into
 * members and binds those members to control ids in exchange_; CreateWindow builds the view and
 * has exchange_ show the members. While the window runs, nothing is read from it until OK, when
 * TakeIntoStyle pulls the controls into the members and, if no value is refused, writes the
 * members into the caller's style. Cancel and closing the window end the run without touching the
 * style.
 */
#include "ui/desktop/sheets/HeadingDetailsDialog.h"

#include "policies/HeadingStyle.h"
#include "texts/DialogTexts.h"
#include "ui/desktop/ViewTextTargets.h"
#include "ui/desktop/sheets/DialogLabel.h"
#include "ui/desktop/sheets/RefusalMessage.h"
#include "ui/platform/Platform.h"
#include "ui/platform/WindowSpec.h"

namespace vpg {

namespace {

// The same ids serve as keys to the label texts, through DialogLabel(159, id), so a changed id
// loses its text as well as its binding.
enum : int {
    kPositionGroup = 1422,
    kIndentLabel = 1378,
    kIndent = 1153,
    kPrefixLabel = 1379,
    kPrefix = 1154,
    kFormattingGroup = 1423,
    kTypeLabel = 1380,
    kSeparatorLabel = 1381,
    kSeparator = 1157,
    kTrailingLetter = 1159,
    kBracketsGroup = 1424,
    kLeadingLabel = 1382,
    kLeading = 1155,
    kTrailingLabel = 1383,
    kTrailing = 1158,
};

// The numbering-type buttons in their order, each with the type its label
// names (1 N, 2 a, 3 i, 4 A, 5 I).
struct NumberingButton {
    int controlId;
    int numberingType;
};
// The order here sets both the row on screen and the value of position_, which is an index into
// this table and not a numbering type. The two differ: type 4 stands at index 2 and type 3 at
// index 3.
constexpr NumberingButton kNumberingButtons[] = {
    {1160, 1}, // Numeric
    {1161, 2}, // alphabetic
    {1163, 4}, // ALPHABETIC
    {1162, 3}, // roman numeral
    {1164, 5}, // ROMAN NUMERAL
};

// A type outside 1 to 5 gives -1, so the dialog opens with no position chosen, and TakeIntoStyle
// then leaves the style's type as it was.
int PositionOfType(int numberingType) {
    for (int i = 0; i < static_cast<int>(std::size(kNumberingButtons)); ++i) {
        if (kNumberingButtons[i].numberingType == numberingType) {
            return i;
        }
    }
    return -1;
}

// Rows and columns start again at 0 inside each group box; the last id argument names the box a
// control belongs to, and 0 puts it in the window itself.
std::vector<ControlSpec> DetailsControls() {
    const auto label = [](int id, int row, int group) {
        return ControlSpec{id, ControlKind::Label, DialogLabel(159, id), row, 0, 1, 1, group};
    };
    const auto edit = [](int id, int row, int group, int width) {
        return ControlSpec{id, ControlKind::Edit, "", row, 1, 1, 1, group, kStretch, width};
    };
    std::vector<ControlSpec> controls = {
        {kPositionGroup, ControlKind::GroupBox, DialogLabel(159, kPositionGroup), 0, 0, 2, 1, 0,
         kStretch},
        label(kIndentLabel, 0, kPositionGroup),
        edit(kIndent, 0, kPositionGroup, 6),
        label(kPrefixLabel, 1, kPositionGroup),
        edit(kPrefix, 1, kPositionGroup, 16),
        {kFormattingGroup, ControlKind::GroupBox, DialogLabel(159, kFormattingGroup), 1, 0, 1, 1, 0,
         kStretch},
        {kTypeLabel, ControlKind::Label, DialogLabel(159, kTypeLabel), 0, 0, 2, 1,
         kFormattingGroup},
        label(kSeparatorLabel, 6, kFormattingGroup),
        edit(kSeparator, 6, kFormattingGroup, 4),
        {kTrailingLetter, ControlKind::CheckBox, DialogLabel(159, kTrailingLetter), 7, 0, 2, 1,
         kFormattingGroup},
        {kBracketsGroup, ControlKind::GroupBox, DialogLabel(159, kBracketsGroup), 1, 1, 1, 1, 0,
         kStretch},
        label(kLeadingLabel, 0, kBracketsGroup),
        edit(kLeading, 0, kBracketsGroup, 4),
        label(kTrailingLabel, 1, kBracketsGroup),
        edit(kTrailing, 1, kBracketsGroup, 4),
        {kOkButton, ControlKind::PushButton, DialogLabel(159, kOkButton), 2, 0, 1, 1, 0,
         kDefaultButton | kAlignRight},
        {kCancelButton, ControlKind::PushButton, DialogLabel(159, kCancelButton), 2, 1},
    };
    // The five buttons take rows 1 to 5 of the formatting group, between the type label in row 0
    // and the separator in row 6. A sixth type would need the separator and the check box moved
    // down. The first button alone carries kGroupStart, so that the five count as one set.
    for (int i = 0; i < static_cast<int>(std::size(kNumberingButtons)); ++i) {
        const int id = kNumberingButtons[i].controlId;
        controls.push_back({id, ControlKind::RadioButton, DialogLabel(159, id), 1 + i, 0, 2, 1,
                            kFormattingGroup, i == 0 ? kGroupStart : 0u});
    }
    return controls;
}

} // namespace

HeadingDetailsDialog::HeadingDetailsDialog(Platform& platform, View* parent, HeadingStyle& style,
                                           CodePage codePage)
    : platform_(platform), parent_(parent), style_(style), codePage_(codePage),
      leadingBrackets_(style.leadingBrackets), prefixWord_(style.prefixWord),
      trailingBrackets_(style.trailingBrackets), trailingLetter_(style.trailingLetter),
      position_(PositionOfType(style.numberingType)), indent_(style.indent) {
    exchange_.Number(kIndent, indent_, true);
    exchange_.Text(kPrefix, prefixWord_);
    // Ids are collected in table order, so the position the exchange reports can index
    // kNumberingButtons directly.
    std::vector<int> buttons;
    for (const NumberingButton& button : kNumberingButtons) {
        buttons.push_back(button.controlId);
    }
    exchange_.RadioGroup(buttons, position_);
    exchange_.Text(kSeparator, separator_);
    exchange_.Check(kTrailingLetter, trailingLetter_);
    exchange_.Text(kLeading, leadingBrackets_);
    exchange_.Text(kTrailing, trailingBrackets_);
}

HeadingDetailsDialog::~HeadingDetailsDialog() = default;

// The view has to exist before the texts and the values can be put into it, so CreateView comes
// first and Refresh last.
void HeadingDetailsDialog::CreateWindow() {
    WindowSpec spec;
    spec.templateId = kDialogId;
    spec.controls = DetailsControls();
    view_ = platform_.CreateView(spec, *this, parent_);
    ViewDialogTarget texts(view_.get());
    ApplyDialogTexts(texts, kDialogId);
    exchange_.Refresh(*view_, codePage_);
}

// The kOkButton result comes from TakeIntoStyle alone, after it has written the style, so true
// means the style is already up to date. GetView returns null once Run is over.
bool HeadingDetailsDialog::Run() {
    CreateWindow();
    const bool ok = view_->RunModal() == kOkButton;
    view_.reset();
    return ok;
}

// A refusal returns before the first write to style_, so the style is never half updated; the
// first refusal is shown and the window stays open for a correction.
void HeadingDetailsDialog::TakeIntoStyle() {
    const std::vector<Refusal> refusals = exchange_.Take(*view_);
    if (!refusals.empty()) {
        ShowRefusal(platform_, *view_, refusals.front());
        return;
    }
    style_.prefixWord = prefixWord_;
    style_.leadingBrackets = leadingBrackets_;
    style_.trailingBrackets = trailingBrackets_;
    style_.indent = indent_;
    style_.trailingLetter = trailingLetter_;
    // With no button chosen position_ is -1, which must not index the table.
    if (position_ >= 0) {
        style_.numberingType = kNumberingButtons[position_].numberingType;
    }
    // The count depends on whether there is a prefix, not on how many words it has: "Section" and
    // "Part of" both give 2, an empty prefix gives 1.
    style_.prefixWordCount = prefixWord_.GetLength() > 0 ? 2 : 1;
    view_->EndModal(kOkButton);
}

void HeadingDetailsDialog::OnControlEvent(int controlId, ControlEvent event) {
    if (event != ControlEvent::Clicked) {
        return;
    }
    if (controlId == kOkButton) {
        TakeIntoStyle();
    } else if (controlId == kCancelButton) {
        view_->EndModal(kCancelButton);
    }
}

void HeadingDetailsDialog::OnClose() {
    view_->EndModal(kCancelButton);
}

} // namespace vpg
