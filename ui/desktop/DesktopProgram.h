#pragma once

namespace vpg {

class Platform;

// 1 when the command line asks for the usage text (the qualifier HELP or
// "?"), which is then printed: before the toolkit starts, so that no
// display is needed for it.
bool PrintUsageIfAsked(int argumentCount, const char* const* arguments);

// The desktop program's life: the texts in English until a language is
// chosen, the settings read, the status window created hidden and the main
// window shown; closing the main window saves the settings and ends the
// program. Returns the exit status.
int RunDesktopProgram(Platform& platform);

} // namespace vpg
