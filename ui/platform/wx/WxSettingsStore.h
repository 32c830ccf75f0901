#pragma once

#include "ui/platform/SettingsStore.h"

#include <memory>
#include <string>

class wxFileConfig;

namespace vpg {

// The settings file through the toolkit's configuration file: groups and
// "key=value" lines, keys found without regard to case, values kept as
// bytes ($HOME stays as it is). Lines the reader would not take are left
// out when the file is read and counted; a file that cannot be read at all
// is moved aside to "<name>.bad". Nothing here shows a message.
class WxSettingsStore : public SettingsStore {
public:
    explicit WxSettingsStore(std::string path);
    ~WxSettingsStore() override;

    SettingsLoadReport Load() override;
    bool Save(int& errorNumber) override;
    std::string GetPath() const override { return path_; }
    bool Read(std::string_view key, std::string& value) const override;
    void Write(std::string_view key, std::string_view value) override;

private:
    void StartEmpty();

    std::string path_;
    std::unique_ptr<wxFileConfig> config_;
};

} // namespace vpg
