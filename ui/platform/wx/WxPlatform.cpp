/*
 * Carries out the program's platform requests with the toolkit: views and sheets, message boxes,
 * file and folder dialogs, the wait cursor, starting other programs and the event loop. The dialog
 * methods share one path: LogAnswered is asked first, and when an answer log is set the method
 * returns its default answer without creating a dialog. Otherwise WindowOf finds the parent
 * window, texts are converted to toolkit strings and back, and the dialog runs modally until it is
 * answered.
 */
#include "ui/platform/wx/WxPlatform.h"

#include "ui/platform/DetachedProcess.h"
#include "ui/platform/FileDialogFilter.h"
#include "ui/platform/ProgramLookup.h"
#include "ui/platform/wx/DesktopApplications.h"
#include "ui/platform/wx/WxSheetView.h"
#include "ui/platform/wx/WxText.h"
#include "ui/platform/wx/WxToolkit.h"
#include "ui/platform/wx/WxView.h"

#include <wx/cmdline.h>
#include <wx/dirdlg.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <fstream>

namespace vpg {

namespace {

// Null stays null, and a view of another class gives null too; a dialog then gets no parent from
// here.
wxWindow* WindowOf(View* view) {
    auto* wxView = dynamic_cast<WxView*>(view);
    return wxView != nullptr ? wxView->GetWindow() : nullptr;
}

// The other top-level windows are disabled while this object lives: wxWindowDisabler turns them
// off when constructed and on again when destroyed. A null window excepts none.
class WxInterfaceLock : public InterfaceLock {
public:
    explicit WxInterfaceLock(wxWindow* except) : disabler_(except) {}

private:
    wxWindowDisabler disabler_;
};

long MessageBoxStyle(MessageBoxKind kind) {
    switch (kind) {
    case MessageBoxKind::Warning:
        return wxOK | wxICON_EXCLAMATION;
    case MessageBoxKind::Question:
        return wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION;
    case MessageBoxKind::Plain:
        break;
    }
    return wxOK;
}

} // namespace

WxPlatform::WxPlatform(std::string settingsPath) : settings_(std::move(settingsPath)) {}

WxPlatform::~WxPlatform() = default;

bool WxPlatform::LogAnswered(std::string_view what, std::string_view caption,
                             std::string_view text) {
    if (answerLog_.empty()) {
        return false;
    }
    // Appending keeps the answers of earlier dialogs, and the stream closes on return, so an entry
    // is handed to the file before the caller goes on.
    std::ofstream log(answerLog_, std::ios::app | std::ios::binary);
    log << what << "\ncaption: " << caption << "\ntext: " << text << "\n\n";
    return true;
}

std::unique_ptr<View> WxPlatform::CreateView(const WindowSpec& spec, ViewListener& listener,
                                             View* parent) {
    return std::make_unique<WxView>(spec, listener, WindowOf(parent));
}

std::unique_ptr<SheetView> WxPlatform::CreateSheet(const SheetSpec& spec, SheetListener& listener,
                                                   const std::vector<ViewListener*>& pages) {
    return std::make_unique<WxSheetView>(spec, listener, pages);
}

MessageBoxAnswer WxPlatform::ShowMessageBox(View* parent, std::string_view caption,
                                            std::string_view text, MessageBoxKind kind) {
    const bool question = kind == MessageBoxKind::Question;
    if (LogAnswered("message box", caption, text)) {
        return question ? MessageBoxAnswer::No : MessageBoxAnswer::Ok;
    }
    wxMessageDialog dialog(WindowOf(parent), FromUtf8(text), FromUtf8(caption),
                           MessageBoxStyle(kind));
    const int answer = dialog.ShowModal();
    // Whatever closes a plain box or a warning counts as Ok; for a question, anything but Yes
    // counts as No.
    if (!question) {
        return MessageBoxAnswer::Ok;
    }
    return answer == wxID_YES ? MessageBoxAnswer::Yes : MessageBoxAnswer::No;
}

std::vector<std::string> WxPlatform::ChooseFilesToOpen(View* parent,
                                                       const FileDialogRequest& request) {
    if (LogAnswered("open dialog", request.title, request.folder + request.fileName)) {
        return {};
    }
    long style = wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    if (request.multiple) {
        style |= wxFD_MULTIPLE;
    }
    wxFileDialog dialog(WindowOf(parent), FromUtf8(request.title), FromFileName(request.folder),
                        FromFileName(request.fileName), ConvertFileDialogFilter(request.filter),
                        style);
    std::vector<std::string> paths;
    if (dialog.ShowModal() == wxID_OK) {
        wxArrayString chosen;
        dialog.GetPaths(chosen);
        for (const wxString& path : chosen) {
            paths.push_back(ToFileName(path));
        }
    }
    return paths;
}

std::string WxPlatform::ChooseFileToSave(View* parent, const FileDialogRequest& request) {
    if (LogAnswered("save dialog", request.title, request.folder + request.fileName)) {
        return std::string();
    }
    // wxFD_OVERWRITE_PROMPT is left out, so this dialog does not ask about an existing file;
    // ConfirmReplace puts that question.
    wxFileDialog dialog(WindowOf(parent), FromUtf8(request.title), FromFileName(request.folder),
                        FromFileName(request.fileName), ConvertFileDialogFilter(request.filter),
                        wxFD_SAVE);
    return dialog.ShowModal() == wxID_OK ? ToFileName(dialog.GetPath()) : std::string();
}

bool WxPlatform::ConfirmReplace(View* parent, const std::string& path) {
    // The toolkit's own question (and its translation, where installed):
    // the dialogs' texts have none.
    const wxString text = wxString::Format(
        _("File '%s' already exists, do you really want to overwrite it?"), FromFileName(path));
    if (LogAnswered("replace question", ToUtf8(_("Confirm")), ToUtf8(text))) {
        return false;
    }
    wxMessageDialog dialog(WindowOf(parent), text, _("Confirm"),
                           wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    return dialog.ShowModal() == wxID_YES;
}

bool WxPlatform::ChooseFolder(View* parent, std::string_view title, std::string& folder) {
    if (LogAnswered("folder dialog", title, folder)) {
        return false;
    }
    wxDirDialog dialog(WindowOf(parent), FromUtf8(title), FromFileName(folder),
                       wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    // folder is the starting point on the way in and changes only after OK, so a cancelled dialog
    // leaves the caller's value alone.
    if (dialog.ShowModal() != wxID_OK) {
        return false;
    }
    folder = ToFileName(dialog.GetPath());
    return true;
}

void WxPlatform::BeginWaitCursor() {
    wxBeginBusyCursor();
}

void WxPlatform::EndWaitCursor() {
    // Busy cursors nest, so this undoes one BeginWaitCursor; a call without a matching begin does
    // nothing.
    if (wxIsBusy()) {
        wxEndBusyCursor();
    }
}

std::unique_ptr<InterfaceLock> WxPlatform::DisableWindowsExcept(View* window) {
    return std::make_unique<WxInterfaceLock>(WindowOf(window));
}

Rect WxPlatform::GetDesktopArea() const {
    // The client area of the first display leaves out desktop panels, so x and y need not be 0.
    const wxRect area = wxDisplay(0u).GetClientArea();
    return {area.x, area.y, area.width, area.height};
}

bool WxPlatform::KnowsWindowPositions() const {
    // Wayland does not tell a program where its windows stand on the screen.
    return wxGetDisplayInfo().type != wxDisplayWayland;
}

LaunchResult WxPlatform::OpenWithDefaultApplication(std::string_view address) {
    return OpenWithDesktopDefault(address);
}

LaunchResult WxPlatform::StartProgram(std::string_view command, std::string_view argument) {
    std::vector<std::string> words;
    // Splits by Unix rules, where quotes hold a word together: "my viewer" -n becomes the two
    // words my viewer and -n.
    for (const wxString& word :
         wxCmdLineParser::ConvertStringToArgs(FromFileName(command), wxCMD_LINE_SPLIT_UNIX)) {
        words.push_back(ToFileName(word));
    }
    if (words.empty()) {
        // An empty command is reported like a program that was not found.
        return {false, ENOENT};
    }
    std::string program;
    if (const int error = FindProgram(words.front(), program)) {
        return {false, error};
    }
    words.front() = program;
    // The argument joins after the splitting and stays one word: viewer -n with my file.txt gives
    // three words, the last one my file.txt with its space.
    words.emplace_back(argument);
    return StartDetachedProcess(words);
}

std::string WxPlatform::FindDefaultApplication(std::string_view extensionOrScheme) {
    return FindDesktopDefault(extensionOrScheme);
}

void WxPlatform::RunEventLoop() {
    RunToolkitEventLoop();
}

void WxPlatform::EndProgram() {
    EndToolkitEventLoop();
}

} // namespace vpg
