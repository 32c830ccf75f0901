#pragma once

#include "ui/platform/Platform.h"
#include "ui/platform/wx/WxSettingsStore.h"

#include <string>

namespace vpg {

// The platform of the real program, on the toolkit (StartToolkit first).
class WxPlatform : public Platform {
public:
    explicit WxPlatform(std::string settingsPath);
    ~WxPlatform() override;

    // For runs that nobody watches (tests and screenshots under Xvfb):
    // message boxes and replace questions are not shown but appended to the
    // file and given their default answer (OK, No); file and folder dialogs
    // are cancelled.
    void AnswerDialogsInto(std::string logPath) { answerLog_ = std::move(logPath); }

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
    Rect GetDesktopArea() const override;
    bool KnowsWindowPositions() const override;
    LaunchResult OpenWithDefaultApplication(std::string_view address) override;
    LaunchResult StartProgram(std::string_view command, std::string_view argument) override;
    std::string FindDefaultApplication(std::string_view extensionOrScheme) override;
    SettingsStore& GetSettingsStore() override { return settings_; }
    void RunEventLoop() override;
    void EndProgram() override;

private:
    // Writes an answered dialog to the answer log; false when dialogs are shown.
    bool LogAnswered(std::string_view what, std::string_view caption, std::string_view text);

    WxSettingsStore settings_;
    std::string answerLog_;
};

} // namespace vpg
