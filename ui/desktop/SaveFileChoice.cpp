/*
 * Prepares and runs save dialogs, asking again until the user cancels or settles on a path that is
 * new or may be replaced.
 */
#include "ui/desktop/SaveFileChoice.h"

#include "foundation/PathHelpers.h"

#include <sys/stat.h>

namespace vpg {

FileDialogRequest SaveFileRequest(const String& path, std::string filter) {
    String folder;
    String name;
    String extension;
    SplitPath(path, folder, name, extension);
    FileDialogRequest request;
    request.folder = folder.GetText();
    request.fileName = (name + extension).GetText();
    request.filter = std::move(filter);
    return request;
}

std::string ChooseSaveFileName(Platform& platform, View* parent, FileDialogRequest request,
                               const char* extension) {
    for (;;) {
        std::string path = platform.ChooseFileToSave(parent, request);
        if (path.empty()) {
            return path;
        }
        const std::size_t slash = path.rfind('/');
        const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
        // Searching from the file name onwards ignores dots in folders: with ".log", "/a.b/run"
        // becomes "/a.b/run.log".
        if (path.find('.', nameStart) == std::string::npos) {
            path += extension;
        }
        struct stat status;
        if (stat(path.c_str(), &status) != 0 || platform.ConfirmReplace(parent, path)) {
            return path;
        }
        // After a No the dialog opens again at the refused name, extension included; the request
        // is a copy, so the caller's stays unchanged.
        request.folder = path.substr(0, nameStart);
        request.fileName = path.substr(nameStart);
    }
}

} // namespace vpg
