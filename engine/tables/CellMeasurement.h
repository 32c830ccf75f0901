#pragma once

namespace vpg {

class FC;
class FontSpec;
class PreForm;
class String;

// What the measurements of table cells share: the font they measure with,
// its stretch, the plain text of a cell and its width.

// How "\par" and "\line" of an RTF-like pass are treated in a plain text.
enum RtfBreakHandling { kKeepRtfBreaks = 0, kRemoveRtfBreaks = 1, kRtfBreaksAsBlanks = 2 };

// The cell's font, replaced by a font made from "Default font" and then from
// "Table font" when those policies are set. cellFont may be null.
void ChooseCellFont(FC& fc, const FontSpec* cellFont, FontSpec& out);
// The stretch in percent of "Font stretch factor (in percent)" and the
// font's width factor.
int GetCellFontStretch(FC& fc, const FontSpec& font);
// Removes the in-line tags; in an HTML-like pass also the markup tags, with
// "&nbsp;" read as a blank; in an RTF-like pass the breaks as asked.
void MakePlainCellText(PreForm& region, String& text, int rtfBreaks);
// Width in points of a text set in the font, at its point size rounded to
// an HTML font size (the size given when it is above 0), not fixed pitch,
// entities counted as one character; widened by 134/100 for output type 0.
int MeasureCellText(PreForm& region, const String& text, const FontSpec& font, int pointSize,
                    int bold, int italic);

} // namespace vpg
