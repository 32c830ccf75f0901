#pragma once

#include "tests/ui/desktop/ConversionFixture.h"
#include "ui/platform/fake/FakeView.h"

#include <functional>

namespace vpg {

// The main dialog's window on the fake platform: a language chosen before,
// no tip at the start; RunWindow opens it, runs the script in its event
// loop and closes it as the close box does.
class MainWindowFixture : public ConversionFixture {
protected:
    void SetUp() override {
        ConversionFixture::SetUp();
        dialog->Settings.LanguageChosen = 1;
        dialog->Settings.ShowTipsOnStartup = 0;
    }
    void TearDown() override {
        ConversionFixture::TearDown();
        // Refills the tables, also entries a language file changed.
        SetTextLanguage(2);
        SetTextLanguage(1);
    }

    // A line of a policy file.
    static std::string PolicyLine(const std::string& name, const std::string& value) {
        return name + std::string(42 - name.size(), ' ') + ": " + value + "\n";
    }

    void RunWindow(const std::function<void(FakeView&)>& script, bool close = true) {
        platform.eventLoopScript = [&] {
            FakeView* main = platform.FindView(MainDialog::kTemplateId);
            ASSERT_NE(main, nullptr);
            script(*main);
            if (close && platform.FindView(MainDialog::kTemplateId) == main) {
                main->PressCloseBox();
            }
        };
        dialog->DoModal();
    }
};

} // namespace vpg
