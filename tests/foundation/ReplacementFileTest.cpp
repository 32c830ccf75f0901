#include "foundation/ReplacementFile.h"
#include "tests/foundation/NoNewFilesIn.h"
#include "tests/foundation/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace vpg {
namespace {

namespace fs = std::filesystem;

class ReplacementFileTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (folder.GetPath() / name).string(); }

    std::string Text(const std::string& name) const {
        std::ifstream file(Path(name), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Writes the text through a replacement of the target and completes it.
    int Replace(const std::string& name, const std::string& text, int mayReplace = 1) {
        OutputFailure failure;
        std::unique_ptr<ReplacementFile> file =
            ReplacementFile::Open(Path(name).c_str(), mayReplace, failure);
        if (file == nullptr) {
            return -1;
        }
        std::fputs(text.c_str(), file->pGetStream());
        return file->Complete(0, failure);
    }

    TemporaryFolder folder;
};

// The temporary name is the target's name, shortened when need be so that
// it fits in the 255 bytes of a name, a character of several bytes kept
// whole; the old file stays as it was until the new one is complete.
TEST_F(ReplacementFileTest, EveryTargetNameGetsATemporaryNameThatFits) {
    std::string accented;
    for (int i = 0; i < 127; ++i) {
        accented += "\xC3\xA9";
    }
    for (const std::string& name : {std::string("a"), std::string(241, 'b'), std::string(242, 'c'),
                                    std::string(255, 'd'), accented}) {
        SCOPED_TRACE(name.size());
        folder.Write(name, "old");
        OutputFailure failure;
        std::unique_ptr<ReplacementFile> file =
            ReplacementFile::Open(Path(name).c_str(), 1, failure);
        ASSERT_NE(nullptr, file) << failure.reason;
        std::fputs("new", file->pGetStream());
        std::vector<std::string> entries = folder.Names();
        ASSERT_EQ(2u, entries.size());
        const std::string& temporary = entries[0] == name ? entries[1] : entries[0];
        EXPECT_LE(temporary.size(), 255u);
        const std::size_t mark = temporary.find(".vpgtmp-");
        ASSERT_NE(std::string::npos, mark);
        EXPECT_EQ(mark + 14, temporary.size());
        EXPECT_EQ(0u, name.find(temporary.substr(0, mark)));
        EXPECT_EQ(0u, mark % (name == accented ? 2 : 1)) << "no character is cut";
        EXPECT_EQ("old", Text(name));
        EXPECT_EQ(1, file->Complete(0, failure));
        EXPECT_EQ("new", Text(name));
        EXPECT_EQ(std::vector<std::string>{name}, folder.Names());
        fs::remove(Path(name));
    }
}

TEST_F(ReplacementFileTest, TheNewFileKeepsThePermissionsOfTheOldOne) {
    folder.Write("private.txt", "old");
    fs::permissions(Path("private.txt"), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(1, Replace("private.txt", "new"));
    EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write,
              fs::status(Path("private.txt")).permissions());
    EXPECT_EQ("new", Text("private.txt"));
}

// A path that names no regular file is refused at once (a pipe would block
// the writer for ever), with the reason, and nothing is made.
TEST_F(ReplacementFileTest, TargetsThatAreNoRegularFileAreRefused) {
    fs::create_directory(Path("folder"));
    ASSERT_EQ(0, mkfifo(Path("pipe").c_str(), 0644));
    fs::create_symlink("/dev/null", Path("device"));
    struct Case {
        std::string target;
        int error;
        const char* reason;
    } cases[] = {
        {Path("folder"), EISDIR, "Is a directory"},
        {Path("folder") + "/", EISDIR, "Is a directory"},
        {Path("pipe"), 0, "Not a regular file"},
        {Path("device"), 0, "Not a regular file"},
        {Path("missing/out.pdf"), ENOENT, "No such file or directory"},
    };
    const std::vector<std::string> before = folder.Names();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        OutputFailure failure;
        EXPECT_EQ(nullptr, ReplacementFile::Open(c.target.c_str(), 1, failure));
        EXPECT_EQ(c.error, failure.error);
        EXPECT_EQ(c.reason, failure.reason);
        EXPECT_EQ(before, folder.Names());
    }
}

// A file that takes the target's name while the new one is written is kept
// unless replacing is allowed; either way no temporary file is left.
TEST_F(ReplacementFileTest, AFileMadeMeanwhileIsReplacedOnlyWhenAllowed) {
    for (int mayReplace : {0, 1}) {
        SCOPED_TRACE(mayReplace);
        fs::remove(Path("out.pdf"));
        OutputFailure failure;
        std::unique_ptr<ReplacementFile> file =
            ReplacementFile::Open(Path("out.pdf").c_str(), mayReplace, failure);
        ASSERT_NE(nullptr, file);
        std::fputs("new", file->pGetStream());
        folder.Write("out.pdf", "theirs");
        EXPECT_EQ(mayReplace, file->Complete(0, failure));
        EXPECT_EQ(mayReplace ? 0 : EEXIST, failure.error);
        EXPECT_EQ(mayReplace ? "new" : "theirs", Text("out.pdf"));
        EXPECT_EQ(std::vector<std::string>{"out.pdf"}, folder.Names());
    }
}

// A write that failed removes the new file and keeps the old one and the
// reason the writer gave; so does a file given up unfinished.
TEST_F(ReplacementFileTest, AFailedFileLeavesTheOldOne) {
    folder.Write("out.pdf", "old");
    OutputFailure failure{ENOSPC, "No space left on device"};
    std::unique_ptr<ReplacementFile> file =
        ReplacementFile::Open(Path("out.pdf").c_str(), 1, failure);
    ASSERT_NE(nullptr, file);
    std::fputs("partial", file->pGetStream());
    EXPECT_EQ(0, file->Complete(1, failure));
    EXPECT_EQ("No space left on device", failure.reason);
    file = ReplacementFile::Open(Path("out.pdf").c_str(), 1, failure);
    ASSERT_NE(nullptr, file);
    std::fputs("partial", file->pGetStream());
    EXPECT_EQ(2u, folder.Names().size());
    file.reset();
    EXPECT_EQ("old", Text("out.pdf"));
    EXPECT_EQ(std::vector<std::string>{"out.pdf"}, folder.Names());
}

// Where no temporary file can be made, the existing file is never written
// in place: the writing is refused and says why.
TEST_F(ReplacementFileTest, WithoutATemporaryFileNothingIsWritten) {
    folder.Write("out.pdf", "old");
    NoNewFilesIn locked(folder.GetPath());
    if (!locked.IsInForce()) {
        GTEST_SKIP() << "this file system cannot forbid new files in a folder";
    }
    OutputFailure failure;
    EXPECT_EQ(nullptr, ReplacementFile::Open(Path("out.pdf").c_str(), 1, failure));
    EXPECT_EQ(0u, failure.reason.find("No temporary file can be made in its folder: "))
        << failure.reason;
    EXPECT_EQ("old", Text("out.pdf"));
}

} // namespace
} // namespace vpg
