#pragma once

#include "engine/context/Context.h"
#include "tests/foundation/TemporaryFolder.h"
#include "tests/ui/desktop/ConversionChecks.h"
#include "texts/TextTables.h"
#include "ui/desktop/MainDialog.h"
#include "ui/desktop/StatusWindow.h"
#include "ui/platform/WholeFile.h"
#include "ui/platform/fake/FakePlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace vpg {

// A main dialog on the fake platform that converts real files with the
// engine, in a temporary folder, with the status window's lines at hand.
class ConversionFixture : public testing::Test {
protected:
    void SetUp() override {
        SetTextLanguage(1);
        TheStatusWindow.Create(platform);
        TheStatusWindow.Clear();
        dialog = std::make_unique<MainDialog>(platform);
        TheStatusWindow.owner = dialog.get();
        root = folder.GetPath().string() + "/";
    }

    void TearDown() override {
        TheStatusWindow.owner = nullptr;
        dialog.reset();
        TheStatusWindow.DestroyWindow();
        TheStatusWindow.Clear();
    }

    std::string WriteText(const std::string& name) {
        return folder.Write(name, SampleText("Title of " + name));
    }

    // The window's input as a command line or a browse leaves it: a path,
    // its folder, and the output folder beside it.
    void ChooseInput(const std::string& specification) {
        const std::string path = root + specification;
        dialog->InputFileSpec.Assign(path.c_str());
        const std::string inputFolder = path.substr(0, path.rfind('/') + 1);
        dialog->InputFolder.Assign(inputFolder.c_str());
        dialog->OutputDirectory.Assign(inputFolder.c_str());
    }

    std::vector<std::string> StatusLines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < TheStatusWindow.lines.GetCount(); ++i) {
            lines.push_back(TheStatusWindow.lines.GetItem(i)->GetText());
        }
        return lines;
    }

    bool HasStatusLine(const std::string& line) const {
        for (const std::string& shown : StatusLines()) {
            if (shown == line) {
                return true;
            }
        }
        return false;
    }

    int CountStatusLines(const std::string& line) const {
        int count = 0;
        for (const std::string& shown : StatusLines()) {
            count += shown == line ? 1 : 0;
        }
        return count;
    }

    FakePlatform platform;
    TemporaryFolder folder;
    std::string root;
    std::unique_ptr<MainDialog> dialog;
};

} // namespace vpg
