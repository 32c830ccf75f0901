/*
 * Moves the program's settings between the ProgramSettings record and the platform's settings
 * store. Four tables pair keys with fields of the record, and setting initial values, reading and
 * writing all walk the same tables, so a row added to one takes part in all three. The browser's
 * service name is handled by hand beside them. A read sets the initial values, loads the store and
 * lays the stored values over them; a write puts the whole record into the store and then saves
 * it. BaseDialog's two methods run this on its own record.
 */
#include "ui/desktop/ProgramSettingsFile.h"

#include "ui/desktop/BaseDialog.h"
#include "ui/desktop/SettingsRegistry.h"
#include "ui/desktop/StatusWindow.h"
#include "ui/platform/Platform.h"
#include "ui/platform/SettingsStore.h"

#include <cstring>
#include <string>

namespace vpg {

namespace {

// What a Yes/No setting takes when its key is missing or its value is not
// exactly "Yes" or "No": one of the texts, the browser defaults' choice, or
// nothing (the field keeps its initial value).
enum class Missing { Yes, No, BrowserChoice, Stays };

// A row holds no fallback: when its key is missing the field keeps what SetInitialValues gave it,
// unless ReadProgramSettings treats it further, as it does DdeWorking.
struct TextSetting {
    const char* key;
    String ProgramSettings::*field;
};

struct FlagSetting {
    const char* key;
    int ProgramSettings::*field;
    // Outlasts the read only in rows marked Missing::Stays, as the other choices overwrite it.
    // AddUrlPrefix starts at 0 here, yet ends as 1 when its key is missing.
    int initial;
    Missing missing;
};

struct NumberSetting {
    const char* key;
    int ProgramSettings::*field;
    // Also the result for a missing or unparsable number, because RegReadInt then leaves the field
    // alone.
    int initial;
};

struct HistorySetting {
    const char* key;
    // A function and not a member pointer, because History and WideHistory are different types
    // that no single member pointer type covers.
    String* (*entries)(ProgramSettings&);
};

// Gives the first entry of a history of either size. The array's length is lost on the way, so the
// loops here use kHistoryEntries, which fits both types.
template <auto Member> String* EntriesOf(ProgramSettings& settings) {
    return (settings.*Member).data();
}

// "/DDEServerName" is read apart: its missing value is the browser defaults'.
const TextSetting kTexts[] = {
    {"/CurrentDir", &ProgramSettings::CurrentDir},
    {"/DDEWorking", &ProgramSettings::DdeWorking},
    {"/BrowserCommand", &ProgramSettings::BrowserCommand},
    {"/ViewPDFCommand", &ProgramSettings::ViewPdfCommand},
    {"/ViewRTFCommand", &ProgramSettings::ViewRtfCommand},
    {"/ViewTextCommand", &ProgramSettings::ViewTextCommand},
    {"/HTMLDoco", &ProgramSettings::HtmlDocumentation},
    {"/DefaultPolicy/File", &ProgramSettings::DefaultPolicyFile},
    {"/Languages/Language", &ProgramSettings::LanguageName},
    {"/Languages/LanguageFile", &ProgramSettings::LanguageFile},
    {"/InputFile/Delimter", &ProgramSettings::Delimiter},
};

// The number is the value before the store is read, the last column the answer for a missing or
// unusable value. With Missing::Stays the number itself is that answer: DropViewResults stays 1
// and DropShowStatus stays 0.
const FlagSetting kFlags[] = {
    {"/DefaultPolicy/AlwaysReload", &ProgramSettings::AlwaysReload, 1, Missing::Yes},
    {"/UseDDEToViewHTML", &ProgramSettings::UseDde, 1, Missing::BrowserChoice},
    {"/AddURLPrefix", &ProgramSettings::AddUrlPrefix, 0, Missing::Yes},
    {"/AutoDDEUpdates", &ProgramSettings::AutoViewResults, 1, Missing::BrowserChoice},
    {"/RememberSettings", &ProgramSettings::RememberSettings, 0, Missing::Yes},
    {"/DefaultPolicy/Used", &ProgramSettings::UseDefaultPolicy, 0, Missing::No},
    {"/DragAndDrop/ViewResults", &ProgramSettings::DropViewResults, 1, Missing::Stays},
    {"/DragAndDrop/ViewStatusWindow", &ProgramSettings::DropShowStatus, 0, Missing::Stays},
    {"/DragAndDrop/StartProgram", &ProgramSettings::DropStartProgram, 0, Missing::No},
    {"/Dialogs/AutoDismissStatusDialog", &ProgramSettings::AutoCloseStatus, 0, Missing::No},
    {"/Dialogs/ShowTipsOnStartup", &ProgramSettings::ShowTipsOnStartup, 1, Missing::Yes},
    {"/Dialogs/DisplayToolTips", &ProgramSettings::ToolTipsOn, 1, Missing::Yes},
    {"/Dialogs/DisplayStatusDialog", &ProgramSettings::StatusWindowOn, 1, Missing::Yes},
    {"/OutputFile/OutputToSource", &ProgramSettings::OutputToSource, 1, Missing::Yes},
    {"/OutputFile/OutputToTree", &ProgramSettings::OutputToTree, 0, Missing::Yes},
    {"/Languages/UseLanguageFile", &ProgramSettings::UseLanguageFile, 0, Missing::No},
    {"/Languages/SelectedLanguage", &ProgramSettings::LanguageChosen, 0, Missing::No},
};

// The window positions (Left before Top), then the other numbers. The
// settings file finds "/Options/outputType" as the key "OutputType" is saved
// under: keys compare without regard to case.
const NumberSetting kNumbers[] = {
    {"/Dialogs/Main/Left", &ProgramSettings::MainLeft, -1},
    {"/Dialogs/Main/Top", &ProgramSettings::MainTop, -1},
    {"/Dialogs/Analysis/Left", &ProgramSettings::AnalysisLeft, -1},
    {"/Dialogs/Analysis/Top", &ProgramSettings::AnalysisTop, -1},
    {"/Dialogs/Config/Left", &ProgramSettings::ConfigLeft, -1},
    {"/Dialogs/Config/Top", &ProgramSettings::ConfigTop, -1},
    {"/Dialogs/Output/Left", &ProgramSettings::OutputLeft, -1},
    {"/Dialogs/Output/Top", &ProgramSettings::OutputTop, -1},
    {"/Dialogs/Settings/Left", &ProgramSettings::SettingsLeft, -1},
    {"/Dialogs/Settings/Top", &ProgramSettings::SettingsTop, -1},
    {"/Dialogs/Status/Left", &ProgramSettings::StatusLeft, -1},
    {"/Dialogs/Status/Top", &ProgramSettings::StatusTop, -1},
    {"/Dialogs/LastTipNumber", &ProgramSettings::LastTipNumber, 0},
    {"/InputFile/Type", &ProgramSettings::InputFileType, 0},
    {"/Options/ConversionType", &ProgramSettings::ConversionType, 0},
    {"/Options/TextEncoding", &ProgramSettings::TextEncoding, 0},
    {"/Options/OutputType", &ProgramSettings::StoredOutputType, 0},
};

// Each key is only the front part of the stored ones: the entries of "/Files" lie under
// "/Files/MRU00" to "/Files/MRU09".
const HistorySetting kHistories[] = {
    {"/Policy", EntriesOf<&ProgramSettings::PolicyHistory>},
    {"/Files", EntriesOf<&ProgramSettings::FileHistory>},
    {"/OutDir", EntriesOf<&ProgramSettings::OutDirHistory>},
    {"/InDir", EntriesOf<&ProgramSettings::InDirHistory>},
    {"/HTMLFragment", EntriesOf<&ProgramSettings::FragmentFileHistory>},
    {"/StyleDefinitionFile", EntriesOf<&ProgramSettings::StyleFileHistory>},
    {"/TableDefinitionFile", EntriesOf<&ProgramSettings::TableFileHistory>},
    {"/TextSubstitutionFile", EntriesOf<&ProgramSettings::SubstitutionFileHistory>},
    {"/LinkDictionaryFile", EntriesOf<&ProgramSettings::LinkDictionaryHistory>},
    {"/BGImage", EntriesOf<&ProgramSettings::BackgroundImageHistory>},
    {"/ShortcutIcon", EntriesOf<&ProgramSettings::ShortcutIconHistory>},
    {"/HTMLHeader", EntriesOf<&ProgramSettings::HeaderFileHistory>},
    {"/HTMLFooter", EntriesOf<&ProgramSettings::FooterFileHistory>},
    {"/HTMLScript", EntriesOf<&ProgramSettings::ScriptFileHistory>},
};

// Has to run before the store is read: the text and number readers leave a field untouched when
// its key is missing, so values from an earlier use of the record would otherwise survive.
void SetInitialValues(ProgramSettings& settings) {
    for (const TextSetting& setting : kTexts) {
        (settings.*setting.field).Clear();
    }
    settings.DdeServerName.Clear();
    // The language and the delimiter are set after the loop, which clears both through their rows
    // in kTexts.
    settings.LanguageName.Assign("English");
    settings.Delimiter.Assign("\t");
    for (const FlagSetting& setting : kFlags) {
        settings.*setting.field = setting.initial;
    }
    for (const NumberSetting& setting : kNumbers) {
        settings.*setting.field = setting.initial;
    }
    for (const HistorySetting& history : kHistories) {
        String* entries = history.entries(settings);
        for (int i = 0; i < kHistoryEntries; ++i) {
            entries[i].Clear();
        }
    }
}

// Turns the store's report into at most one status line. An unreadable file takes precedence over
// skipped lines, and a report with neither posts nothing.
void ReportSettingsLoad(const SettingsLoadReport& report, const std::string& path) {
    std::string line;
    if (report.unreadable) {
        line = "ERROR: The settings file " + path + " could not be read (error " +
               std::to_string(report.errorNumber) + "); the settings start from their defaults";
        if (!report.renamedTo.empty()) {
            line += ", and the file was moved to " + report.renamedTo;
        }
    } else if (report.skippedLines > 0) {
        // One skipped line reads "1 line of the settings file ... was", three read "3 lines of the
        // settings file ... were".
        line = "WARNING: " + std::to_string(report.skippedLines) + " line" +
               (report.skippedLines == 1 ? "" : "s") + " of the settings file " + path +
               (report.skippedLines == 1 ? " was" : " were") + " not a setting and skipped";
    }
    if (!line.empty()) {
        PostStatusMessage(line.c_str());
    }
}

} // namespace

// An unreadable file does not end the read: it is reported, and the steps below go on, with the
// fallbacks filling in for keys the store does not have.
int ReadProgramSettings(Platform& platform, ProgramSettings& settings) {
    SetInitialValues(settings);
    SettingsStore& store = platform.GetSettingsStore();
    ReportSettingsLoad(store.Load(), store.GetPath());

    for (const TextSetting& setting : kTexts) {
        RegReadString(store, setting.key, settings.*setting.field);
    }
    // Without a browser command of the user's, the browser defaults follow
    // whether the desktop has a browser at all, found without a word to the
    // user; the one it has is not written into the setting.
    String stored;
    // The && stops at a stored command, so the desktop is asked only when that key is missing, and
    // about ".htm" only when ".html" has no application.
    const bool browserFound = !RegReadString(store, "/BrowserCommand", stored) &&
                              (!platform.FindDefaultApplication(".html").empty() ||
                               !platform.FindDefaultApplication(".htm").empty());
    const char* browserChoice = browserFound ? "Yes" : "No";
    // Assigned before the read, which leaves the text as it is when the key is missing.
    settings.DdeServerName.Assign("IExplore");
    RegReadString(store, "/DDEServerName", settings.DdeServerName);
    // Read again for the answer, not the text: the loop above does not note whether the key was
    // there. A missing key becomes "Yes", while a stored empty text stays empty.
    if (!RegReadString(store, "/DDEWorking", settings.DdeWorking)) {
        settings.DdeWorking.Assign("Yes");
    }

    for (const NumberSetting& setting : kNumbers) {
        RegReadInt(store, setting.key, settings.*setting.field);
    }
    for (const FlagSetting& setting : kFlags) {
        String value;
        // The comparison is exact, so "yes" or "1" counts as unusable and takes the row's fallback
        // just as a missing key does.
        const bool usable =
            RegReadString(store, setting.key, value) &&
            (std::strcmp(value.GetText(), "Yes") == 0 || std::strcmp(value.GetText(), "No") == 0);
        if (!usable) {
            switch (setting.missing) {
            case Missing::Yes:
                value.Assign("Yes");
                break;
            case Missing::No:
                value.Assign("No");
                break;
            case Missing::BrowserChoice:
                value.Assign(browserChoice);
                break;
            case Missing::Stays:
                // Goes on to the next flag, past the assignment below, which would turn an empty
                // or unusable text into 0 instead of keeping the initial value.
                continue;
            }
        }
        settings.*setting.field = std::strcmp(value.GetText(), "Yes") == 0 ? 1 : 0;
    }
    // Placed after the flag loop so that it wins over the stored value: the field is 1 after every
    // read, even when the file says "No".
    settings.AlwaysReload = 1;

    for (const HistorySetting& history : kHistories) {
        RegReadMruList(store, history.key, kHistoryEntries, history.entries(settings));
    }
    return 1;
}

// Walks the same tables as the read, so both sides agree on the keys. Fields equal to their
// initial values are written too, and a later read then finds their keys instead of using the
// fallbacks.
int WriteProgramSettings(Platform& platform, ProgramSettings& settings) {
    SettingsStore& store = platform.GetSettingsStore();
    for (const TextSetting& setting : kTexts) {
        RegWriteString(store, setting.key, settings.*setting.field);
    }
    RegWriteString(store, "/DDEServerName", settings.DdeServerName);
    for (const NumberSetting& setting : kNumbers) {
        RegWriteInt(store, setting.key, settings.*setting.field);
    }
    for (const FlagSetting& setting : kFlags) {
        // Any nonzero flag is stored as "Yes" and comes back as 1, so these fields can carry no
        // other number from run to run.
        RegWriteString(store, setting.key, settings.*setting.field != 0 ? "Yes" : "No");
    }
    for (const HistorySetting& history : kHistories) {
        RegWriteMruList(store, history.key, kHistoryEntries, history.entries(settings));
    }
    int error = 0;
    // A failed save shows only in the status line; the return value is 1 either way, so a caller
    // cannot learn of the failure from it.
    if (!store.Save(error)) {
        const std::string line = "ERROR: The settings could not be saved in " + store.GetPath() +
                                 " (error " + std::to_string(error) + ")";
        PostStatusMessage(line.c_str());
    }
    return 1;
}

// Replaces what the dialog's record held before, since the read starts by resetting the fields in
// its tables.
int BaseDialog::LoadProgramSettings() {
    return ReadProgramSettings(platform_, Settings);
}

// Stores the record as it stands now, including changes that other parts of the program made in it
// directly.
int BaseDialog::SaveProgramSettings() {
    return WriteProgramSettings(platform_, Settings);
}

} // namespace vpg
