#pragma once

namespace vpg {

// How well the blank runs of text line up with blanks of other: runs is
// the number of blank runs of text, ratio the share of them that are
// aligned. Both 0 for a missing or empty text.
void MeasureBlankAlignment(const char* text, const char* other, double& ratio, int& runs);

// The shape of a line as the pre-formatted judgement sees it.
struct LineShape {
    int rules = 0;   // '|', '+' before another character, "||", "--", "=="
    int runsOf2 = 0; // blank runs of at least 2
    int runsOf3 = 0; // ... 3
    int runsOf4 = 0; // ... 4
    int runsOf5 = 0; // ... 5
    int longest = 0; // the longest blank run
};

// Measures text without its leading and trailing blanks and tabs.
void MeasureLineShape(const char* text, LineShape& shape);

// The shape score 0-9 of a line: mode 1 is the strict scale of the region
// extension, any other mode the ordinary one. justified: the text is
// justified, so runs of two and three blanks prove nothing.
int ScoreLineShape(const LineShape& shape, int indent, int pageWidth, int justified, int mode);

} // namespace vpg
