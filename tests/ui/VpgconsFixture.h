#pragma once

#include "tests/foundation/TemporaryFolder.h"
#include "tests/ui/DocumentReader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace vpg {

// Runs the console program in the temporary folder, to its end or started in
// the background, and keeps its standard output and error (in a folder of
// their own, so that the test folder holds only what the program made).
class VpgconsTest : public ::testing::Test {
protected:
    // The arguments are quoted for the shell. With a stack limit (in KB)
    // when it is above 0.
    int Run(const std::string& arguments, int stackLimit = 0) {
        std::string limit =
            stackLimit > 0 ? "ulimit -s " + std::to_string(stackLimit) + " && " : std::string();
        std::string command = limit + "cd '" + folder.GetPath().string() + "' && '" + kProgram +
                              "' " + arguments + " >'" + OutPath() + "' 2>'" + ErrPath() + "'";
        int status = std::system(command.c_str());
        TakeStreams();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Starts the program with these arguments (each one argument, not
    // quoted) without waiting for it.
    pid_t Start(const std::vector<std::string>& arguments) {
        const pid_t program = fork();
        if (program == 0) {
            int out = open(OutPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            int err = open(ErrPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (chdir(folder.GetPath().c_str()) != 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) {
                _exit(127);
            }
            std::vector<char*> argv{const_cast<char*>(kProgram)};
            for (const std::string& argument : arguments) {
                argv.push_back(const_cast<char*>(argument.c_str()));
            }
            argv.push_back(nullptr);
            execv(kProgram, argv.data());
            _exit(127);
        }
        return program;
    }

    // Waits for a started program: its exit status, or 128 + the number of
    // the signal that ended it. A program still running after the time
    // given is killed, and -1 returned.
    int Finish(pid_t program, int seconds = 600) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        int status = 0;
        while (waitpid(program, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > end) {
                kill(program, SIGKILL);
                waitpid(program, &status, 0);
                TakeStreams();
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        TakeStreams();
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    // Waits until a started program has made its temporary output file in
    // the folder (or the sub-folder); false when the program ended first.
    bool AwaitTemporaryFile(pid_t program, const std::string& subfolder = "") {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (std::chrono::steady_clock::now() < end) {
            if (HasTemporaryFile(subfolder)) {
                return true;
            }
            siginfo_t info{};
            if (waitid(P_PID, static_cast<id_t>(program), &info, WEXITED | WNOHANG | WNOWAIT) ==
                    0 &&
                info.si_pid == program) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }

    bool HasTemporaryFile(const std::string& subfolder = "") const {
        for (const std::string& name : folder.Names(subfolder)) {
            if (name.find(".vpgtmp-") != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    bool Exists(const std::string& name) const {
        return std::filesystem::exists(folder.GetPath() / name);
    }

    std::string Text(const std::string& name) const {
        return ReadFile((folder.GetPath() / name).string());
    }

    // qpdf finds no fault in the file.
    bool IsValidPdf(const std::string& name) const {
        std::string command =
            "qpdf --check '" + (folder.GetPath() / name).string() + "' >/dev/null 2>&1";
        return std::system(command.c_str()) == 0;
    }

    static constexpr const char* kProgram = VPG_BINARY_DIR "/vpgcons";
    static constexpr const char* kDocument = "Title of the text\n"
                                             "\n"
                                             "1. Introduction\n"
                                             "\n"
                                             "Every line of the text reaches the PDF.\n";

    TemporaryFolder folder;
    std::string standardOutput;
    std::string standardError;

private:
    std::string OutPath() const { return (streams_.GetPath() / "stdout.txt").string(); }
    std::string ErrPath() const { return (streams_.GetPath() / "stderr.txt").string(); }

    void TakeStreams() {
        standardOutput = ReadFile(OutPath());
        standardError = ReadFile(ErrPath());
    }

    TemporaryFolder streams_;
};

} // namespace vpg
