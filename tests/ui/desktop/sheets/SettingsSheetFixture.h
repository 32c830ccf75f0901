#pragma once

#include "engine/context/Context.h"
#include "tests/ui/desktop/TestDialog.h"
#include "texts/TextTables.h"
#include "ui/desktop/sheets/SettingsSheetOpening.h"
#include "ui/platform/fake/FakePlatform.h"
#include "ui/platform/fake/FakeSheetView.h"

namespace vpg {

// The owner of the document settings, text substitution and program
// settings sheets on the recording platform, with the engine's context
// attached and no pass asked for yet.
class SettingsSheetOwner {
public:
    SettingsSheetOwner() {
        SetTextLanguage(1);
        owner.LoadProgramSettings();
        owner.AttachContext(&context);
        context.analysisPass = 0;
        context.contentsPass = 0;
        context.outputPass = 0;
    }
    ~SettingsSheetOwner() { DestroySettingsSheets(owner); }

    FakeSheetView& View() { return *platform.GetNewestSheet(); }
    FakeView& Page(int index) { return View().GetFakePage(index); }
    // The user types into an edit and leaves it.
    void Enter(int index, int id, const std::string& text) {
        Page(index).Type(id, text);
        Page(index).LeaveControl(id);
    }

    FakePlatform platform;
    Context context{3, 3};
    TestDialog owner{platform};
};

} // namespace vpg
