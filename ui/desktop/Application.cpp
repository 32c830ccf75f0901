// The desktop program's start-up: its command line, the language, and the
// choice between converting the files named there and the main window.

#include "ui/desktop/Application.h"

#include "engine/context/CommandQualifiers.h"
#include "engine/context/Context.h"
#include "engine/context/OutputSafety.h"
#include "engine/context/ProductConstants.h"
#include "engine/context/QualifierArgument.h"
#include "foundation/FileList.h"
#include "foundation/PathHelpers.h"
#include "texts/TextTables.h"
#include "texts/TextsUtf8.h"
#include "ui/desktop/MainDialog.h"
#include "ui/desktop/StatusWindow.h"
#include "ui/desktop/TipsDialog.h"
#include "ui/platform/Platform.h"

#include <cstdio>
#include <filesystem>

namespace vpg {

namespace {

// The languages the start-up knows by their saved names; "Other" (texts
// from a language file) and every other name start in English.
struct StartupLanguage {
    const char* name;
    int code;
};
constexpr StartupLanguage kStartupLanguages[] = {
    {"English", 1}, {"German", 2},  {"Spanish", 3}, {"French", 4}, {"Portuguese", 5},
    {"Italian", 6}, {"Swedish", 7}, {"Russian", 8}, {"Dutch", 9},  {"Other", 1},
};

// The one message of the start-up that the text tables do not hold.
constexpr const char* kSteeringFilesText = "Steering files not yet supported";

int StartupLanguageCode(const String& name) {
    for (const StartupLanguage& language : kStartupLanguages) {
        if (name.Equals(language.name, 1, 0)) {
            return language.code;
        }
    }
    return 1;
}

// An argument is a file specification, never a qualifier or a steering
// file, when it names something that exists or when its text before any
// '=' holds a '/' after its first character (a path, existing or not).
bool IsFileSpecification(const String& argument) {
    if (FileExists(argument)) {
        return true;
    }
    String beforeValue(argument);
    int equals = -1;
    if (beforeValue.FindChar(0, '=', equals, 1)) {
        beforeValue.Truncate(equals);
    }
    int slash = -1;
    return beforeValue.FindChar(1, '/', slash, 1) != 0;
}

bool IsQualifier(const String& argument) {
    return !IsFileSpecification(argument) &&
           (argument.StartsWith("/", 1) || argument.StartsWith("-", 1));
}

// The short forms of help that the qualifier parser does not know.
bool IsHelpSpelling(const String& argument) {
    return argument.Equals("-h", 1, 0) || argument.Equals("--help", 1, 0);
}

bool IsHelpArgument(const String& argument) {
    if (!IsQualifier(argument)) {
        return false;
    }
    if (IsHelpSpelling(argument)) {
        return true;
    }
    String written;
    String value;
    int hasValue = 0;
    SplitQualifierArgument(argument, written, value, hasValue);
    return IsQualifierForm(kHelpQualifier, written) || IsQualifierForm(kQuestionQualifier, written);
}

// The absolute form of a path, "." and ".." taken out; no file is looked at.
String FullPath(const String& argument) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(argument.GetText(), error);
    return String(path.lexically_normal().c_str());
}

// The first file the specification names: itself when it exists, else the
// first match of its wildcards; empty when there is none.
String FirstMatch(vpg::Context& context, const String& specification) {
    if (IsRegularFile(specification)) {
        return specification;
    }
    FileList search;
    String first;
    search.FindFiles(&context.logSink, specification, 0, 0, nullptr, first);
    return first;
}

// The command line's arguments, one at a time, into the main window's
// state and the context's options.
class CommandLine {
public:
    explicit CommandLine(MainDialog& dialog) : dialog_(dialog) {}

    void ParseParam(const String& argument);

    int fileArguments = 0;
    int missingFiles = 0;
    int refusedQualifiers = 0;

private:
    void TakeQualifier(const String& argument);
    void TakeFileSpecification(const String& argument);
    void ShowMessage(const std::string& text);

    MainDialog& dialog_;
};

void CommandLine::ParseParam(const String& argument) {
    if (IsQualifier(argument)) {
        TakeQualifier(IsHelpSpelling(argument) ? String("/HELP") : argument);
    } else if (argument.GetLength() >= 4 && argument.EndsWith(".pol", 0)) {
        dialog_.CurrentPolicyFile = argument;
    } else if (!IsFileSpecification(argument) && argument.ContainsChar('@')) {
        ShowMessage(kSteeringFilesText);
    } else {
        TakeFileSpecification(argument);
    }
}

void CommandLine::TakeQualifier(const String& argument) {
    String line;
    if (ApplyQualifierArgument(argument, *dialog_.Context, line) ==
        QualifierArgumentResult::Applied) {
        return;
    }
    String written("/");
    written.Append(argument.GetText() + 1);
    const String message = String("Failed to parse - ") + written;
    std::fprintf(stderr, "%s\n", message.GetText());
    // Shown once the run has emptied the status window.
    dialog_.StartupStatusLines.Add(message.GetText());
    ++refusedQualifiers;
}

void CommandLine::TakeFileSpecification(const String& argument) {
    ++fileArguments;
    String typed(argument);
    String fullPath = FullPath(argument);
    std::error_code error;
    if (std::filesystem::is_directory(fullPath.GetText(), error)) {
        // A folder stands for the text files in it.
        for (String* path : {&typed, &fullPath}) {
            if (!path->EndsWith("/", 1)) {
                path->AppendChar('/');
            }
            path->Append("*.txt");
        }
    }
    // The window's input specification quotes its names: a name that holds
    // a double quote cannot be one of them, and is told as not found.
    const String found =
        fullPath.ContainsChar('"') ? String() : FirstMatch(*dialog_.Context, fullPath);
    if (found.GetLength() == 0) {
        ShowMessage(FillPlaceholder(MessageUtf8(49), "ffffff", FileNameUtf8(argument.GetText())));
        ++missingFiles;
        return;
    }
    String folder;
    GetFolderPartOf(fullPath, folder);
    const String specification = dialog_.GetInputFileSpec();
    if (specification.GetLength() == 0) {
        String typedFolder;
        String name;
        String extension;
        SplitPath(typed, typedFolder, name, extension);
        dialog_.SetInputFileSpec(name + extension);
        dialog_.SetInputFolder(folder);
        dialog_.SetOutputDirectory(folder);
        return;
    }
    // A further file keeps its own folder, and its wildcards: its entry
    // names it from the root.
    String list = specification;
    if (!list.StartsWith("\"", 1)) {
        list = String("\"/") + specification + "\"";
    }
    list += String(" \"/") + fullPath + "\"";
    dialog_.SetInputFileSpec(list);
}

void CommandLine::ShowMessage(const std::string& text) {
    dialog_.GetPlatform().ShowMessageBox(nullptr, GetProductName().GetText(), text,
                                         MessageBoxKind::Warning);
}

void PostStartupStatusLines(MainDialog& dialog) {
    for (int i = 0; i < dialog.StartupStatusLines.GetCount(); ++i) {
        TheStatusWindow.AddText(dialog.StartupStatusLines.GetItem(i)->GetText());
    }
    dialog.StartupStatusLines.RemoveAll();
}

// The files named on the command line, or the main window. The exit status.
int RunApplication(MainDialog& dialog, const CommandLine& commandLine) {
    ProgramSettings& settings = dialog.Settings;
    // A policy file named on the command line wins over the default one.
    if (settings.UseDefaultPolicy && settings.DefaultPolicyFile.GetLength() > 0 &&
        dialog.CurrentPolicyFile.GetLength() == 0) {
        dialog.CurrentPolicyFile = settings.DefaultPolicyFile;
    }
    const String specification = dialog.GetInputFileSpec();
    const int refused = commandLine.refusedQualifiers > 0;
    if (specification.GetLength() == 0 || specification.Equals(" ", 1, 0)) {
        PostStartupStatusLines(dialog);
        if (settings.LanguageChosen && settings.ShowTipsOnStartup) {
            TipsDialog tips(dialog, nullptr);
            tips.DoModal();
        }
        if (settings.UseDde && settings.DdeWorking.Equals("No", 1, 0)) {
            dialog.GetPlatform().ShowMessageBox(nullptr, MessageUtf8(24), MessageUtf8(25),
                                                MessageBoxKind::Warning);
            settings.UseDde = 0;
        }
        dialog.DoModal();
        return refused ? 2 : commandLine.fileArguments > 0 ? 1 : 0;
    }
    dialog.SetInputFileSpec(dialog.GetInputFolder() + specification);
    if (FirstMatch(*dialog.Context, dialog.GetInputFileSpec()).GetLength() == 0) {
        String outputName;
        dialog.DeriveOutputName(dialog.GetInputFileSpec(), outputName);
    }
    dialog.StartedFromCommandLine = 1;
    if (dialog.CurrentPolicyFile.GetLength() > 0 && dialog.LoadPolicyFile(0)) {
        dialog.TakeChoicesFromPolicies(dialog.FilePolicies);
    }
    dialog.TakeOverwriteOption(dialog.Context->options);
    if (settings.DropShowStatus) {
        TheStatusWindow.Clear();
        TheStatusWindow.Show();
    }
    const int ok = dialog.StartConversion(0);
    if (!ok) {
        dialog.GetPlatform().ShowMessageBox(nullptr, MessageUtf8(9), MessageUtf8(48),
                                            MessageBoxKind::Warning);
    }
    if (!ok || settings.DropStartProgram) {
        dialog.DoModal();
    }
    const int converted =
        ok && commandLine.missingFiles == 0 && dialog.Context->fileLists.inputNames.GetCount() > 0;
    return refused ? 2 : converted ? 0 : 1;
}

} // namespace

bool PrintUsageIfAsked(int argumentCount, const char* const* arguments) {
    for (int i = 1; i < argumentCount; ++i) {
        if (IsHelpArgument(String(arguments[i]))) {
            PrintUsage(stdout);
            return true;
        }
    }
    return false;
}

int RunDesktopProgram(Platform& platform, int argumentCount, const char* const* arguments) {
    SetTextLanguage(1);
    MainDialog dialog(platform);
    TheStatusWindow.Create(platform);
    TheStatusWindow.closeAutomatically = dialog.Settings.AutoCloseStatus;
    TheStatusWindow.owner = &dialog;
    TheStatusWindow.UpdateData(false);
    CommandLine commandLine(dialog);
    for (int i = 1; i < argumentCount; ++i) {
        commandLine.ParseParam(String(arguments[i]));
    }
    int status = 0;
    if (!dialog.Context->options.help) {
        dialog.SetLanguage(StartupLanguageCode(dialog.Settings.LanguageName));
        status = RunApplication(dialog, commandLine);
    }
    TheStatusWindow.owner = nullptr;
    TheStatusWindow.DestroyWindow();
    return status;
}

} // namespace vpg
