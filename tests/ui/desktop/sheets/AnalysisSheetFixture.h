#pragma once

#include "engine/context/Context.h"
#include "engine/context/LineFile.h"
#include "tests/foundation/TemporaryFolder.h"
#include "tests/policies/PolicyTestSupport.h"
#include "tests/ui/desktop/TestDialog.h"
#include "texts/TextTables.h"
#include "ui/desktop/sheets/SheetAnalysis.h"
#include "ui/platform/fake/FakePlatform.h"
#include "ui/platform/fake/FakeSheetView.h"
#include "ui/platform/fake/FakeView.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace vpg {

// A policy file that sets much of what the analysis pages show, far from
// the defaults, with values that a set does not keep as written: seven
// bullet characters (the set keeps six), a TAB size below the page's range,
// a table factor beyond its range, a heading count above what a set holds.
inline constexpr const char* kBusyPolicyFile = "TAB size : 1\n"
                                               "Min chapter size : 3\n"
                                               "Look for quoted text : No\n"
                                               "Look for indentation : No\n"
                                               "Search for definitions : No\n"
                                               "Text justification : center\n"
                                               "Heading key phrases : Chapter Part\n"
                                               "Expect Embedded Headings : Yes\n"
                                               "Input file has page markers : Yes\n"
                                               "Page marker size (in lines) : 66\n"
                                               "Lines to ignore at start of file : 2\n"
                                               "Minimum automatic <PRE> size : 4\n"
                                               "Allow definitions inside PRE : No\n"
                                               "Max length of candidate table lines : 120\n"
                                               "Minimum TABLE column separation : 0\n"
                                               "Table extending factor : 20\n"
                                               "Column merging factor : 2\n"
                                               "Default table layout : 3, 10,20,30\n"
                                               "Indent position(s) : 0 4 8\n"
                                               "Definition Char : ':' (strong)\n"
                                               "bullet char : '*'\n"
                                               "bullet char : '+'\n"
                                               "bullet char : '#'\n"
                                               "bullet char : '='\n"
                                               "bullet char : '~'\n"
                                               "bullet char : '>'\n"
                                               "bullet char : '@'\n"
                                               "We have 12 recognised headings\n"
                                               "    Heading level 0 = \"Chapter\" N at indent 0\n"
                                               "    Heading level 1 = \"\" (N.N) at indent 2\n";

// The analysis sheet of a main window whose side is TestDialog, with a
// Context whose passes start switched off.
class AnalysisSheetTest : public ::testing::Test {
protected:
    AnalysisSheetTest() {
        SetTextLanguage(1);
        // The engine's messages (a policy line it ignores) are not the tests'.
        context.logSink.SetReportCallback([](const char*) {});
        context.logSink.SetInfoCallback([](const char*) {});
        owner.AttachContext(&context);
        ClearPasses();
        owner.Settings.ToolTipsOn = 1;
    }
    ~AnalysisSheetTest() override { DestroyAnalysisSheet(owner); }

    void ClearPasses() {
        context.analysisPass = 0;
        context.contentsPass = 0;
        context.outputPass = 0;
    }
    // The passes switched on: analysis, contents, output ("A--", "-CO").
    std::string Passes() const {
        return std::string(context.analysisPass ? "A" : "-") + (context.contentsPass ? "C" : "-") +
               (context.outputPass ? "O" : "-");
    }

    // Loads a policy file into FilePolicies, as the policy-file commands do
    // (the user's changes go).
    void LoadPolicyFile(const std::string& text) {
        owner.UserPolicies.ResetPolicies(0);
        owner.HasUserChanges = false;
        const std::string path = (folder.GetPath() / "test.pol").string();
        std::ofstream(path, std::ios::binary) << text;
        LineFile reader;
        ASSERT_TRUE(reader.OpenRead(path.c_str()));
        owner.FilePolicies.ResetPolicies(0);
        owner.FilePolicies.LoadPolicyFile(reader, nullptr, 0);
        reader.CloseAll();
        owner.PolicyFileLoaded = true;
    }

    void Open(int pageCode) { OpenAnalysisSheet(owner, pageCode); }
    SheetAnalysis& Sheet() { return *owner.AnalysisSheet; }
    FakeSheetView& View() { return *platform.GetNewestSheet(); }
    // The page of a page code, as the tabs hold them.
    FakeView& Page(int pageCode) {
        static const std::map<int, int> kTabs = {{20, 0}, {2, 1},  {3, 2}, {14, 3},
                                                 {17, 4}, {26, 5}, {38, 6}};
        return View().GetFakePage(kTabs.at(pageCode));
    }
    void Press(int button) { View().PressButton(button); }
    // Types into an edit and leaves it.
    void Enter(int pageCode, int controlId, const std::string& text) {
        Page(pageCode).Type(controlId, text);
        Page(pageCode).LeaveControl(controlId);
    }

    TemporaryFolder folder;
    FakePlatform platform;
    Context context{3, 3};
    TestDialog owner{platform};
};

// What a policy set holds, as a policy file writes it (every policy, then
// the set ones), and the groups a page may change.
inline std::vector<std::string> Fingerprint(FC& policies) {
    std::vector<std::string> lines;
    for (int writeAll : {1, 0}) {
        testing::MemoryFile output;
        policies.WritePolicies(output.file, writeAll);
        const std::vector<std::string> written = output.Lines();
        lines.insert(lines.end(), written.begin(), written.end());
    }
    lines.push_back("bullets " + std::to_string(policies.bulletCharCount) + " " +
                    std::string(policies.bulletChars, sizeof policies.bulletChars) + " " +
                    std::to_string(policies.bulletCharsSet) + " " +
                    std::to_string(policies.bulletsExpected));
    lines.push_back("groups " + std::to_string(policies.indentPositionsSet) + " " +
                    std::to_string(policies.indentPositionsValid) + " " +
                    std::to_string(policies.definitionCharsSet) + " " +
                    std::to_string(policies.headingStylesSet) + " " +
                    std::to_string(policies.recognisedHeadingLevels));
    return lines;
}

} // namespace vpg
