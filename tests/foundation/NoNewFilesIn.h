#pragma once

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

namespace vpg {

// A folder where no new file can be made while the files in it can still be
// written, for as long as the object lives: the folder's write permission is
// taken away, or, for the super-user, whom permissions do not stop, the file
// system's immutable attribute is set on it. IsInForce is false when that
// could not be done (a file system without the attribute, or no right to set
// it); the test then has nothing to try.
class NoNewFilesIn {
public:
    explicit NoNewFilesIn(const std::filesystem::path& folder) : folder_(folder) {
        if (geteuid() == 0) {
            immutable_ = SetImmutable(true);
        } else {
            std::filesystem::permissions(folder_, std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::remove);
        }
        inForce_ = !CanMakeAFile();
    }
    ~NoNewFilesIn() {
        if (immutable_) {
            SetImmutable(false);
        } else {
            std::filesystem::permissions(folder_, std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add);
        }
    }
    NoNewFilesIn(const NoNewFilesIn&) = delete;
    NoNewFilesIn& operator=(const NoNewFilesIn&) = delete;

    bool IsInForce() const { return inForce_; }

private:
    bool SetImmutable(bool on) {
        int fd = open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) {
            return false;
        }
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(fd);
        return done;
    }

    bool CanMakeAFile() const {
        const std::filesystem::path probe = folder_ / "probe";
        std::FILE* file = std::fopen(probe.c_str(), "w");
        if (file == nullptr) {
            return false;
        }
        std::fclose(file);
        std::filesystem::remove(probe);
        return true;
    }

    std::filesystem::path folder_;
    bool immutable_ = false;
    bool inForce_ = false;
};

} // namespace vpg
