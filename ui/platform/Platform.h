#pragma once

#include "ui/platform/Geometry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vpg {

class SettingsStore;
class SheetListener;
class SheetView;
class View;
class ViewListener;
struct SheetSpec;
struct WindowSpec;

enum class MessageBoxKind {
    Warning,  // OK, with the exclamation icon
    Question, // Yes and No, No the default, with the question icon
    Plain,    // OK, no icon
};

enum class MessageBoxAnswer { Ok, Yes, No };

// A file dialog. Texts are UTF-8; folder and file name are file-system bytes.
struct FileDialogRequest {
    std::string title;  // empty: the toolkit's own
    std::string folder; // where it opens; empty: the toolkit's choice
    std::string fileName;
    // In the dialogs' own form, "Log files (*.log)|*.log|All files (*.*)|*.*|".
    std::string filter;
    bool multiple = false; // open dialogs: several files may be chosen
};

// How starting a program or opening a document went.
struct LaunchResult {
    bool started = false;
    int errorNumber = 0; // the system's error number when not started
};

// While it lives, every window but one ignores the user: no command starts
// inside a conversion.
class InterfaceLock {
public:
    virtual ~InterfaceLock() = default;
};

// What the dialogs' logic needs of the platform beyond single windows:
// creating windows and sheets, standard dialogs, the wait cursor, the
// desktop, starting programs, the settings file and the program's life.
class Platform {
public:
    virtual ~Platform() = default;

    // The window is destroyed with the returned object; the listener must
    // outlive it. parent may be null.
    virtual std::unique_ptr<View> CreateView(const WindowSpec& spec, ViewListener& listener,
                                             View* parent) = 0;
    // One listener per page, in page order.
    virtual std::unique_ptr<SheetView> CreateSheet(const SheetSpec& spec, SheetListener& listener,
                                                   const std::vector<ViewListener*>& pages) = 0;

    virtual MessageBoxAnswer ShowMessageBox(View* parent, std::string_view caption,
                                            std::string_view text, MessageBoxKind kind) = 0;
    // The chosen files, none when cancelled.
    virtual std::vector<std::string> ChooseFilesToOpen(View* parent,
                                                       const FileDialogRequest& request) = 0;
    // The chosen name, empty when cancelled; asks nothing about existing
    // files (ChooseSaveFileName in ui/desktop does).
    virtual std::string ChooseFileToSave(View* parent, const FileDialogRequest& request) = 0;
    // Asks whether an existing file may be replaced; No is the default.
    virtual bool ConfirmReplace(View* parent, const std::string& path) = 0;
    // false when cancelled, the folder unchanged.
    virtual bool ChooseFolder(View* parent, std::string_view title, std::string& folder) = 0;

    // Nested calls count; the cursor returns at the last End.
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
    virtual std::unique_ptr<InterfaceLock> DisableWindowsExcept(View* window) = 0;

    // The part of the screen that windows may use.
    virtual Rect GetDesktopArea() const = 0;
    // false where a window cannot know or choose its position (Wayland).
    virtual bool KnowsWindowPositions() const = 0;

    // Opens an address (also a "file://" or "mailto:" one) with the
    // desktop's default application for it.
    virtual LaunchResult OpenWithDefaultApplication(std::string_view address) = 0;
    // Starts a command line without waiting for it: the command is split into
    // words as a shell would (no shell runs it), the argument is added as
    // one more word, and the program word must name an executable file or
    // one found in PATH.
    virtual LaunchResult StartProgram(std::string_view command, std::string_view argument) = 0;
    // The program that opens files of an extension (".pdf") or addresses of
    // a scheme ("mailto:") by default; empty when there is none.
    virtual std::string FindDefaultApplication(std::string_view extensionOrScheme) = 0;

    virtual SettingsStore& GetSettingsStore() = 0;

    // Runs the interface until EndProgram.
    virtual void RunEventLoop() = 0;
    virtual void EndProgram() = 0;
};

} // namespace vpg
