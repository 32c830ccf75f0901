#pragma once

#include "engine/context/TaggedDefinition.h"

namespace vpg {

class DefinitionAttributes;
class MessageSink;

// A bar chart drawn in a table column: its width, value range, origin,
// colours, where the value text goes and how empty values show.
class GraphDefinition : public TaggedDefinition {
public:
    // Where the bar chart puts the value text.
    enum ValueLocation { NoValue, ValueLeft, ValueMiddle, ValueRight };

    // Parses the attributes name, min, max, width, origin, bgcolour or
    // bgcolor, colour or color, value_location, null_value and null_display;
    // errors are reported through the sink.
    GraphDefinition(Context& context, MessageSink& sink, const LinePosition& position,
                    const char* attributes);

    int width = 200;
    int valueLocation = ValueLeft;
    String colour = "blue";
    String backgroundColour;
    double minimum = 0.0;
    double maximum = 0.0;
    double origin = 0.0;
    int minimumGiven = 0;
    int originGiven = 0;
    int maximumGiven = 0;
    String nullValue;
    String nullDisplay;

private:
    int Parse(DefinitionAttributes& attributes);
    int ParseRange(DefinitionAttributes& attributes);
    int ParseLayout(DefinitionAttributes& attributes);
    int ParseValueLocation(DefinitionAttributes& attributes);
};

} // namespace vpg
