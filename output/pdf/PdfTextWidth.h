#pragma once

namespace vpg {

// The width in whole points (truncated) of a text set at size points, as the
// page layout measures it: the standard font metrics row given (or 600 per
// character in fixed pitch), no entities, no kerning.
int PdfTextWidth(const char* text, int fixedPitch, int fontRow, int size);

} // namespace vpg
