#pragma once

namespace vpg {

class String;

// Widths of texts set in the standard fonts (see StandardFontMetrics). A
// width in thousandths of an em is relative to the font size; twips are
// twentieths of a point.

// Fixed-pitch text is measured as this many thousandths of an em per character.
inline constexpr int kFixedPitchWidth = 600;

// Width in thousandths of an em. fontRow picks a row of the standard font
// metrics; outside the table the row follows bold and italic (0 regular,
// 1 bold, 2 italic, 3 bold italic). With entities set, an entity such as
// "&eacute;" counts as one '&'. With kerning set, the kerning of each pair of
// adjacent characters is added.
int TextWidth(const char* text, int fixedPitch, int bold, int italic, int entities, int kerning,
              int fontRow);

// The characters' widths alone of length characters of text (which holds
// no NUL among them), in thousandths of an em, fontRow as for TextWidth with
// neither bold nor italic; a long text's width may pass the largest int.
// The widths of texts joined add up, so the PDF layout builds a line word by
// word without measuring it again, and a text's width less its first words'
// is the width of the rest.
long long PlainTextWidth(const char* text, int length, int fixedPitch, int fontRow);

// Width in twips at pointSize, widened by extraPercent when that is not 0,
// measured with kerning and made 2% wider than the metrics say.
int TextWidthTwips(const char* text, int pointSize, int extraPercent, int fixedPitch, int bold,
                   int italic, int entities);

// TextWidthTwips in whole points, rounded up.
int TextWidthPoints(const char* text, int pointSize, int extraPercent, int fixedPitch, int bold,
                    int italic, int entities);

// Width in twips of a text in regular Times when proportional is set, else
// of a fixed-pitch text at 10 twips per character and point (without the 2%).
int StringWidthTwips(int proportional, const String& text, int pointSize, int extraPercent);

// TextWidthPoints of the String's text.
int StringWidthPoints(const String& text, int pointSize, int extraPercent, int fixedPitch, int bold,
                      int italic, int entities);

} // namespace vpg
