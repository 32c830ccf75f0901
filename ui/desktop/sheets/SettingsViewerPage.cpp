/*
 * Edits the commands for the browser and the PDF viewer and the options for handing pages to a
 * browser, all kept in the owner's program settings. LoadPolicies fills the members, OnControl
 * routes events to TakeAndShow, TakeIfChanged or OnSearch, and StorePolicies writes back. Because
 * the marks stand set from the start, they do not tell an edited command from an untouched one;
 * two separate flags do that, raised on typing or choosing and lowered by loading.
 */
#include "ui/desktop/sheets/SettingsViewerPage.h"

#include "texts/TextsUtf8.h"
#include "ui/desktop/BaseDialog.h"
#include "ui/desktop/sheets/BrowserServiceData.h"
#include "ui/desktop/sheets/ProgramSettingsControls.h"
#include "ui/platform/CommandWords.h"
#include "ui/platform/FileDialogFilter.h"
#include "ui/platform/Platform.h"

namespace vpg {

namespace {

constexpr int kProgramFilesFilter = 89;
constexpr int kAutoViewCommand = 32855; // "Automatically display results" of the Settings menu

// The seven values, by the control that shows each; their marks are set
// from the start and by every clearing.
constexpr int kValueControls[] = {
    kBrowserCommandEdit, kPdfViewerCommandEdit, kUseDdeCheck,      kAutoViewResultsCheck,
    kServiceNameList,    kOtherServiceNameEdit, kAddUrlPrefixCheck};

} // namespace

SettingsViewerPage::SettingsViewerPage() : PropertyPage(kViewersDialog, kPageCode) {
    exchange.FileName(kBrowserCommandEdit, browserCommand);
    exchange.FileName(kPdfViewerCommandEdit, pdfViewerCommand);
    exchange.Check(kUseDdeCheck, useDde);
    exchange.Check(kAutoViewResultsCheck, autoViewResults);
    exchange.Selection(kServiceNameList, serviceIndex);
    exchange.Text(kOtherServiceNameEdit, otherServiceName);
    exchange.Check(kAddUrlPrefixCheck, addUrlPrefix);
    MarkAll();
}

void SettingsViewerPage::MarkAll() {
    for (int control : kValueControls) {
        marks.Set(control);
    }
}

// The page has no unmarked state: clearing the changes sets the marks again, or StorePolicies
// would skip the check boxes and the service name.
void SettingsViewerPage::ClearChanges() {
    MarkAll();
}

std::vector<ControlSpec> SettingsViewerPage::BuildControls() const {
    return ViewersControls();
}

void SettingsViewerPage::PrepareWindow() {
    View* view = GetView();
    // Emptied first, so that preparing the window again does not list the services twice;
    // serviceIndex is the selection in this list.
    view->ClearItems(kServiceNameList);
    for (const BrowserService& service : kBrowserServices) {
        view->AddItem(kServiceNameList, service.item);
    }
    // An empty command field names the desktop's default application.
    String browser;
    Owner().FindViewerCommand(browser, ".html", ".htm");
    view->SetHint(kBrowserCommandEdit, browser.GetText());
    String pdfViewer;
    Owner().GetPdfViewerCommand(pdfViewer);
    view->SetHint(kPdfViewerCommandEdit, pdfViewer.GetText());
}

void SettingsViewerPage::UpdateControls() {
    if (View* view = GetView()) {
        view->EnableControl(kServiceNameLabel, useDde != 0);
        view->EnableControl(kServiceNameList, useDde != 0);
        // The free name field needs both DDE switched on and the entry for another service
        // selected; with DDE off it is disabled even when that entry is selected.
        view->EnableControl(kOtherServiceNameEdit,
                            useDde != 0 && serviceIndex == kOtherBrowserService);
    }
}

void SettingsViewerPage::LoadPolicies(const FC& /*shown*/, const FC* /*secondary*/) {
    const ProgramSettings& settings = Owner().Settings;
    browserCommand = settings.BrowserCommand;
    pdfViewerCommand = settings.ViewPdfCommand;
    browserCommandEntered_ = false;
    pdfViewerCommandEntered_ = false;
    useDde = settings.UseDde;
    autoViewResults = settings.AutoViewResults;
    addUrlPrefix = settings.AddUrlPrefix;
    // The stored name is turned into a list index; only when that index is kOtherBrowserService
    // does the name itself go into the edit field.
    serviceIndex = BrowserServiceIndex(settings.DdeServerName);
    otherServiceName = serviceIndex == kOtherBrowserService ? settings.DdeServerName : String();
}

int SettingsViewerPage::StorePolicies(FC& /*target*/) {
    ProgramSettings& settings = Owner().Settings;
    // The mark alone would let this through, so the flag decides: a field the user left untouched
    // keeps the stored command as it was.
    if (marks.IsSet(kBrowserCommandEdit) && browserCommandEntered_) {
        settings.BrowserCommand = browserCommand;
    }
    if (marks.IsSet(kPdfViewerCommandEdit) && pdfViewerCommandEntered_) {
        settings.ViewPdfCommand = pdfViewerCommand;
    }
    if (marks.IsSet(kUseDdeCheck)) {
        settings.UseDde = useDde;
    }
    if (marks.IsSet(kAutoViewResultsCheck)) {
        settings.AutoViewResults = autoViewResults;
    }
    if (marks.IsSet(kServiceNameList) || marks.IsSet(kOtherServiceNameEdit)) {
        // Index and typed name together give one stored setting, so either mark writes it.
        settings.DdeServerName = BrowserServiceName(serviceIndex, otherServiceName);
    }
    if (marks.IsSet(kAddUrlPrefixCheck)) {
        settings.AddUrlPrefix = addUrlPrefix;
    }
    // Runs after the values are stored, so the menu's tick follows the new setting.
    Owner().CheckMenuItem(kAutoViewCommand, settings.AutoViewResults != 0);
    return 0;
}

void SettingsViewerPage::OnControl(int controlId, ControlEvent event) {
    switch (controlId) {
    case kUseDdeCheck:
        if (event == ControlEvent::Clicked) {
            // Takes effect at the click, before any store, and whichever way the box now stands.
            Owner().Settings.DdeWorking.Assign("Yes");
            TakeAndShow(controlId);
        }
        break;
    case kAutoViewResultsCheck:
        if (event == ControlEvent::Clicked) {
            TakeAndShow(controlId);
        }
        break;
    case kServiceNameList:
        if (event == ControlEvent::Selected) {
            TakeAndShow(controlId);
        }
        break;
    case kBrowserCommandEdit:
        if (event == ControlEvent::TextChanged) {
            // Typing only raises the flag; the text is taken when the field loses focus.
            browserCommandEntered_ = true;
        } else if (event == ControlEvent::FocusLost) {
            TakeAndShow(controlId);
        }
        break;
    case kPdfViewerCommandEdit:
        if (event == ControlEvent::TextChanged) {
            pdfViewerCommandEntered_ = true;
        } else if (event == ControlEvent::FocusLost) {
            TakeIfChanged(controlId);
        }
        break;
    case kOtherServiceNameEdit:
        if (event == ControlEvent::FocusLost) {
            TakeIfChanged(controlId);
        }
        break;
    case kAddUrlPrefixCheck:
        if (event == ControlEvent::Clicked) {
            TakeIfChanged(controlId);
        }
        break;
    case kBrowserSearchButton:
    case kPdfViewerSearchButton:
        if (event == ControlEvent::Clicked) {
            OnSearch(controlId);
        }
        break;
    default:
        break;
    }
}

void SettingsViewerPage::TakeAndShow(int controlId) {
    // Comes first, because UpdateControls tests useDde and serviceIndex, which must already hold
    // what the controls show.
    TakeValues();
    marks.Set(controlId);
    MarkModified(true);
    UpdateControls();
    RefreshControls();
}

void SettingsViewerPage::TakeIfChanged(int controlId) {
    // TakeValues overwrites the members, so the old values are copied first. Only these three are
    // compared; a control routed here whose value is not among them would not count as changed on
    // its own.
    const String pdfViewer = pdfViewerCommand;
    const String other = otherServiceName;
    const int prefix = addUrlPrefix;
    TakeValues();
    if (!(pdfViewer == pdfViewerCommand) || !(other == otherServiceName) ||
        prefix != addUrlPrefix) {
        marks.Set(controlId);
        MarkModified(true);
        UpdateControls();
        RefreshControls();
    }
}

void SettingsViewerPage::OnSearch(int controlId) {
    // Programs have no extension here: every file is offered.
    FileDialogRequest request;
    request.filter = LastFilterItem(MessageUtf8(kProgramFilesFilter));
    const std::vector<std::string> chosen = GetPlatform().ChooseFilesToOpen(GetView(), request);
    if (!chosen.empty()) {
        // Quoted so that a path with a space stays one word when the command is split.
        const std::string command = QuoteCommandWord(chosen.front());
        const bool browser = controlId == kBrowserSearchButton;
        String& value = browser ? browserCommand : pdfViewerCommand;
        value.AssignBytes(command.data(), static_cast<int>(command.size()));
        (browser ? browserCommandEntered_ : pdfViewerCommandEntered_) = true;
        // The control that fired is the button, so the mark goes to the edit field it belongs to.
        marks.Set(browser ? kBrowserCommandEdit : kPdfViewerCommandEdit);
        MarkModified(true);
        UpdateControls();
        RefreshControls();
    }
    UpdateControls();
}

} // namespace vpg
