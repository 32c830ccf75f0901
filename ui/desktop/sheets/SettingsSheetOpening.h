#pragma once

namespace vpg {

class BaseDialog;

// The main dialog's commands that open the document settings, text
// substitution and program settings sheets. Each sheet is created on first
// use and kept in its owner (OutputSheet, ConfigSheet, SettingsSheet) until
// DestroySettingsSheets; every opening fills it again, and its changes are
// stored into the owner's UserPolicies.

// "PDF output options": the document settings, showing the rebuilt
// SheetPolicies with the user's changes.
void OpenDocumentSettings(BaseDialog& owner);
// "Text Substitution File": the text command file, the same way.
void OpenTextSubstitution(BaseDialog& owner);
// The Settings menu's pages of the program settings (32 documentation,
// 35 messages, 31 drag and drop, 33 viewers, 36 policy files); the
// Diagnostics command opens the messages page without the user's changes.
void OpenProgramSettings(BaseDialog& owner, int pageCode, bool withUserChanges);
// BaseDialog::OpenSettingsPage: the program settings on a page, showing
// UserPolicies itself.
void OpenProgramSettingsPage(BaseDialog& owner, int pageCode);

// The owner's end: the three sheets and their windows.
void DestroySettingsSheets(BaseDialog& owner);

} // namespace vpg
