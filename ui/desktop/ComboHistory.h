#pragma once

#include "foundation/String.h"

#include <string>
#include <string_view>

namespace vpg {

class Platform;
class View;

// The combo boxes that offer the names used last, and their histories in
// the settings (entry 0 the most recent). A missing window (null) is
// allowed where said. Names that differ only in case are different files.

// Removes an item equal to the text, then puts the text at the top. 0.
int MoveComboTextToTop(View& view, int comboId, const String& text);
// Replaces the combo's list with the history's non-empty entries, gaps
// closed. Nothing without a window.
void FillComboHistory(View* view, int comboId, int count, const String* history);
// The combo's first count items into the history, empty entries after its
// last item. Nothing without a window.
void ReadComboHistory(View* view, int comboId, int count, String* history);
// A non-empty text moved to the top of the combo, the history read back.
void AddToComboHistory(View* view, int comboId, int count, String* history, const String& text);

// The folder picker; false (the folder unchanged) when the user cancelled.
bool BrowseForFolder(Platform& platform, View* owner, std::string_view title, String& folder);

// (Folders with their missing parents: CreateDirectoryPath, engine/context/DirectoryPath.h.)

// A path chosen in a file dialog split into its folder (with the final '/')
// and its file name; the folder also goes to folder when one is given and
// it is not empty.
void SplitFileDialogResult(const std::string& chosen, String& path, String& fileName,
                           String* folder);

} // namespace vpg
