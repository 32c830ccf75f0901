#pragma once

#include <string>
#include <string_view>

namespace vpg {

// What reading the settings file found.
struct SettingsLoadReport {
    int skippedLines = 0;    // lines that were neither a setting, a group nor a comment
    bool unreadable = false; // the file exists but could not be read at all
    std::string renamedTo;   // where an unreadable file was moved; empty when it stayed
    int errorNumber = 0;     // the system's error for an unreadable file
};

// The program's settings between runs: text values under keys such as
// "/Dialogs/Status/Left". Keys compare without regard to case; values are
// bytes, kept exactly as written, of any length.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // Reads the settings file again; a missing file gives no settings.
    virtual SettingsLoadReport Load() = 0;
    // Writes every setting to the settings file, creating its folder first;
    // the old file is replaced only by a complete new one. false with the
    // system's error number when that failed.
    virtual bool Save(int& errorNumber) = 0;

    // The settings file.
    virtual std::string GetPath() const = 0;
    virtual bool Read(std::string_view key, std::string& value) const = 0;
    virtual void Write(std::string_view key, std::string_view value) = 0;
};

} // namespace vpg
