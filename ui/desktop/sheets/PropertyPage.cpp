/*
 * Carries a property page through the life of its window and stands between the controls and the
 * policies. A user event enters at OnControlEvent, which begins a new action and calls the derived
 * page's OnControl; from there the take methods run the exchange and report a refusal. The store
 * helpers later write values into policies and tell the owner. view_ is null while there is no
 * window, and taking values then counts as success.
 */
#include "ui/desktop/sheets/PropertyPage.h"

#include "policies/IntPolicy.h"
#include "policies/TextPolicy.h"
#include "texts/DialogTexts.h"
#include "texts/TextTables.h"
#include "texts/TextsUtf8.h"
#include "texts/ToolTips.h"
#include "ui/desktop/BaseDialog.h"
#include "ui/desktop/ViewTextTargets.h"
#include "ui/desktop/sheets/BaseSheet.h"
#include "ui/desktop/sheets/DialogLabel.h"
#include "ui/desktop/sheets/RefusalMessage.h"

namespace vpg {

PropertyPage::PropertyPage(int dialogId, int pageCode) : dialogId_(dialogId), pageCode_(pageCode) {}

PropertyPage::~PropertyPage() = default;

WindowSpec PropertyPage::BuildSpec() const {
    WindowSpec spec;
    spec.templateId = dialogId_;
    spec.kind = WindowKind::Page;
    spec.controls = BuildControls();
    return spec;
}

std::string PropertyPage::Label(int controlId) const {
    return DialogLabel(dialogId_, controlId);
}

void PropertyPage::RefreshControls() {
    if (view_ == nullptr) {
        return;
    }
    exchange.Refresh(*view_, LanguageCodePage(Owner().CurrentLanguage));
    RefreshOtherControls();
}

void PropertyPage::OnSetActive() {
    if (sheet_ != nullptr) {
        sheet_->currentPageCode = pageCode_;
    }
    UpdateControls();
    // Runs once per window, as AttachWindow clears the flag again.
    if (!activated_ && view_ != nullptr) {
        activated_ = true;
        if (Owner().Settings.ToolTipsOn) {
            ShowToolTips(true);
        }
    }
}

bool PropertyPage::OnKillActive() {
    return Take(TakeMode::Commit);
}

void PropertyPage::UpdateToolTipTexts(int /*languageCode*/) {
    if (view_ == nullptr) {
        return;
    }
    ViewDialogTarget target(view_);
    ApplyDialogTexts(target, dialogId_);
    if (tipsShown_) {
        ShowToolTips(true);
    }
}

void PropertyPage::SwitchToolTips(bool on) {
    if (view_ != nullptr && activated_) {
        ShowToolTips(on);
    }
}

// Needs a window, which its callers check first. Switching off gives each control an empty tip.
void PropertyPage::ShowToolTips(bool on) {
    for (int id : ToolTipControls(dialogId_)) {
        view_->SetToolTip(id, on ? ToolTipUtf8(id) : std::string());
    }
    tipsShown_ = on;
}

void PropertyPage::AttachWindow(View& view) {
    view_ = &view;
    activated_ = false;
    tipsShown_ = false;
    // Comes after the resets, so the derived page prepares its controls with view_ already set.
    PrepareWindow();
}

void PropertyPage::DetachWindow() {
    view_ = nullptr;
    activated_ = false;
    tipsShown_ = false;
}

bool PropertyPage::FinishEditing() {
    if (view_ == nullptr) {
        return true;
    }
    for (int id : exchange.PendingEdits(*view_)) {
        // Calls OnControl directly, because OnControlEvent would begin a new action and let the
        // OnKillActive below report the same refusal a second time.
        OnControl(id, ControlEvent::FocusLost);
        // Handling the event may have detached the window; nothing is left to take then.
        if (view_ == nullptr) {
            return true;
        }
    }
    return OnKillActive();
}

void PropertyPage::OnControlEvent(int controlId, ControlEvent event) {
    BeginAction();
    OnControl(controlId, event);
}

bool PropertyPage::TakeValues() {
    return Take(TakeMode::Report);
}

bool PropertyPage::TakeValuesQuietly() {
    return Take(TakeMode::Quiet);
}

// Takes all values, then decides whether to show the first refusal. Quiet never shows it, Report
// skips it if the same control and text were the last reported, and Commit shows it even then,
// because the page is being left. In every mode an action that has already reported stays silent
// but still returns false.
bool PropertyPage::Take(TakeMode mode) {
    if (view_ == nullptr) {
        return true;
    }
    const std::vector<Refusal> refusals = exchange.Take(*view_);
    if (refusals.empty()) {
        lastReported_ = Refusal{}; // a value refused again later is told again
        return true;
    }
    const Refusal& first = refusals.front();
    const bool reportedBefore =
        first.controlId == lastReported_.controlId && first.text == lastReported_.text;
    if (mode != TakeMode::Quiet && !reportedInAction_ &&
        (mode == TakeMode::Commit || !reportedBefore)) {
        Report(first);
    }
    return false;
}

void PropertyPage::Report(const Refusal& refusal) {
    reportedInAction_ = true;
    // Recorded before the message box opens, so that a Report take that runs meanwhile finds the
    // refusal already told.
    lastReported_ = refusal;
    ShowRefusal(GetPlatform(), *view_, refusal);
}

// The member must be one registered with the exchange: it is a reference, so it changes during
// TakeValues. Going from 5 to 8 returns true; a refused entry leaves 5 in place and returns false.
bool PropertyPage::TakeChangedNumber(int controlId, const int& member) {
    const int before = member;
    TakeValues();
    if (member == before) {
        return false;
    }
    marks.Set(controlId);
    MarkModified(true);
    UpdateControls();
    return true;
}

void PropertyPage::MarkModified(bool changed) {
    if (sheet_ != nullptr) {
        sheet_->MarkModified(changed);
    }
}

// Needs a sheet, so SetSheet comes before any call that reaches the owner.
BaseDialog& PropertyPage::Owner() const {
    return sheet_->GetOwner();
}

Platform& PropertyPage::GetPlatform() const {
    return Owner().GetPlatform();
}

// The value and the flag are in place before the owner is told. The fixed 1 lets StorePolicies add
// up its calls.
int PropertyPage::StoreValue(IntPolicy& policy, int value) {
    policy.SetValue(value);
    policy.SetSetFlag(1);
    Owner().NotifyPolicyChange(policy);
    return 1;
}

int PropertyPage::StoreText(TextPolicy& policy, const String& text) {
    policy.SetText(text);
    policy.SetSetFlag(1);
    Owner().NotifyPolicyChange(policy);
    return 1;
}

int PropertyPage::StoreValueAs(IntPolicy& policy, int value, int category) {
    policy.SetValue(value);
    policy.SetSetFlag(1);
    NotifyCategoryChange(category);
    return 1;
}

int PropertyPage::StoreTextAs(TextPolicy& policy, const String& text, int category) {
    policy.SetText(text);
    policy.SetSetFlag(1);
    NotifyCategoryChange(category);
    return 1;
}

void PropertyPage::NotifyCategoryChange(int category) {
    Owner().NotifyCategoryChange(category);
}

} // namespace vpg
