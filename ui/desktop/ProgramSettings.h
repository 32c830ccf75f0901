#pragma once

#include "foundation/String.h"

#include <array>

namespace vpg {

// A most-recently-used list: entry 0 is the most recent, an empty text an
// empty entry. Ten entries are filled, stored and shown.
inline constexpr int kHistoryEntries = 10;
using History = std::array<String, kHistoryEntries>;
// The thirteen further histories have room for one entry more, never used.
using WideHistory = std::array<String, kHistoryEntries + 1>;

// The program's settings between runs, one record that every part of the
// desktop program reads and changes directly. Flags are 0 or 1; texts are
// bytes as stored (file names in the file system's bytes). The initial
// values are set by LoadProgramSettings, not here.
struct ProgramSettings {
    String DdeServerName; // the browser's service name, kept for the settings page
    String DdeWorking;    // "Yes" or "No" as stored
    String BrowserCommand;
    String ViewRtfCommand;
    String ViewPdfCommand;
    String ViewTextCommand;
    String HtmlDocumentation;
    String DefaultPolicyFile;
    int AlwaysReload = 0;
    int UseDde = 0; // pages open through the desktop's default browser
    int AddUrlPrefix = 0;
    int AutoViewResults = 0;
    int RememberSettings = 0;
    int UseDefaultPolicy = 0;
    int DropViewResults = 0;
    int DropShowStatus = 0;
    int DropStartProgram = 0;
    int ToolTipsOn = 0;
    int StatusWindowOn = 0;
    int AutoCloseStatus = 0;
    int OutputToSource = 0;
    int OutputToTree = 0;
    int ShowTipsOnStartup = 0;
    int LastTipNumber = 0;
    int InputFileType = 0;
    String Delimiter;
    String CurrentDir;
    History PolicyHistory;
    WideHistory FileHistory;
    WideHistory OutDirHistory;
    WideHistory InDirHistory;
    WideHistory BackgroundImageHistory;
    WideHistory ShortcutIconHistory;
    WideHistory FragmentFileHistory;
    WideHistory HeaderFileHistory;
    WideHistory FooterFileHistory;
    WideHistory ScriptFileHistory;
    WideHistory StyleFileHistory;
    WideHistory TableFileHistory;
    WideHistory SubstitutionFileHistory;
    WideHistory LinkDictionaryHistory;
    String LanguageName;
    int LanguageChosen = 0;
    int UseLanguageFile = 0;
    String LanguageFile;
    int ConversionType = 0;
    int TextEncoding = 0;
    int StoredOutputType = 0;
    // Window positions; -1 until a window was placed.
    int MainLeft = -1;
    int MainTop = -1;
    int AnalysisLeft = -1;
    int AnalysisTop = -1;
    int ConfigLeft = -1;
    int ConfigTop = -1;
    int OutputLeft = -1;
    int OutputTop = -1;
    int SettingsLeft = -1;
    int SettingsTop = -1;
    int StatusLeft = -1;
    int StatusTop = -1;
};

// The main dialog's last choices, kept in the settings file beside the
// record and read and written with the settings operations (texts, and
// "Yes"/"No" for the two switches).
inline constexpr const char* kPreviousInputFileKey = "/PreviousSettings/InputFile";
inline constexpr const char* kPreviousOutputFileKey = "/PreviousSettings/OutputFile";
inline constexpr const char* kPreviousOutputDirectoryKey = "/PreviousSettings/OutputDirectory";
inline constexpr const char* kPreviousPolicyFileKey = "/PreviousSettings/PolicyFile";
inline constexpr const char* kPreviousSearchFoldersKey = "/PreviousSettings/SearchFolders";
inline constexpr const char* kPreviousOverwriteFilesKey = "/PreviousSettings/OverwriteFiles";

} // namespace vpg
