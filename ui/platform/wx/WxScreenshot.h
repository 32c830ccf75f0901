#pragma once

#include <string>

namespace vpg {

class SheetView;
class View;

// Writes what the screen shows of a window of the real toolkit (after it
// has painted) as a PNG file. false when the window is not one of the
// toolkit's or the file cannot be written.
bool SaveScreenshot(View& view, const std::string& path);
bool SaveScreenshot(SheetView& sheet, const std::string& path);

} // namespace vpg
