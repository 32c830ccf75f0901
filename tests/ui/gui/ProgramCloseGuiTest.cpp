/*
 * Starts the built program as a separate process and checks that closing its main window ends it.
 * The test forks, finds the child's window by searching the X window tree for its process id,
 * sends the close message and then polls for the exit. Both waits have a limit, and when one runs
 * out the child is killed and reaped before the test fails. The settings file links the two
 * processes: written before the fork, read after the exit.
 */
#include "tests/ui/gui/GuiTestSupport.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vpg {
namespace {

using Clock = std::chrono::steady_clock;

// The top-level window of a process, by the process id its toolkit puts on it.
Window FindWindowOf(Display* display, Window window, long pid) {
    // True asks for the atom only if it exists already; None then means that no window can carry
    // the property, and the search goes on to the children.
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (pidAtom != None &&
        XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data) == Success &&
        data != nullptr) {
        // Xlib returns data of format 32 as an array of long, even where long has 64 bits. The
        // value is copied out before the buffer is freed.
        const long owner = items == 1 ? *reinterpret_cast<long*>(data) : 0;
        XFree(data);
        XWindowAttributes attributes;
        if (owner == pid && XGetWindowAttributes(display, window, &attributes) &&
            attributes.map_state == IsViewable) {
            return window;
        }
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    // The whole tree is searched because a window manager may put the program's window inside a
    // frame of its own.
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && found == 0; ++i) {
            found = FindWindowOf(display, children[i], pid);
        }
        if (children != nullptr) {
            XFree(children);
        }
    }
    return found;
}

// Asks the window to close, as the close box does.
void SendClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    // Sends the buffered request now; otherwise it could wait for a later Xlib call while the test
    // is polling the process.
    XFlush(display);
}

TEST(ProgramCloseGuiTest, ClosingTheMainWindowEndsTheProcessWithinTwoSeconds) {
    TestHome home;
    // A language chosen before and no tip: the main window comes up alone.
    home.GetFolder().Write("config/velupage/settings.ini",
                           "[Languages]\nSelectedLanguage=Yes\nLanguage=German\n"
                           "[Dialogs]\nShowTipsOnStartup=No\n");
    const std::string program = std::string(VPG_BINARY_DIR) + "/velupage";
    const std::string answers = (home.GetFolder().GetPath() / "answers.log").string();
    // Forked after TestHome has set the folders and the settings are written, so the child
    // inherits them and finds its language.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        setenv("VELUPAGE_ANSWER_DIALOGS", answers.c_str(), 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit leaves without running the exit handlers or flushing
        // the buffers copied from the test process.
        _exit(127);
    }
    // Opened after the fork, so the child does not share this connection.
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    Window window = 0;
    for (const auto start = Clock::now();
         window == 0 && Clock::now() - start < std::chrono::seconds(20);) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        window = FindWindowOf(display, DefaultRootWindow(display), pid);
    }
    if (window == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        XCloseDisplay(display);
        FAIL() << "the main window did not appear";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    SendClose(display, window);
    const auto closed = Clock::now();
    int status = 0;
    pid_t ended = 0;
    while (ended == 0 && Clock::now() - closed < std::chrono::seconds(2)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // With WNOHANG the call returns 0 while the child runs, which keeps the loop going in
        // steps of 20 ms for up to two seconds.
        ended = waitpid(pid, &status, WNOHANG);
    }
    XCloseDisplay(display);
    if (ended == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        FAIL() << "the program still ran two seconds after its window closed";
    }
    // Tells a normal exit from death by a signal; the exit status below has a meaning only for the
    // former.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::string settings;
    std::ifstream file(home.SettingsPath());
    settings.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // A save on exit that reset the language would fail here.
    EXPECT_NE(settings.find("Language=German"), std::string::npos) << settings;
}

} // namespace
} // namespace vpg
