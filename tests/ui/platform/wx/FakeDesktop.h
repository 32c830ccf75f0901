#pragma once

#include "tests/foundation/TemporaryFolder.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace vpg {

// A desktop of its own in a temporary folder: its default application for
// PDF files is a script that writes the address it was given to a file.
class FakeDesktop {
public:
    FakeDesktop() {
        record_ = (folder_.GetPath() / "record").string();
        viewer_ = WriteProgram("bin/fake-viewer", "printf '%s' \"$1\" > '" + record_ + "'\n");
        folder_.Write("data/applications/fake-viewer.desktop",
                      "[Desktop Entry]\nType=Application\nName=Fake viewer\nExec=" + viewer_ +
                          " %u\nMimeType=application/pdf;\n");
        folder_.Write("config/mimeapps.list",
                      "[Default Applications]\napplication/pdf=fake-viewer.desktop\n");
        setenv("XDG_DATA_HOME", (folder_.GetPath() / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder_.GetPath() / "config").c_str(), 1);
        // The system's folders only for the MIME database; our choice comes first.
        setenv("XDG_DATA_DIRS", "/usr/share", 1);
        setenv("XDG_CONFIG_DIRS", (folder_.GetPath() / "none").c_str(), 1);
    }

    const TemporaryFolder& GetFolder() const { return folder_; }
    const std::string& GetViewer() const { return viewer_; }
    const std::string& GetRecord() const { return record_; }

    // A shell script that may be run; returns its path.
    std::string WriteProgram(const std::string& name, const std::string& body) const {
        const std::string path = folder_.Write(name, "#!/bin/sh\n" + body);
        chmod(path.c_str(), 0755);
        return path;
    }

    // What a program wrote to the record file, once it has.
    std::string Recorded() const {
        for (int i = 0; i < 300 && !std::filesystem::exists(record_); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream in(record_, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

private:
    TemporaryFolder folder_;
    std::string record_;
    std::string viewer_;
};

} // namespace vpg
