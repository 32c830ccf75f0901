#pragma once

#include "output/pdf/FontMetrics.h"

#include <vector>

namespace vpg {

// The built-in metrics of the standard PDF fonts that the layout measures
// text with. The row of a font is its position in the table:
//   0 "Times Roman", 1 "Times Roman-Bold", 2 "Times Roman-Italic",
//   3 "Times Roman-BoldItalic", 4 "Helvetica-Bold".
// Fixed-pitch text (Courier) needs no row: every character is 600 wide.
class StandardFontMetrics {
public:
    // The program's one table, built from constants on first use and
    // released at exit; read-only in between.
    static const StandardFontMetrics& Get() {
        static const StandardFontMetrics table;
        return table;
    }

    StandardFontMetrics();
    ~StandardFontMetrics();
    StandardFontMetrics(const StandardFontMetrics&) = delete;
    StandardFontMetrics& operator=(const StandardFontMetrics&) = delete;

    // Creates the five rows in row order and fills them.
    void Build();
    // Deletes the rows.
    void Clear();

    int GetCount() const { return static_cast<int>(fonts_.size()); }
    // The row's metrics, null for a row outside the table.
    const FontMetrics* pGetFont(int row) const {
        return row >= 0 && row < GetCount() ? &fonts_[row] : nullptr;
    }

private:
    std::vector<FontMetrics> fonts_;
};

} // namespace vpg
