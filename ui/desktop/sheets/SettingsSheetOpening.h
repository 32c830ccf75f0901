#pragma once

namespace vpg {

class BaseDialog;

// The main dialog's commands that open the document settings and text
// substitution sheets. Each sheet is created on first use and kept in its
// owner (OutputSheet, ConfigSheet) until DeleteSettingsSheets; every opening
// fills it again, and its changes are stored into the owner's UserPolicies.

// "PDF output options": the document settings, showing the rebuilt
// SheetPolicies with the user's changes.
void OpenDocumentSettings(BaseDialog& owner);
// "Text Substitution File": the text command file, the same way.
void OpenTextSubstitution(BaseDialog& owner);

// The owner's end: the sheets and their windows.
void DeleteSettingsSheets(BaseDialog& owner);

} // namespace vpg
