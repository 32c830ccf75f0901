#pragma once

namespace vpg {

class Platform;

// 1 when the command line asks for the usage text (-h, --help, -?, /?, or
// HELP in any case and length after '-' or '/'), which is then printed:
// before the toolkit starts, so that no display is needed for it. An
// argument that names a file or holds a folder is never a qualifier.
bool PrintUsageIfAsked(int argumentCount, const char* const* arguments);

// The desktop program's life: the main window's state and the hidden
// status window made, the command line taken, the saved language applied,
// then either the files named on the command line converted (the main
// window opening afterwards only when the conversion failed or the
// settings ask for it) or the main window run until it closes. Returns the
// exit status: 0 after help, an interactive session or a command-line
// conversion of every file; 1 when a command-line run converted no file,
// a named file was not found or a file failed; 2 when the command line held
// a qualifier that was refused (its files are converted all the same).
int RunDesktopProgram(Platform& platform, int argumentCount, const char* const* arguments);

} // namespace vpg
