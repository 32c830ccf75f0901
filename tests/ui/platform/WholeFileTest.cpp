/*
 * Writes and reads whole files in a temporary folder and checks contents, permission bits and
 * returned error numbers, where 0 means success. Counting the folder's entries afterwards shows
 * whether a write left anything behind.
 */
#include "ui/platform/WholeFile.h"
#include "tests/foundation/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace vpg {
namespace {

mode_t ModeOf(const std::string& path) {
    struct stat status;
    stat(path.c_str(), &status);
    // The mask drops the file type bits and keeps the nine permission bits, so the result can be
    // compared with 0640.
    return status.st_mode & 0777;
}

TEST(WholeFileTest, ContentsAreReplacedWholeAndTheModeStays) {
    TemporaryFolder folder;
    const std::string path = folder.Write("settings.ini", "old");
    chmod(path.c_str(), 0640);
    // The length 14 is needed to carry the text past its zero byte: 3 letters, the zero, 9 more
    // characters and the ff byte.
    const std::string bytes("new\0with nul \xff", 14);
    ASSERT_EQ(WriteWholeFile(path, bytes), 0);
    std::string read;
    ASSERT_EQ(ReadWholeFile(path, read), 0);
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(ModeOf(path), 0640u);
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.GetPath()), {}), 1);
}

TEST(WholeFileTest, FailuresGiveTheSystemsErrorAndLeaveTheOldFile) {
    TemporaryFolder folder;
    EXPECT_EQ(WriteWholeFile((folder.GetPath() / "no/such/folder/f").string(), "x"), ENOENT);
    // The target is a folder: the rename fails and the temporary file goes.
    std::filesystem::create_directories(folder.GetPath() / "taken");
    EXPECT_EQ(WriteWholeFile((folder.GetPath() / "taken").string(), "x"), EISDIR);
    // The one entry is the folder "taken" itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.GetPath()), {}), 1);
    std::string read;
    EXPECT_EQ(ReadWholeFile((folder.GetPath() / "missing").string(), read), ENOENT);
    EXPECT_EQ(ReadWholeFile((folder.GetPath() / "taken").string(), read), EISDIR);
}

} // namespace
} // namespace vpg
