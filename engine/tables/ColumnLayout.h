#pragma once

#include "foundation/String.h"
#include "policies/FontSpec.h"

#include <memory>

namespace vpg {

// One column of a table layout: where it starts in the region's lines, how
// it is aligned, and the widths the writers measure and give it.
class ColumnLayout {
public:
    ColumnLayout() = default;
    // Every field; the font is copied into a font of its own.
    ColumnLayout(const ColumnLayout& other);
    ColumnLayout& operator=(const ColumnLayout&) = delete;
    // A column starting (and ending) at a 1-based character position given
    // as text; defined when the text is a decimal number.
    explicit ColumnLayout(const String& position);

    // Width, gutter, indent, alignment, hidden and the stub indents 0; the
    // measurements -1 and their texts emptied; the four texts emptied; the
    // font deleted. Defined, start, end and vertical alignment stay.
    void Reset();

    // The widths by output type: type 0 in its own units (x 134 / 100); type 1
    // the width, else the widest seen, else 50; types 2 and 3 the width.
    int GetWidth(int outputType) const;
    int GetGutter(int outputType) const;
    int GetIndent(int outputType) const;

    // 1 when the column received a valid position.
    int defined = 0;
    // 0-based character positions of its start and end.
    int start = -1;
    int end = -1;
    // Alignment codes (0 none, 1 left, 2 centre, 3 right, 4 justified) and
    // vertical ones.
    int alignment = 0;
    int verticalAlignment = 0;
    std::unique_ptr<FontSpec> font;
    // The column texts of the extended tag set.
    String texts[4];
    // 1 when the column is hidden by the shown-columns text.
    int hidden = 0;
    // The widest accepted line of the column's data and the widest seen, in
    // points, with the text and row of the widest accepted one.
    int widestWidth = -1;
    int widestSeen = -1;
    String widestText;
    int widestRow = -1;
    // The widest text measured in the gutter before the column.
    int widestGutterWidth = -1;
    String widestGutterText;
    int widestGutterRow = -1;
    int largestStubIndent = 0;
    int stubIndent = 0;
    // In points: the column's width, the space before it, and what the
    // first column of a span gives up to its stub indent.
    int width = 0;
    int gutter = 0;
    int indent = 0;
};

} // namespace vpg
