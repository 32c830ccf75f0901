/*
 * Checks how programs are found and started, using small shell scripts in a temporary folder. The
 * lookup tests put two folders of scripts on PATH and compare error numbers and found paths. The
 * start tests launch a script that writes its arguments to a file, then read that file, since a
 * detached program gives no other sign of what it received.
 */
#include "tests/foundation/TemporaryFolder.h"
#include "ui/platform/DetachedProcess.h"
#include "ui/platform/ProgramLookup.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <thread>

namespace vpg {
namespace {

// Sets PATH for one test.
class PathFor {
public:
    explicit PathFor(const std::string& path)
        : old_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        setenv("PATH", path.c_str(), 1);
    }
    // Puts the old value back even when an assertion leaves the test early, so later tests see the
    // usual PATH.
    ~PathFor() { setenv("PATH", old_.c_str(), 1); }

private:
    // A copy, because setenv may invalidate the text that getenv pointed to.
    std::string old_;
};

std::string WriteScript(const TemporaryFolder& folder, const std::string& name,
                        const std::string& body, mode_t mode) {
    const std::string path = folder.Write(name, "#!/bin/sh\n" + body);
    // Set explicitly, so the mode is exactly the one asked for whatever the umask is.
    chmod(path.c_str(), mode);
    return path;
}

TEST(ProgramLookupTest, ProgramWordsAreFoundAsTheShellWould) {
    TemporaryFolder folder;
    const std::string runnable = WriteScript(folder, "bin/viewer", "exit 0\n", 0755);
    WriteScript(folder, "other/viewer", "exit 0\n", 0644);
    WriteScript(folder, "other/locked", "exit 0\n", 0644);
    std::filesystem::create_directories(folder.GetPath() / "bin/folder");
    const std::string bin = (folder.GetPath() / "bin").string();
    const std::string other = (folder.GetPath() / "other").string();
    // The folder with the script that cannot run comes first, so finding "viewer" requires the
    // search to go on past it.
    PathFor path(other + ":" + bin);

    const struct {
        std::string word;
        int error;
        std::string found;
    } cases[] = {
        {"viewer", 0, runnable}, // the one that runs wins over one that does not
        {runnable, 0, runnable}, // a path is taken as it is
        {"locked", EACCES, ""},  // found, but not runnable
        {"missing", ENOENT, ""},        {bin + "/folder", EACCES, ""}, // a folder is no program
        {bin + "/missing", ENOENT, ""}, {"", ENOENT, ""},
    };
    for (const auto& c : cases) {
        std::string found;
        EXPECT_EQ(FindProgram(c.word, found), c.error) << c.word;
        // On failure only the error number is checked, not what the output string holds.
        if (c.error == 0) {
            EXPECT_EQ(found, c.found);
        }
    }
}

TEST(DetachedProcessTest, TheProgramRunsOnWithItsArgumentsAsBytes) {
    TemporaryFolder folder;
    const std::string record = (folder.GetPath() / "record").string();
    // printf repeats its format for each argument, so "--first" and "x" would be written as
    // "--first|x|". The bars show where one argument ends, even if it contains spaces.
    const std::string script =
        WriteScript(folder, "record.sh", "printf '%s|' \"$@\" > '" + record + "'\n", 0755);
    const std::string oddName = "/tmp/My Files/a#\xff.pdf";
    const LaunchResult result = StartDetachedProcess({script, "--first", oddName});
    ASSERT_TRUE(result.started);
    // Nothing waits for the detached program, so its file is polled for at most 200 times 10
    // milliseconds, about two seconds.
    for (int i = 0; i < 200 && !std::filesystem::exists(record); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The shell creates the file before printf fills it, so its existence does not yet mean the
    // text is there.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(record, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(written, "--first|" + oddName + "|");
}

TEST(DetachedProcessTest, AProgramThatCannotRunReportsTheSystemsError) {
    TemporaryFolder folder;
    const std::string notRunnable = WriteScript(folder, "plain", "exit 0\n", 0644);
    EXPECT_EQ(StartDetachedProcess({notRunnable}).errorNumber, EACCES);
    EXPECT_EQ(StartDetachedProcess({"/no/such/program"}).errorNumber, ENOENT);
    // An empty command line has no program to start and is reported as not started.
    EXPECT_FALSE(StartDetachedProcess({}).started);
}

} // namespace
} // namespace vpg
