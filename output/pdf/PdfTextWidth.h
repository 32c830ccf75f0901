#pragma once

namespace vpg {

// The width in whole points (truncated) of a text set at size points, as the
// page layout measures it: the standard font metrics row given (or 600 per
// character in fixed pitch), no entities, no kerning.
int PdfTextWidth(const char* text, int fixedPitch, int fontRow, int size);

// A width before it is scaled to a size (PlainTextWidth) at size points,
// exactly as PdfTextWidth gives it.
int PdfScaledWidth(long long unscaled, int size);

// The fixed-pitch size at which a line of length characters fills the
// width: a Courier character is 0.6 of the size wide, and the size is
// rounded up from a quarter point, but never so far that the line would be
// wider than the width (the paragraph filler would break it). 0 for a width
// too small for any size.
int FitFixedPitchSize(int width, int length);

} // namespace vpg
