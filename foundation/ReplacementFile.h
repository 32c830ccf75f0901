#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace vpg {

// Why a file could not be opened or completed for writing: the system's
// error number (0 when there is none) and the reason in words, empty when
// the writer gave the file up itself.
struct OutputFailure {
    int error = 0;
    std::string reason;
};

// A file written under a temporary name in the folder of its target, which
// takes the target's name only once it is complete and on the disk: an
// existing file is never written over in place, and a power loss leaves the
// old file or the new one. A file that fails is removed. The temporary name
// is the target's name, shortened when need be so that the name always
// fits, followed by ".vpgtmp-" and six random characters.
class ReplacementFile {
public:
    // Opens the temporary file for the target (a regular file or a name not
    // yet taken). With mayReplace 0 the completed file never replaces a file
    // that takes the name meanwhile. Null, with the reason, when the target
    // is not a regular file, its folder cannot be opened or no temporary
    // file can be made there.
    static std::unique_ptr<ReplacementFile> Open(const char* target, int mayReplace,
                                                 OutputFailure& failure);
    // A file that was not completed is removed.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    std::FILE* pGetStream() const { return stream_; }

    // Closes the file and, unless writing it failed, gives it the target's
    // name. 1 when the target holds the new file; otherwise 0, no temporary
    // file is left, and failure says why (a reason it holds already is
    // kept). EEXIST: the name was taken meanwhile and may not be replaced.
    int Complete(int writeFailed, OutputFailure& failure);

private:
    ReplacementFile(int folder, std::string target, std::string name, int mayReplace);
    int Publish();
    void Discard();

    int folder_;
    std::string target_; // the target's name in the folder
    std::string name_;   // the temporary file's name in the folder
    int mayReplace_;
    std::FILE* stream_ = nullptr;
    int cleanupSlot_ = -1;
};

} // namespace vpg
