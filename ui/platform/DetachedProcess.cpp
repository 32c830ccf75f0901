#include "ui/platform/DetachedProcess.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vpg {

namespace {

// In the grandchild: runs the program or writes why not to the pipe.
[[noreturn]] void RunProgram(char* const* argv, int reportPipe) {
    close_range(3, ~0u, CLOSE_RANGE_CLOEXEC); // the program inherits none of our files
    execv(argv[0], argv);
    const int error = errno;
    ssize_t ignored = write(reportPipe, &error, sizeof error);
    (void)ignored;
    _exit(127);
}

} // namespace

LaunchResult StartDetachedProcess(const std::vector<std::string>& words) {
    if (words.empty()) {
        return {false, ENOENT};
    }
    std::vector<char*> argv;
    for (const std::string& word : words) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        return {false, errno};
    }
    // The child starts the grandchild and ends at once, so the program runs
    // on as a child of init and never stays behind as a zombie of ours.
    const pid_t child = fork();
    if (child < 0) {
        const int error = errno;
        close(report[0]);
        close(report[1]);
        return {false, error};
    }
    if (child == 0) {
        setsid();
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            RunProgram(argv.data(), report[1]);
        }
        if (grandchild < 0) {
            const int error = errno;
            ssize_t ignored = write(report[1], &error, sizeof error);
            (void)ignored;
        }
        _exit(0);
    }
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t n;
    while ((n = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    if (n == static_cast<ssize_t>(sizeof error)) {
        return {false, error};
    }
    return {true, 0};
}

} // namespace vpg
