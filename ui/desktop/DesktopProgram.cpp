/*
 * Runs the desktop program from its command line check to its exit status. RunDesktopProgram reads
 * the settings first, because both windows depend on them, then stays in the event loop until the
 * main window's close handler writes the settings back and ends the program. PrintUsageIfAsked
 * works without a Platform, so it can be called before one exists.
 */
#include "ui/desktop/DesktopProgram.h"

#include "engine/context/CommandQualifiers.h"
#include "engine/context/ProductConstants.h"
#include "foundation/String.h"
#include "texts/TextTables.h"
#include "ui/desktop/ProgramSettingsFile.h"
#include "ui/desktop/StatusWindow.h"
#include "ui/platform/Platform.h"
#include "ui/platform/WindowSpec.h"

#include <cstdio>

namespace vpg {

namespace {

// The main window until the main dialog takes its place: empty, titled with
// the product's name; closing it ends the program.
class EmptyMainWindow : public ViewListener {
public:
    // Platform and settings are held by reference and used again in OnClose, so both must outlive
    // this object. The view gets this object as its listener, which is why the window is owned
    // here and goes away with it.
    EmptyMainWindow(Platform& platform, ProgramSettings& settings)
        : platform_(platform), settings_(settings) {
        String name;
        String shortVersion;
        String fullVersion;
        GetProductDetails(name, shortVersion, fullVersion);
        WindowSpec spec;
        spec.templateId = 102;
        spec.kind = WindowKind::MainWindow;
        spec.caption = name.GetText();
        view_ = platform.CreateView(spec, *this, nullptr);
        view_->ShowWindow(true);
    }

    void OnClose() override {
        view_->ShowWindow(false);
        WriteProgramSettings(platform_, settings_);
        platform_.EndProgram();
    }

private:
    Platform& platform_;
    ProgramSettings& settings_;
    std::unique_ptr<View> view_;
};

} // namespace

bool PrintUsageIfAsked(int argumentCount, const char* const* arguments) {
    // Index 0 is skipped, as it holds the program's name by convention.
    for (int i = 1; i < argumentCount; ++i) {
        const String argument(arguments[i]);
        if (!argument.StartsWith("/", 1) && !argument.StartsWith("-", 1)) {
            continue;
        }
        // Both prefixes are brought to one form and a value is cut off before the comparison:
        // "-help=x" becomes "/help=x", then "/help".
        String written("/");
        written.Append(argument.GetText() + 1);
        int equals = -1;
        if (written.FindChar(0, '=', equals, 1)) {
            written.Truncate(equals);
        }
        if (IsQualifierForm(kHelpQualifier, written) ||
            IsQualifierForm(kQuestionQualifier, written)) {
            PrintUsage(stdout);
            return true;
        }
    }
    return false;
}

int RunDesktopProgram(Platform& platform) {
    SetTextLanguage(1);
    ProgramSettings settings;
    ReadProgramSettings(platform, settings);
    TheStatusWindow.Create(platform);
    TheStatusWindow.closeAutomatically = settings.AutoCloseStatus;
    // Comes after the member is set, so that the update works with the saved choice.
    TheStatusWindow.UpdateData(false);
    {
        // The inner block destroys the main window before the status window is taken down, and
        // while settings, which it refers to, still exists.
        EmptyMainWindow mainWindow(platform, settings);
        platform.RunEventLoop();
    }
    TheStatusWindow.DestroyWindow();
    return 0;
}

} // namespace vpg
