#pragma once

#include "ui/platform/Platform.h"

#include <string>
#include <vector>

namespace vpg {

// Runs a program with its arguments (words[0] is the path of the
// executable, found already) as a process of its own that nobody waits
// for; started is false, with the system's error number, when the program
// could not be run.
LaunchResult StartDetachedProcess(const std::vector<std::string>& words);

} // namespace vpg
