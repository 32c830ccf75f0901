/*
 * Shows the About box and acts on its links. The window is described once as a list of controls
 * with interface texts; when the dialog opens, the texts that depend on the product or the build
 * are put over them. A click on a link button opens a web page or a new mail, and both web
 * addresses come from the same helpers that label the buttons.
 */
#include "ui/desktop/AboutDialog.h"

#include "engine/context/ProductConstants.h"
#include "texts/DialogTexts.h"
#include "texts/TextTables.h"
#include "texts/TextsUtf8.h"
#include "ui/desktop/BaseDialog.h"
#include "ui/desktop/ViewTextTargets.h"
#include "ui/desktop/WebAddress.h"
#include "ui/platform/Painter.h"
#include "ui/platform/Platform.h"
#include "ui/platform/WindowSpec.h"

namespace vpg {

namespace {

constexpr int kCopyright = 1399;
constexpr int kContacts = 1401;
constexpr int kHomePageLabel = 1353;
constexpr int kDocumentationLabel = 1354;
constexpr int kMailLabel = 1355;
constexpr int kIconSize = 32;
// It is added straight after the mailbox in the mailto address, so it begins with '?' and writes
// its blanks as %20.
constexpr const char* kMailSubject = "?subject=Velupage%20user%20question";

std::string HomePage() {
    String location;
    GetProductWebPages(location);
    return location.GetText();
}

std::string DocumentationPage() {
    String location;
    String fileName;
    GetDocumentationLocation(location, fileName);
    return std::string(location.GetText()) + fileName.GetText();
}

} // namespace

// The caption still holds the mark ZZPRODZZ here; OnInitDialog puts the product's name in its
// place.
WindowSpec AboutDialogSpec() {
    WindowSpec spec;
    spec.templateId = AboutDialog::kTemplateId;
    spec.caption = UiTextUtf8(3);
    // The group box kContacts comes before the labels and buttons that name it as their parent,
    // and these count their rows from 0 again.
    spec.controls = {
        {AboutDialog::kIconArea, ControlKind::PaintSurface, "", 0, 0, 1, 2, 0, 0, kIconSize,
         kIconSize},
        {AboutDialog::kVersionLine, ControlKind::Label, UiTextUtf8(4), 0, 1, 1, 1, 0, kStretch},
        {kCopyright, ControlKind::Label, UiTextUtf8(5), 1, 1, 1, 1, 0, kStretch},
        {kContacts, ControlKind::GroupBox, UiTextUtf8(6), 2, 0, 2, 1, 0, kStretch},
        {kHomePageLabel, ControlKind::Label, UiTextUtf8(7), 0, 0, 1, 1, kContacts},
        {AboutDialog::kHomePageButton, ControlKind::PushButton, UiTextUtf8(8), 0, 1, 1, 1,
         kContacts, kStretch},
        {kDocumentationLabel, ControlKind::Label, UiTextUtf8(9), 1, 0, 1, 1, kContacts},
        {AboutDialog::kDocumentationButton, ControlKind::PushButton, UiTextUtf8(10), 1, 1, 1, 1,
         kContacts, kStretch},
        {kMailLabel, ControlKind::Label, UiTextUtf8(11), 2, 0, 1, 1, kContacts},
        {AboutDialog::kMailButton, ControlKind::PushButton, UiTextUtf8(12), 2, 1, 1, 1, kContacts,
         kStretch},
        {kOkButton, ControlKind::PushButton, UiTextUtf8(18), 3, 1, 1, 1, 0,
         kDefaultButton | kAlignRight},
    };
    return spec;
}

std::string AboutVersionLine(int language) {
    String name;
    String shortVersion;
    String fullVersion;
    GetProductDetails(name, shortVersion, fullVersion);
    int month = 0;
    int year = 0;
    GetBuildDate(month, year);
    String monthName;
    GetMonthName(language, month, monthName);
    // The month name arrives in the code page of the language and is converted to UTF-8; the other
    // parts are joined as they are.
    return std::string(name.GetText()) + " " + shortVersion.GetText() + " - " +
           ToUtf8(monthName.GetText(), LanguageCodePage(language)) + " " + std::to_string(year);
}

// The owner is kept by reference and must outlive the dialog.
AboutDialog::AboutDialog(BaseDialog& owner, View* parent)
    : ModalDialog(owner.GetPlatform(), parent), owner_(owner) {}

AboutDialog::~AboutDialog() = default;

WindowSpec AboutDialog::BuildWindowSpec() const {
    return AboutDialogSpec();
}

void AboutDialog::OnInitDialog() {
    // languageShown_ starts at -1, so the first opening applies the texts; later ones do so only
    // after a change of language.
    if (owner_.CurrentLanguage != languageShown_) {
        languageShown_ = owner_.CurrentLanguage;
        ViewDialogTarget target(view_.get());
        ApplyDialogTexts(target, kTemplateId);
    }
    // These lines must follow ApplyDialogTexts, which could otherwise put the general texts back
    // over the caption, addresses and version.
    view_->SetCaption(FillPlaceholder(UiTextUtf8(3), "ZZPRODZZ", GetProductName().GetText()));
    view_->SetText(kHomePageButton, HomePage());
    view_->SetText(kDocumentationButton, DocumentationPage());
    view_->SetText(kVersionLine, AboutVersionLine(languageShown_));
}

void AboutDialog::OnDialogControl(int controlId, ControlEvent event) {
    if (event != ControlEvent::Clicked) {
        return;
    }
    switch (controlId) {
    case kHomePageButton:
        // The suffix is added only to the address that is opened; the button shows it without.
        OpenWebPage(owner_, HomePage() + "?home");
        break;
    case kDocumentationButton:
        OpenWebPage(owner_, DocumentationPage() + "?doco");
        break;
    case kMailButton:
        WriteMail();
        break;
    default:
        break;
    }
}

void AboutDialog::OnPaint(int controlId, Painter& painter) {
    // The icon is drawn from the corner of its own area; other controls get no painting here.
    if (controlId == kIconArea) {
        painter.DrawIcon({0, 0});
    }
}

void AboutDialog::WriteMail() {
    String command;
    if (!owner_.FindMailClient(command)) {
        return; // a look-up is running already
    }
    // The mail button's label is itself the mailbox, so it is checked to be one before it goes
    // into an address.
    const std::string mailbox = UiTextUtf8(12);
    bool started = false;
    if (command.GetLength() > 0 && IsMailbox(mailbox)) {
        started = platform_.OpenWithDefaultApplication("mailto:" + mailbox + kMailSubject).started;
    }
    // An empty mail command, a label that is not a mailbox and a failed start all end in this one
    // warning.
    if (!started) {
        platform_.ShowMessageBox(view_.get(), MessageUtf8(19), MessageUtf8(58),
                                 MessageBoxKind::Warning);
    }
}

} // namespace vpg
