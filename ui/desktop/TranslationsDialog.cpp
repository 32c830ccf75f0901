/*
 * Shows a few labels and a button that opens a web page. The window is first labelled from
 * TranslationsDialogSpec; when it is shown and has an owner, OnShown applies the dialog texts
 * again. The owner also decides whether a click on the page button does anything.
 */
#include "ui/desktop/TranslationsDialog.h"

#include "texts/DialogTexts.h"
#include "texts/TextsUtf8.h"
#include "ui/desktop/BaseDialog.h"
#include "ui/desktop/ViewTextTargets.h"
#include "ui/desktop/WebAddress.h"
#include "ui/platform/Platform.h"
#include "ui/platform/WindowSpec.h"

namespace vpg {

namespace {

constexpr int kVolunteers = 1449;
constexpr int kHelpWanted = 1450;
constexpr int kContactDetails = 1451;
constexpr int kContactMailbox = 1448;
// The number of a text, unlike the control numbers above it. The text serves both as the button's
// label and as the address to open, so the two stay the same.
constexpr int kTranslationsPage = 680;

} // namespace

WindowSpec TranslationsDialogSpec() {
    WindowSpec spec;
    spec.templateId = TranslationsDialog::kTemplateId;
    spec.caption = UiTextUtf8(675);
    spec.controls = {
        {kVolunteers, ControlKind::Label, UiTextUtf8(676), 0, 0, 2},
        {kHelpWanted, ControlKind::Label, UiTextUtf8(677), 1, 0, 2},
        {kContactDetails, ControlKind::Label, UiTextUtf8(678), 2, 0},
        {kContactMailbox, ControlKind::Label, UiTextUtf8(679), 2, 1, 1, 1, 0, kStretch},
        {TranslationsDialog::kPageButton, ControlKind::PushButton, UiTextUtf8(kTranslationsPage), 3,
         1, 1, 1, 0, kStretch},
        {kOkButton, ControlKind::PushButton, UiTextUtf8(681), 4, 1, 1, 1, 0,
         kDefaultButton | kAlignRight},
    };
    return spec;
}

// The platform is passed separately because the owner may be null. The owner is only pointed to
// and must outlive the dialog.
TranslationsDialog::TranslationsDialog(BaseDialog* owner, Platform& platform, View* parent)
    : ModalDialog(platform, parent), owner_(owner) {}

TranslationsDialog::~TranslationsDialog() = default;

WindowSpec TranslationsDialog::BuildWindowSpec() const {
    return TranslationsDialogSpec();
}

void TranslationsDialog::OnShown(bool shown) {
    if (!shown || owner_ == nullptr) {
        return;
    }
    languageShown_ = owner_->CurrentLanguage;
    ViewDialogTarget target(view_.get());
    ApplyDialogTexts(target, kTemplateId);
}

void TranslationsDialog::OnDialogControl(int controlId, ControlEvent event) {
    // The owner is tested here because OpenWebPage takes it by reference.
    if (event != ControlEvent::Clicked || controlId != kPageButton || owner_ == nullptr) {
        return;
    }
    // The address is a text of the tables: a language file may have changed it.
    OpenWebPage(*owner_, UiTextUtf8(kTranslationsPage));
}

} // namespace vpg
