#pragma once

#include "foundation/String.h"
#include "ui/platform/Platform.h"

#include <string>

namespace vpg {

// Runs a save dialog: the extension (".log") is appended to a chosen name
// whose file name has no '.', and only then, when that file exists, the
// user is asked whether to replace it (No shows the dialog again). The
// chosen path, or empty when the user cancelled.
// A save dialog's request that opens at the path's folder with its file
// name, under the filter (in the dialogs' own form).
FileDialogRequest SaveFileRequest(const String& path, std::string filter);

std::string ChooseSaveFileName(Platform& platform, View* parent, FileDialogRequest request,
                               const char* extension);

} // namespace vpg
