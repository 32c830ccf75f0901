#include "ui/platform/WholeFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vpg {

namespace {

mode_t CurrentUmask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

int WriteAll(int descriptor, std::string_view contents) {
    std::size_t written = 0;
    while (written < contents.size()) {
        const ssize_t n = write(descriptor, contents.data() + written, contents.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        written += static_cast<std::size_t>(n);
    }
    return 0;
}

} // namespace

int ReadWholeFile(const std::string& path, std::string& contents) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return errno;
    }
    contents.clear();
    char buffer[65536];
    int error = 0;
    for (;;) {
        const ssize_t n = read(descriptor, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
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

int WriteWholeFile(const std::string& path, std::string_view contents, mode_t newFileMode) {
    std::string pattern = path + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int descriptor = mkstemp(name.data());
    if (descriptor < 0) {
        return errno;
    }
    struct stat old;
    const mode_t mode =
        stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : (newFileMode & ~CurrentUmask());
    int error = fchmod(descriptor, mode) != 0 ? errno : 0;
    if (error == 0) {
        error = WriteAll(descriptor, contents);
    }
    if (error == 0 && fsync(descriptor) != 0) {
        error = errno;
    }
    if (close(descriptor) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && rename(name.data(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        unlink(name.data());
    }
    return error;
}

} // namespace vpg
