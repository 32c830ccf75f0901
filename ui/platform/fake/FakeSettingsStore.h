#pragma once

#include "ui/platform/SettingsStore.h"

#include <map>
#include <string>

namespace vpg {

// Orders keys without regard to ASCII case.
struct KeyLessIgnoringCase {
    bool operator()(const std::string& a, const std::string& b) const;
};

using SettingsMap = std::map<std::string, std::string, KeyLessIgnoringCase>;

// Settings for headless tests: `file` stands for the settings file, which
// Load copies into the working values and Save copies back.
class FakeSettingsStore : public SettingsStore {
public:
    SettingsMap file;
    SettingsMap values;
    // What Load reports besides copying the file (skipped lines, ...).
    SettingsLoadReport loadReport;
    int saveError = 0; // Save fails with it when not 0
    int loads = 0;
    int saves = 0;

    std::string path = "/home/user/.config/velupage/settings.ini";

    SettingsLoadReport Load() override;
    std::string GetPath() const override { return path; }
    bool Save(int& errorNumber) override;
    bool Read(std::string_view key, std::string& value) const override;
    void Write(std::string_view key, std::string_view value) override;
};

} // namespace vpg
