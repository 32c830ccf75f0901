/*
 * Builds the two paths from an XDG variable or, when that is unset or not absolute, from the home
 * folder. It only joins strings and creates no folder.
 */
#include "ui/platform/DesktopFolders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace vpg {

namespace {

std::string HomeFolder() {
    // An unset or relative HOME gives way to the user database's entry, and that to the root
    // folder.
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return home;
    }
    const passwd* user = getpwuid(getuid());
    return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "/";
}

// The variable's folder, or the one below the home folder.
std::string XdgFolder(const char* variable, const char* belowHome) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] == '/') {
        return value;
    }
    return HomeFolder() + "/" + belowHome;
}

} // namespace

std::string SettingsFilePath() {
    return XdgFolder("XDG_CONFIG_HOME", ".config") + "/velupage/settings.ini";
}

std::string ProgramDataFolder() {
    return XdgFolder("XDG_DATA_HOME", ".local/share") + "/velupage/";
}

} // namespace vpg
