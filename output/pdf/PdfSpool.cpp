#include "output/pdf/PdfSpool.h"

#include "foundation/String.h"
#include "foundation/TemporaryFileCleanup.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace vpg {
namespace {

// A file open for reading and writing that no name leads to; -1 when the
// folder cannot hold one.
int OpenUnnamedFile(const std::string& folder) {
    int descriptor = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (descriptor >= 0) {
        return descriptor;
    }
    // A file system without unnamed files: a named one, removed at once.
    std::string name = folder + "/.vpgspool-XXXXXX";
    EndingSignalsHeldBack held;
    descriptor = mkostemp(name.data(), O_CLOEXEC);
    if (descriptor >= 0) {
        unlink(name.c_str());
    }
    return descriptor;
}

std::string TemporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

} // namespace

std::unique_ptr<PdfSpool> PdfSpool::Create(const String& folder) {
    int descriptor = folder.GetLength() > 0 ? OpenUnnamedFile(folder.GetText()) : -1;
    if (descriptor < 0) {
        descriptor = OpenUnnamedFile(TemporaryFolder());
    }
    if (descriptor < 0) {
        return nullptr;
    }
    return std::unique_ptr<PdfSpool>(new PdfSpool(descriptor));
}

PdfSpool::~PdfSpool() {
    close(descriptor_);
}

int PdfSpool::WriteBytes(const char* bytes, int count) {
    while (count > 0) {
        const ssize_t written = write(descriptor_, bytes, static_cast<std::size_t>(count));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return Fail(written < 0 ? errno : EIO);
        }
        bytes += written;
        count -= static_cast<int>(written);
    }
    return 1;
}

int PdfSpool::Fail(int error) {
    if (error_ == 0) {
        error_ = error;
    }
    return 0;
}

int PdfSpool::CopyTo(PdfOutput& output) {
    // Pages that never filled a block are still all here: the file was
    // never written.
    if (HandedOnNone()) {
        int count = 0;
        const char* bytes = TakeCollected(count);
        output.WriteBlock(bytes, count);
        return 1;
    }
    if (!Flush()) {
        return 0;
    }
    char* block = pGetBlock();
    for (off_t offset = 0; offset < Tell();) {
        const ssize_t read = pread(descriptor_, block, kBlockSize, offset);
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read <= 0) {
            return Fail(read < 0 ? errno : EIO);
        }
        output.WriteBlock(block, static_cast<int>(read));
        offset += read;
    }
    return 1;
}

} // namespace vpg
