#pragma once

#include <wx/bitmap.h>
#include <wx/iconbndl.h>

namespace vpg {

// The program's icon (ui/velupage.svg, built into the program) in the
// sizes windows show it in, and as a square bitmap of one size.
wxIconBundle ProgramIcons();
wxBitmap ProgramIconBitmap(int size);

} // namespace vpg
