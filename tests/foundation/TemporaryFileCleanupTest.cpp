#include "foundation/TemporaryFileCleanup.h"
#include "foundation/ReplacementFile.h"
#include "tests/foundation/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vpg {
namespace {

// A child process writes a replacement of an existing file and is sent a
// signal in the middle: SIGINT, SIGTERM and SIGHUP remove the new file and
// end the process as the signal does; a signal the process ignores before
// the handlers are installed is still ignored, and the file is completed.
TEST(TemporaryFileCleanupTest, SignalsRemoveTheFilesBeingWritten) {
    struct Case {
        int signal;
        bool ignored;
    } cases[] = {{SIGINT, false}, {SIGTERM, false}, {SIGHUP, false}, {SIGHUP, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.signal << (c.ignored ? " ignored" : ""));
        TemporaryFolder folder;
        const std::string target = folder.Write("out.pdf", "old");
        const pid_t child = fork();
        ASSERT_NE(-1, child);
        if (child == 0) {
            if (c.ignored) {
                std::signal(c.signal, SIG_IGN);
            }
            RemoveTemporaryFilesOnSignals();
            OutputFailure failure;
            std::unique_ptr<ReplacementFile> file =
                ReplacementFile::Open(target.c_str(), 1, failure);
            std::fputs("new", file->pGetStream());
            raise(c.signal);
            _exit(file->Complete(0, failure) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(child, waitpid(child, &status, 0));
        if (c.ignored) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        } else {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal);
        }
        std::ifstream file(target, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_EQ(c.ignored ? "new" : "old", text.str());
        EXPECT_EQ(std::vector<std::string>{"out.pdf"}, folder.Names())
            << "no temporary file is left";
    }
}

} // namespace
} // namespace vpg
