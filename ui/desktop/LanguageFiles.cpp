/*
 * Connects the language dialogs to the text tables: it picks a file, reads it over the tables or
 * writes them out, and reports failures in message boxes. Both file dialogs start in the folder
 * given by the owner's LanguageFile setting, which this code reads but does not update; storing a
 * chosen name is left to the caller. An import fills the tables first and switches the owner's
 * language afterwards, so that the relabelled windows find the new texts.
 */
#include "ui/desktop/LanguageFiles.h"

#include "texts/LanguageFileExport.h"
#include "texts/LanguageFileImport.h"
#include "texts/TextsUtf8.h"
#include "ui/desktop/BaseDialog.h"
#include "ui/desktop/ComboHistory.h"
#include "ui/desktop/SaveFileChoice.h"
#include "ui/platform/DesktopFolders.h"
#include "ui/platform/Platform.h"

#include <sys/stat.h>
#include <unistd.h>

namespace vpg {

namespace {

constexpr int kFileCaption = 12;
constexpr const char* kLanguageFileExtension = ".lng";

std::string NameOf(const String& fileName) {
    return FileNameUtf8(
        std::string(fileName.GetText(), static_cast<std::size_t>(fileName.GetLength())));
}

void ReportUnreadable(BaseDialog& owner, const String& fileName, View* parent) {
    owner.GetPlatform().ShowMessageBox(parent, MessageUtf8(kFileCaption),
                                       FillPlaceholder(MessageUtf8(49), "ffffff", NameOf(fileName)),
                                       MessageBoxKind::Warning);
}

void ReportUnusedLines(BaseDialog& owner, const String& fileName, int lines, View* parent) {
    // The count goes in before the name; the other way round, an "nnn" within the file name could
    // be taken for the placeholder.
    std::string text = FillPlaceholder(MessageUtf8(73), "nnn", std::to_string(lines));
    text = FillPlaceholder(text, "ffffff", NameOf(fileName));
    owner.GetPlatform().ShowMessageBox(parent, MessageUtf8(kFileCaption), text,
                                       MessageBoxKind::Warning);
}

// Requires a regular file as well as read permission, so a folder is refused. stat follows
// symbolic links, so a link to a regular file passes.
bool IsReadableFile(const String& fileName) {
    struct stat status;
    return stat(fileName.GetText(), &status) == 0 && S_ISREG(status.st_mode) &&
           access(fileName.GetText(), R_OK) == 0;
}

// Where the file dialogs of language files open.
std::string LanguageFileFolder(const BaseDialog& owner) {
    String folder;
    String name;
    SplitFileDialogResult(owner.Settings.LanguageFile.GetText(), folder, name, nullptr);
    return folder.GetLength() > 0 ? std::string(folder.GetText()) : ProgramDataFolder();
}

} // namespace

bool ImportLanguageFile(BaseDialog& owner, const String& fileName, View* parent, bool report) {
    // Calls the two-argument overload that works on the text tables; it is not a recursion.
    const LanguageFileImport result = ImportLanguageFile(GlobalTextTables(), fileName.GetText());
    owner.SetLanguage(kLanguageOther);
    // At most one message appears. Unused lines are reported but still count as success, because
    // the result depends on whether the file was opened.
    if (report && !result.opened) {
        ReportUnreadable(owner, fileName, parent);
    } else if (report && result.linesNotUsed > 0) {
        ReportUnusedLines(owner, fileName, result.linesNotUsed, parent);
    }
    return result.opened;
}

bool ImportChosenLanguageFile(BaseDialog& owner, const String& fileName, View* parent) {
    // Tested up front because ImportLanguageFile switches the language even when it cannot open
    // the file; returning here leaves the current language in place.
    if (!IsReadableFile(fileName)) {
        ReportUnreadable(owner, fileName, parent);
        return false;
    }
    return ImportLanguageFile(owner, fileName, parent, true);
}

bool BrowseLanguageFile(BaseDialog& owner, View* parent, String& fileName) {
    // Cleared before the dialog opens, so a cancelled choice leaves an empty name. Callers that
    // want to keep their old name pass a separate String.
    fileName.Clear();
    FileDialogRequest request;
    request.folder = LanguageFileFolder(owner);
    request.filter = MessageUtf8(92);
    const std::vector<std::string> chosen = owner.GetPlatform().ChooseFilesToOpen(parent, request);
    if (chosen.empty() || chosen.front().empty()) {
        return false;
    }
    fileName.Assign(chosen.front().c_str());
    return true;
}

void ExportLanguageFile(BaseDialog& owner, View* parent) {
    FileDialogRequest request;
    request.folder = LanguageFileFolder(owner);
    request.filter = MessageUtf8(92);
    const std::string path =
        ChooseSaveFileName(owner.GetPlatform(), parent, request, kLanguageFileExtension);
    // No path means there is nothing to write, so the function ends without a message.
    if (path.empty()) {
        return;
    }
    if (!ExportLanguageFile(GlobalTextTables(), path.c_str())) {
        owner.GetPlatform().ShowMessageBox(
            parent, MessageUtf8(10), FillPlaceholder(MessageUtf8(72), "ffffff", FileNameUtf8(path)),
            MessageBoxKind::Warning);
    }
}

} // namespace vpg
