#pragma once

#include <string>

namespace vpg {

// Where the desktop program keeps its files, by the desktop's conventions
// (an XDG variable counts only when it holds an absolute path).

// ${XDG_CONFIG_HOME:-~/.config}/velupage/settings.ini
std::string SettingsFilePath();
// ${XDG_DATA_HOME:-~/.local/share}/velupage/, the file dialogs' first folder
std::string ProgramDataFolder();

} // namespace vpg
