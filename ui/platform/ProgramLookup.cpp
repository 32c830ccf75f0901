/*
 * Resolves a program word to an executable file, trying the folders of the search path in order
 * and stopping at the first match. Failures come back as error numbers, with 0 for success.
 */
#include "ui/platform/ProgramLookup.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace vpg {

namespace {

// 0 for an executable regular file, else the error running it would give.
int CheckExecutable(const std::string& path) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0) {
        return errno;
    }
    if (!S_ISREG(status.st_mode) || access(path.c_str(), X_OK) != 0) {
        return EACCES;
    }
    return 0;
}

std::string SearchPath() {
    if (const char* path = std::getenv("PATH")) {
        return path;
    }
    // The first call only asks for the length, which counts the closing null; the resize below
    // cuts that off.
    const std::size_t length = confstr(_CS_PATH, nullptr, 0);
    std::string path(length, '\0');
    confstr(_CS_PATH, path.data(), length);
    path.resize(length > 0 ? length - 1 : 0);
    return path;
}

} // namespace

int FindProgram(std::string_view word, std::string& path) {
    if (word.empty()) {
        return ENOENT;
    }
    if (word.find('/') != std::string_view::npos) {
        // Set before the check, so path is changed here even on failure, unlike in the search
        // below.
        path = word;
        return CheckExecutable(path);
    }
    const std::string folders = SearchPath();
    int error = ENOENT;
    std::size_t start = 0;
    while (start <= folders.size()) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) {
            end = folders.size();
        }
        const std::string folder = folders.substr(start, end - start);
        // An empty entry means the current folder, as in "/bin::/usr/bin" or after a closing
        // colon.
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + std::string(word);
        const int result = CheckExecutable(candidate);
        if (result == 0) {
            path = candidate;
            return 0;
        }
        if (result == EACCES) {
            error = EACCES; // as the shell does, a file found but not runnable wins
        }
        start = end + 1;
    }
    return error;
}

} // namespace vpg
