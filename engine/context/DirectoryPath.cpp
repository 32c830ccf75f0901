/*
 * Creates a folder path and reports whether it exists.
 */
#include "engine/context/DirectoryPath.h"

#include "foundation/String.h"

#include <filesystem>
#include <system_error>

namespace vpg {

int CreateDirectoryPath(const String& folder) {
    if (folder.GetLength() == 0) {
        return 1;
    }
    std::error_code error;
    std::filesystem::path path(folder.GetText());
    std::filesystem::create_directories(path, error);
    // Tested afresh because create_directories returns false for a folder that already exists.
    return std::filesystem::is_directory(path, error) ? 1 : 0;
}

} // namespace vpg
