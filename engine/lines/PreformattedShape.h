#pragma once

namespace vpg {

// How well the blank runs of a text line up with the blanks of another.
struct BlankAlignment {
    int runs = 0;    // the blank runs of the text
    int aligned = 0; // those of them that line up with blanks of the other
    // The share of the runs that line up; 0 without runs.
    double Ratio() const { return runs > 0 ? static_cast<double>(aligned) / runs : 0; }
};

// The alignment of text with other; no runs for a missing or empty text.
BlankAlignment MeasureBlankAlignment(const char* text, const char* other);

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
