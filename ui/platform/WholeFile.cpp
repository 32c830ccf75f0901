/*
 * Moves whole files between disk and memory, reporting failure as an errno value: reading loops
 * over a descriptor, writing goes through a ReplacementFile.
 */
#include "ui/platform/WholeFile.h"

#include "foundation/ReplacementFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace vpg {

int ReadWholeFile(const std::string& path, std::string& contents) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return errno;
    }
    // Cleared once the open has succeeded, so a failed open leaves the caller's string alone; a
    // later read error leaves the bytes read so far.
    contents.clear();
    char buffer[65536];
    int error = 0;
    for (;;) {
        const ssize_t n = read(descriptor, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            // Saved before close, which may overwrite errno.
            error = errno;
            break;
        }
        if (n == 0) {
            break;
        }
        contents.append(buffer, static_cast<std::size_t>(n));
    }
    close(descriptor);
    return error;
}

int WriteWholeFile(const std::string& path, std::string_view contents) {
    OutputFailure failure;
    std::unique_ptr<ReplacementFile> file = ReplacementFile::Open(path.c_str(), 1, failure);
    if (file != nullptr) {
        const bool written =
            std::fwrite(contents.data(), 1, contents.size(), file->pGetStream()) == contents.size();
        if (file->Complete(written ? 0 : 1, failure)) {
            return 0;
        }
    }
    // A failure that carries no error number must not come back as 0, which means success.
    return failure.error != 0 ? failure.error : EINVAL;
}

} // namespace vpg
