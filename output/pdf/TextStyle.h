#pragma once

namespace vpg {

// The attributes of one statement, or of one run of its text, as the page
// layout receives them. Copied by value.
struct TextStyle {
    // Run kinds.
    static constexpr int kHeadingRun = 1;
    static constexpr int kParagraphRun = 4;

    // A line type code; -3 when unset.
    int statementType = -3;
    // kParagraphRun (may be justified) or kHeadingRun.
    int runKind = kParagraphRun;
    // 1 for text set in the fixed-pitch font.
    int preformatted = 0;
    // Points; -1 for the document's default.
    int fontSize = -1;
    // The row of the standard font metrics that measures the text; -1 lets
    // the measurement choose regular Times, 4 is Helvetica-Bold.
    int fontRow = -1;
    // In indent steps.
    int indentLevel = 0;
};

// 1 for the statement types of a bullet item's first line, 210-215.
inline int IsBulletStatementType(int type) {
    return type >= 210 && type <= 215 ? 1 : 0;
}

} // namespace vpg
