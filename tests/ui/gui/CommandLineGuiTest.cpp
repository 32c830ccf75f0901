// The velupage program itself, run on the test's display with files on its
// command line, as a user or a file manager starts it.

#include "tests/foundation/TemporaryFolder.h"
#include "tests/ui/desktop/ConversionChecks.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Runs the built program as a child process and judges it from outside, by its exit status, its
// windows on the X display and the files it leaves. VelupageRun prepares a home folder with
// settings and a viewer script, and Run() starts the child with an environment that points there,
// then polls until it ends, closing the main window if it appears. The tests then read the
// viewer's record, the log of answered message boxes and the standard error. They do so after
// Run(), since the files and the two results of the window belong to that run.
extern char** environ;

namespace vpg {
namespace {

using Clock = std::chrono::steady_clock;

// The top-level window whose title is the text, on the test's display.
Window FindWindowTitled(Display* display, Window under, const std::string& title) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // Xlib wants places for the root and the parent too, though only the children are used. A
    // failed query counts as no window found.
    if (!XQueryTree(display, under, &root, &parent, &children, &count)) {
        return 0;
    }
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name != nullptr) {
            // The whole title has to match, so "Velupage" does not find "my file.txt - Velupage".
            if (title == name) {
                XWindowAttributes attributes;
                // A window can have its title before it is on the screen. Only one that is
                // viewable, with all its ancestors mapped, counts as open.
                if (XGetWindowAttributes(display, children[i], &attributes) &&
                    attributes.map_state == IsViewable) {
                    found = children[i];
                }
            }
            XFree(name);
        }
        if (found == 0) {
            // A window manager may put a program's window inside a frame of its own, so the search
            // goes down the whole tree and not just through the root's children.
            found = FindWindowTitled(display, children[i], title);
        }
    }
    if (children != nullptr) {
        // Xlib allocates the list, and the caller has to free it with XFree; it is null for a
        // window without children.
        XFree(children);
    }
    return found;
}

// Asks the window to close, as its close box does.
void CloseWindow(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // This is the request a window manager sends for the close box. The program handles it itself
    // and can end in the ordinary way, which a kill would not allow.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window.
    XSendEvent(display, window, False, NoEventMask, &event);
    // No reply is awaited, so without the flush the event could stay in Xlib's buffer.
    XFlush(display);
}

// A run of velupage in a fresh home, with a viewer that writes down what it
// was given.
class VelupageRun {
public:
    VelupageRun() {
        home_ = folder.GetPath().string() + "/home";
        viewed = folder.GetPath().string() + "/viewed";
        answers = folder.GetPath().string() + "/answers.log";
        errors_ = folder.GetPath().string() + "/stderr";
        // The script writes the number of its arguments first and then each on its own line. A
        // path with a space that arrives whole gives "1" and the path; a split one would give "2"
        // and two pieces.
        const std::string viewer = folder.Write(
            "viewer.sh", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + viewed + "'\n");
        // The program starts the script as a command, so the file needs the right to be executed.
        chmod(viewer.c_str(), 0755);
        // A language chosen before and no tip: nothing asks before the main window.
        folder.Write("home/.config/velupage/settings.ini",
                     "ViewPDFCommand=" + viewer +
                         "\n[Languages]\nSelectedLanguage=Yes\n[Dialogs]\nShowTipsOnStartup=No\n");
    }

    // Runs the program; closes the main window titled so, when it opens.
    // The exit status, or -1 when it did not end within a minute.
    int Run(const std::vector<std::string>& arguments, const std::string& mainTitle = "") {
        mainWindowShown = false;
        // Stays at -1 when the main window was never seen or the program did not end by itself.
        closeToEnd = std::chrono::milliseconds(-1);
        Clock::time_point closed;
        const pid_t child = Start(arguments);
        // Opened after the fork, so the child does not inherit this connection to the display.
        Display* display = XOpenDisplay(nullptr);
        int status = -1;
        for (const auto end = Clock::now() + std::chrono::minutes(1); Clock::now() < end;) {
            int waited = 0;
            // WNOHANG makes the call return at once with 0 while the child still runs, which
            // leaves time to look for the window between the polls.
            if (waitpid(child, &waited, WNOHANG) == child) {
                status = WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
                if (mainWindowShown) {
                    closeToEnd = std::chrono::duration_cast<std::chrono::milliseconds>(
                        Clock::now() - closed);
                }
                break;
            }
            // Without a title no window is looked for, and the program has to end by itself.
            if (display != nullptr && !mainTitle.empty()) {
                if (Window window =
                        FindWindowTitled(display, DefaultRootWindow(display), mainTitle)) {
                    // The close request is repeated about every 100 milliseconds while the window
                    // is there, but the time runs from the first one.
                    if (!mainWindowShown) {
                        closed = Clock::now();
                    }
                    mainWindowShown = true;
                    CloseWindow(display, window);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (status == -1) {
            // A program still running after the minute is killed and then waited for, so that no
            // zombie process stays behind.
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        if (display != nullptr) {
            XCloseDisplay(display);
        }
        return status;
    }

    // What the viewer was given, once it has run.
    std::string Viewed() const {
        // The viewer is a process of its own and may write after the program has ended, so this
        // waits up to 100 times 100 milliseconds, about ten seconds.
        for (int i = 0; i < 100 && access(viewed.c_str(), F_OK) != 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return Read(viewed);
    }

    std::string StandardError() const { return Read(errors_); }

    TemporaryFolder folder;
    std::string viewed;
    std::string answers;
    bool mainWindowShown = false;
    // From the first close of the main window to the program's end.
    std::chrono::milliseconds closeToEnd{-1};

private:
    pid_t Start(const std::vector<std::string>& arguments) {
        std::vector<std::string> settings = {
            "HOME=" + home_, "XDG_CONFIG_HOME=" + home_ + "/.config",
            "XDG_DATA_HOME=" + home_ + "/.local/share", "VELUPAGE_ANSWER_DIALOGS=" + answers};
        std::vector<char*> environment;
        // The loop takes references, because the environment keeps pointers into these strings.
        // The list must not change before execve.
        for (std::string& setting : settings) {
            environment.push_back(setting.data());
        }
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string text = *variable;
            const std::string name = text.substr(0, text.find('='));
            // The rest of the environment, such as DISPLAY, is passed on. The four names set above
            // are left out, as a name given twice could be read with its old value.
            if (name != "HOME" && name != "XDG_CONFIG_HOME" && name != "XDG_DATA_HOME" &&
                name != "VELUPAGE_ANSWER_DIALOGS") {
                environment.push_back(*variable);
            }
        }
        environment.push_back(nullptr);
        std::string program = std::string(VPG_BINARY_DIR) + "/velupage";
        std::vector<char*> argv = {program.data()};
        // The argument list needs writable characters, so the arguments are copied; the copy has
        // to live until execve.
        std::vector<std::string> owned = arguments;
        for (std::string& argument : owned) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        // All strings and lists are ready before the fork, so the child has only system calls left
        // to make.
        const pid_t child = fork();
        if (child == 0) {
            const int errors = open(errors_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(errors, 2);
            const int nothing = open("/dev/null", O_WRONLY);
            dup2(nothing, 1);
            execve(argv[0], argv.data(), environment.data());
            // Reached only if execve fails. It leaves without the cleanup of the test process, and
            // 127 comes back as the result of Run().
            _exit(127);
        }
        return child;
    }

    std::string home_;
    std::string errors_;
};

TEST(CommandLineGuiTest, AFileOnTheCommandLineIsConvertedAndShownWithoutTheMainWindow) {
    VelupageRun run;
    // The folder and the file both have a space in their names, which shows whether paths stay
    // whole on the way to the viewer.
    const std::string input = run.folder.Write("in dir/my file.txt", SampleText("My file"));
    const std::string pdf = run.folder.GetPath().string() + "/in dir/my file.pdf";
    const auto start = Clock::now();
    // The title is given although no window is expected: only then would Run() notice one and set
    // mainWindowShown.
    EXPECT_EQ(run.Run({input}, "my file.txt - Velupage"), 0);
    EXPECT_LT(Clock::now() - start, std::chrono::minutes(1));
    EXPECT_FALSE(run.mainWindowShown);
    EXPECT_TRUE(QpdfAccepts(pdf));
    // The viewer of the settings got the PDF as one argument.
    EXPECT_EQ(run.Viewed(), "1\n" + pdf + "\n");
    EXPECT_EQ(Read(run.answers), ""); // no message box
    // The first letter is left out so that both "Assert" and "assert" are found.
    EXPECT_EQ(run.StandardError().find("ssert"), std::string::npos) << run.StandardError();
}

TEST(CommandLineGuiTest, AnExistingResultIsKeptAndTheMainWindowOpensAfterTwoMessages) {
    VelupageRun run;
    const std::string input = run.folder.Write("in dir/my file.txt", SampleText("My file"));
    const std::string pdf = run.folder.Write("in dir/my file.pdf", "the old result");
    // The status is still 1 after the main window was opened and closed, so the failed conversion
    // is not lost.
    EXPECT_EQ(run.Run({input}, "my file.txt - Velupage"), 1);
    EXPECT_TRUE(run.mainWindowShown);
    EXPECT_EQ(Read(pdf), "the old result");
    const std::string answers = Read(run.answers);
    const std::size_t exists = answers.find("File already exists.");
    const std::size_t failed = answers.find("text: Conversion failed");
    EXPECT_NE(exists, std::string::npos) << answers;
    EXPECT_NE(failed, std::string::npos) << answers;
    // The positions in the log show the order of the two messages: first that the file exists,
    // then that the conversion failed.
    EXPECT_LT(exists, failed);
    // Asks for the file directly, because Viewed() would wait its ten seconds for a viewer that
    // must not run.
    EXPECT_EQ(access(run.viewed.c_str(), F_OK), -1); // no viewer
    EXPECT_EQ(run.StandardError().find("ssert"), std::string::npos) << run.StandardError();
}

TEST(CommandLineGuiTest, TheToolkitTakesItsOptionsAndNoFileName) {
    VelupageRun run;
    // A name in Latin-1, not UTF-8.
    const std::string input = run.folder.Write("caf\xe9?.txt", SampleText("Caf\xe9"));
    // The option is for the toolkit and the name after it for the program, so the two have to be
    // told apart. DISPLAY must be set for this test.
    const std::string display = std::string("--display=") + std::getenv("DISPLAY");
    EXPECT_EQ(run.Run({display, input}), 0);
    EXPECT_TRUE(QpdfAccepts(run.folder.GetPath().string() + "/caf\xe9?.pdf"));
    EXPECT_EQ(Read(run.answers), "");
    EXPECT_EQ(run.StandardError().find("Failed to parse"), std::string::npos);
}

TEST(CommandLineGuiTest, FilesFromTwoFoldersAreEachConvertedFromTheirOwn) {
    VelupageRun run;
    const std::string first = run.folder.Write("one/a.txt", SampleText("First"));
    const std::string second = run.folder.Write("two/b.txt", SampleText("Second"));
    EXPECT_EQ(run.Run({first, second}), 0);
    const std::string top = run.folder.GetPath().string();
    EXPECT_TRUE(QpdfAccepts(top + "/one/a.pdf"));
    EXPECT_TRUE(QpdfAccepts(top + "/two/b.pdf"));
    // The script overwrites its record each time it runs, so what is read here is the last PDF
    // shown, the one of the second file.
    EXPECT_EQ(run.Viewed(), "1\n" + top + "/two/b.pdf\n");
}

TEST(CommandLineGuiTest, ClosingTheMainWindowEndsTheProgramWithinTwoSeconds) {
    VelupageRun run;
    EXPECT_EQ(run.Run({}, "Velupage"), 0);
    EXPECT_TRUE(run.mainWindowShown);
    // Needed beside the next check: the -1 of a run without a measured close would pass as less
    // than two seconds.
    EXPECT_GE(run.closeToEnd.count(), 0);
    EXPECT_LT(run.closeToEnd, std::chrono::seconds(2));
    EXPECT_EQ(Read(run.answers), ""); // nothing asked on the way
    EXPECT_EQ(run.StandardError().find("ssert"), std::string::npos) << run.StandardError();
}

} // namespace
} // namespace vpg
