#pragma once

#include "engine/context/TaggedDefinition.h"
#include "foundation/CompactText.h"

namespace vpg {

class DefinitionAttributes;
class MessageSink;

// A limit that colours the table cells whose value crosses it.
class AlarmDefinition : public TaggedDefinition {
public:
    // How a cell value is compared with the alarm value.
    enum Comparison {
        NoComparison,
        LessThan,
        LessOrEqual,
        EqualTo,
        NotEqual,
        GreaterOrEqual,
        GreaterThan,
        EqualText,
        NotEqualText
    };

    // Parses the attributes name, type, column_value, value, alarm_color,
    // cellatts and CSS_ID; errors are reported through the sink.
    AlarmDefinition(Context& context, MessageSink& sink, const LinePosition& position,
                    const char* attributes);

    // A table may come with many thousands of alarms, each kept to the end
    // of the file: their texts are held in exactly their lengths.
    int comparison = NoComparison;
    int column = 0;
    CompactText valueText;
    double valueNumber = 0.0;
    CompactText cellAttributes;
    CompactText alarmColour = "red";
    CompactText cssId;

private:
    int Parse(DefinitionAttributes& attributes);
    int ParseComparison(DefinitionAttributes& attributes);
    int ParseValues(DefinitionAttributes& attributes);
};

} // namespace vpg
