/*
 * Checks the control tables of seven settings pages against the text and tool tip tables, without
 * opening a window. Each page is a dialog id paired with the function that builds its controls.
 * The built list is first checked in itself, for repeated ids and for groups, and then searched
 * for each id that the tips and label maps name. Labels are compared in the language set at the
 * start, which applies to the whole process, so it is set back at the end.
 */
#include "texts/DialogTextMapData.h"
#include "texts/TextTables.h"
#include "texts/TextsUtf8.h"
#include "texts/ToolTips.h"
#include "ui/desktop/sheets/DocumentSettingsControls.h"
#include "ui/desktop/sheets/ProgramSettingsControls.h"
#include "ui/desktop/sheets/TextSubstitutionControls.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace vpg {
namespace {

// Returns null for an unknown id. The pointer leads into the given vector and is valid only while
// that vector lives unchanged.
const ControlSpec* Find(const std::vector<ControlSpec>& controls, int id) {
    for (const ControlSpec& control : controls) {
        if (control.id == id) {
            return &control;
        }
    }
    return nullptr;
}

// Every control that the texts label or give a tip is in the page's table,
// labelled with the text of its entry, once; group members name a group.
TEST(SettingsControlTablesTest, EveryLabelledAndTippedControlIsThereOnce) {
    SetTextLanguage(4);
    const struct {
        int dialogId;
        std::function<std::vector<ControlSpec>()> build;
    } pages[] = {
        {kDocumentSettingsDialog, DocumentSettingsControls},
        {kTextSubstitutionDialog, TextSubstitutionControls},
        {kDocumentationDialog, DocumentationControls},
        {kDragAndDropDialog, DragAndDropControls},
        {kMessagesDialog, MessagesControls},
        {kPolicyFilesDialog, PolicyFilesControls},
        {kViewersDialog, ViewersControls},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.dialogId);
        const std::vector<ControlSpec> controls = page.build();
        std::set<int> ids;
        for (const ControlSpec& control : controls) {
            // The insert reports false for an id already in the set, which exposes a duplicate.
            EXPECT_TRUE(ids.insert(control.id).second) << control.id;
            // Group 0 means that the control belongs to no group.
            if (control.group != 0) {
                const ControlSpec* group = Find(controls, control.group);
                ASSERT_NE(group, nullptr) << control.id;
                EXPECT_EQ(group->kind, ControlKind::GroupBox);
            }
        }
        for (int id : ToolTipControls(page.dialogId)) {
            EXPECT_NE(Find(controls, id), nullptr) << "tip of " << id;
        }
        // Without this flag, a dialog id absent from the maps would pass with no label compared.
        bool mapped = false;
        for (const DialogTextMap& map : kDialogTextMaps) {
            if (map.dialogId != page.dialogId) {
                continue;
            }
            mapped = true;
            for (int i = 0; i < map.count; ++i) {
                const ControlSpec* control = Find(controls, map.labels[i].controlId);
                ASSERT_NE(control, nullptr) << "label of " << map.labels[i].controlId;
                EXPECT_EQ(control->text, UiTextUtf8(map.labels[i].entry));
            }
        }
        EXPECT_TRUE(mapped);
    }
    SetTextLanguage(1);
}

} // namespace
} // namespace vpg
