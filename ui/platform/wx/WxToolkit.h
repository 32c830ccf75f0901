#pragma once

namespace vpg {

// Starts the toolkit for a program that reads its own command line: the
// toolkit takes only its own options (such as --display=:1 or --display :1)
// out of argv, and sees no other argument.
// false when there is no display to show windows on.
bool StartToolkit(int& argc, char** argv);
// Ends it; every window must be gone.
void StopToolkit();

// Runs the event loop until EndEventLoop, which may come first.
void RunToolkitEventLoop();
void EndToolkitEventLoop();

} // namespace vpg
