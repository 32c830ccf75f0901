#pragma once

#include "foundation/String.h"

#include <vector>

namespace vpg {

class AlarmDefinition;

// The settings of one column of a table definition: its header, format,
// alignment and width from the column directives, and what a column-format
// definition attaches to it (a bar chart, the value range seen, alarms).
class ColumnDefinition {
public:
    ColumnDefinition() = default;

    // The header text; a "\n" in it breaks the written header of the
    // HTML-like and RTF-like outputs.
    String header;
    // The name of a column-format definition.
    String formatName;
    // 0 none, 1 left, 2 centre, 3 right, 4 justified.
    int alignment = 0;
    String width;
    // The identifier text the column-format definition supplies.
    String formatId;
    // A bar-chart definition exists for the column; also the switch for the
    // value statistics.
    int barChartOn = 0;
    double barWidth = 200.0;
    // The lowest, origin and highest values: given by the bar chart, else
    // the lowest and highest seen.
    double minimum = 0;
    double origin = 0;
    double maximum = 0;
    int minimumKnown = 0;
    int originGiven = 0;
    int maximumKnown = 0;
    // The widest value text seen, in points at 12 points, plus 10.
    int valueWidth = 20;
    // Where the bar chart places the value text.
    int valueLocation = 1;
    String barColour = "blue";
    String backgroundColour = "white";
    // A cell whose text contains the null value takes no part in the
    // statistics, and is shown as the null display.
    String nullValue;
    String nullDisplay;
    // The alarm definitions of the column format; not owned.
    std::vector<const AlarmDefinition*> alarms;
};

} // namespace vpg
