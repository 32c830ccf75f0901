#include "foundation/ReplacementFile.h"

#include "foundation/TemporaryFileCleanup.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vpg {
namespace {

constexpr char kTemporaryMark[] = ".vpgtmp-";
constexpr int kRandomLength = 6;
// The longest file name of most file systems, when the folder does not say.
constexpr long kUsualNameMax = 255;
// Names tried before giving up (each taken by another file already).
constexpr int kNameAttempts = 100;

void Fail(OutputFailure& failure, int error, const std::string& reason) {
    if (failure.error == 0 && failure.reason.empty()) {
        failure.error = error;
        failure.reason = reason;
    }
}

void FailWithError(OutputFailure& failure, int error) {
    Fail(failure, error, std::strerror(error));
}

void AppendRandomCharacters(std::string& name) {
    static const char kCharacters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr unsigned kCharacterCount = sizeof kCharacters - 1;
    unsigned char bytes[kRandomLength];
    if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
        // Without random bytes, names from a counter: a taken one is skipped.
        static unsigned counter = 0;
        unsigned value = static_cast<unsigned>(getpid()) * 2654435761u + counter++;
        for (unsigned char& byte : bytes) {
            byte = static_cast<unsigned char>(value);
            value = value / 256 + value * 31;
        }
    }
    for (unsigned char byte : bytes) {
        name += kCharacters[byte % kCharacterCount];
    }
}

// The target's name cut so that the temporary name fits in nameMax bytes;
// a character of several bytes (UTF-8) is kept whole or not at all.
std::string TemporaryName(const std::string& target, long nameMax) {
    const long room = nameMax - static_cast<long>(sizeof kTemporaryMark - 1) - kRandomLength;
    std::size_t keep = std::min(target.size(), static_cast<std::size_t>(std::max(room, 0L)));
    while (keep > 0 && keep < target.size() && (target[keep] & 0xC0) == 0x80) {
        --keep;
    }
    std::string name = target.substr(0, keep) + kTemporaryMark;
    AppendRandomCharacters(name);
    return name;
}

// A new file of that name in the folder; -1 (errno set) when none can be made.
int CreateTemporary(int folder, const std::string& target, std::string& name) {
    long nameMax = fpathconf(folder, _PC_NAME_MAX);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        name = TemporaryName(target, nameMax > 0 ? nameMax : kUsualNameMax);
        int fd = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

} // namespace

std::unique_ptr<ReplacementFile> ReplacementFile::Open(const char* target, int mayReplace,
                                                       OutputFailure& failure) {
    const std::string path(target);
    const std::size_t slash = path.rfind('/');
    const std::string folderName = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty()) {
        FailWithError(failure, EISDIR);
        return nullptr;
    }
    const int folder = open(folderName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        FailWithError(failure, errno);
        return nullptr;
    }
    std::unique_ptr<ReplacementFile> file(new ReplacementFile(folder, name, "", mayReplace));
    struct stat existing;
    const bool exists = fstatat(folder, name.c_str(), &existing, 0) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        FailWithError(failure, EISDIR);
        return nullptr;
    }
    if (exists && !S_ISREG(existing.st_mode)) {
        // A pipe would block the writer and a device is no document.
        Fail(failure, 0, "Not a regular file");
        return nullptr;
    }
    int fd = -1;
    {
        // Made and recorded with no ending signal between the two.
        EndingSignalsHeldBack held;
        fd = CreateTemporary(folder, name, file->name_);
        if (fd >= 0) {
            file->cleanupSlot_ = RememberTemporaryFile(folder, file->name_.c_str());
        }
    }
    if (fd < 0) {
        const int error = errno;
        file->name_.clear();
        Fail(failure, error,
             std::string("No temporary file can be made in its folder: ") + std::strerror(error));
        return nullptr;
    }
    // The new file keeps the permissions of the one it replaces.
    if ((exists && fchmod(fd, existing.st_mode & 07777) != 0) ||
        (file->stream_ = fdopen(fd, "w")) == nullptr) {
        const int error = errno;
        close(fd);
        FailWithError(failure, error);
        return nullptr;
    }
    return file;
}

ReplacementFile::ReplacementFile(int folder, std::string target, std::string name, int mayReplace)
    : folder_(folder), target_(std::move(target)), name_(std::move(name)), mayReplace_(mayReplace) {
}

ReplacementFile::~ReplacementFile() {
    if (stream_ != nullptr) {
        std::fclose(stream_);
    }
    Discard();
    close(folder_);
}

int ReplacementFile::Complete(int writeFailed, OutputFailure& failure) {
    std::FILE* stream = stream_;
    stream_ = nullptr;
    int error = 0;
    if (std::fflush(stream) != 0 || std::ferror(stream) != 0) {
        error = errno;
    } else if (fsync(fileno(stream)) != 0) {
        error = errno;
    }
    if (std::fclose(stream) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && !writeFailed && Publish() != 0) {
        error = errno;
    }
    if (error != 0 || writeFailed) {
        if (error != 0) {
            FailWithError(failure, error);
        }
        Discard();
        return 0;
    }
    ForgetTemporaryFile(cleanupSlot_);
    cleanupSlot_ = -1;
    name_.clear();
    // The new name on the disk too; the file is in place whatever this gives.
    fsync(folder_);
    return 1;
}

// Gives the temporary file the target's name; 0, or -1 with errno set.
int ReplacementFile::Publish() {
    if (mayReplace_) {
        return renameat(folder_, name_.c_str(), folder_, target_.c_str());
    }
    if (renameat2(folder_, name_.c_str(), folder_, target_.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return -1;
    }
    // A file system without that rename: a second link fails as well when
    // the name is taken.
    if (linkat(folder_, name_.c_str(), folder_, target_.c_str(), 0) == 0) {
        unlinkat(folder_, name_.c_str(), 0);
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP) {
        return -1;
    }
    // Nor links (FAT): the name is looked at just before the rename.
    struct stat taken;
    if (fstatat(folder_, target_.c_str(), &taken, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    return renameat(folder_, name_.c_str(), folder_, target_.c_str());
}

void ReplacementFile::Discard() {
    if (!name_.empty()) {
        unlinkat(folder_, name_.c_str(), 0);
        name_.clear();
    }
    ForgetTemporaryFile(cleanupSlot_);
    cleanupSlot_ = -1;
}

} // namespace vpg
