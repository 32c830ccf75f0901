#pragma once

#include "ui/platform/Platform.h"
#include "ui/platform/fake/FakeSettingsStore.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vpg {

class FakeSheetView;
class FakeView;

// A message box the logic showed, and the window it belonged to.
struct FakeMessageBox {
    std::string caption;
    std::string text;
    MessageBoxKind kind = MessageBoxKind::Warning;
    int parentTemplateId = 0; // 0 without a parent
};

enum class FakeFileDialogKind { Open, Save, Folder };

struct FakeFileDialog {
    FakeFileDialogKind kind = FakeFileDialogKind::Open;
    FileDialogRequest request; // for a folder picker: title and folder
};

// A program the logic started, or an address it opened with the default
// application (command empty).
struct FakeLaunch {
    bool defaultApplication = false;
    std::string command;
    std::string argument;
};

// The platform of headless tests. Nothing is shown and nothing blocks:
// message boxes, file dialogs, folder pickers, replace questions and modal
// dialogs take their answers from the test's queues (a default when a queue
// is empty: OK or No, cancel, Cancel) and are recorded; programs are not
// started but recorded; the settings live in a FakeSettingsStore.
class FakePlatform : public Platform {
public:
    FakePlatform();
    ~FakePlatform() override;

    // The test's side.
    std::deque<MessageBoxAnswer> messageBoxAnswers;
    std::vector<FakeMessageBox> messageBoxes;
    std::deque<std::vector<std::string>> openDialogAnswers;
    std::deque<std::string> saveDialogAnswers;
    std::deque<bool> replaceAnswers;
    std::vector<std::string> replaceQuestions;
    std::deque<std::optional<std::string>> folderAnswers;
    std::vector<FakeFileDialog> fileDialogs;
    // Run by RunModal in turn; the script acts on the dialog (for example
    // Click(1)) and the logic's EndModal code is RunModal's result.
    std::deque<std::function<void(FakeView&)>> modalScripts;
    // Run by RunEventLoop.
    std::function<void()> eventLoopScript;
    std::vector<FakeLaunch> launches;
    std::deque<LaunchResult> launchResults; // started when empty
    std::map<std::string, std::string> defaultApplications;
    FakeSettingsStore settings;
    Rect desktopArea{0, 0, 1280, 1024};
    bool knowsWindowPositions = true;
    int waitCursorDepth = 0;
    int waitCursorBegins = 0;
    int lockDepth = 0;
    bool eventLoopRan = false;
    bool programEnded = false;

    // The live windows and sheets, oldest first.
    const std::vector<FakeView*>& GetViews() const { return views_; }
    // The newest live window built from that template; null when none.
    FakeView* FindView(int templateId) const;
    FakeSheetView* GetNewestSheet() const;

    // Platform
    std::unique_ptr<View> CreateView(const WindowSpec& spec, ViewListener& listener,
                                     View* parent) override;
    std::unique_ptr<SheetView> CreateSheet(const SheetSpec& spec, SheetListener& listener,
                                           const std::vector<ViewListener*>& pages) override;
    MessageBoxAnswer ShowMessageBox(View* parent, std::string_view caption, std::string_view text,
                                    MessageBoxKind kind) override;
    std::vector<std::string> ChooseFilesToOpen(View* parent,
                                               const FileDialogRequest& request) override;
    std::string ChooseFileToSave(View* parent, const FileDialogRequest& request) override;
    bool ConfirmReplace(View* parent, const std::string& path) override;
    bool ChooseFolder(View* parent, std::string_view title, std::string& folder) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    std::unique_ptr<InterfaceLock> DisableWindowsExcept(View* window) override;
    Rect GetDesktopArea() const override { return desktopArea; }
    bool KnowsWindowPositions() const override { return knowsWindowPositions; }
    LaunchResult OpenWithDefaultApplication(std::string_view address) override;
    LaunchResult StartProgram(std::string_view command, std::string_view argument) override;
    std::string FindDefaultApplication(std::string_view extensionOrScheme) override;
    SettingsStore& GetSettingsStore() override { return settings; }
    void RunEventLoop() override;
    void EndProgram() override { programEnded = true; }

private:
    friend class FakeView;
    friend class FakeSheetView;
    void Register(FakeView* view) { views_.push_back(view); }
    void Unregister(FakeView* view);
    void Register(FakeSheetView* sheet) { sheets_.push_back(sheet); }
    void Unregister(FakeSheetView* sheet);
    LaunchResult NextLaunchResult();

    std::vector<FakeView*> views_;
    std::vector<FakeSheetView*> sheets_;
};

} // namespace vpg
