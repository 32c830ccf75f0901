#pragma once

#include "engine/context/TaggedDefinition.h"

namespace vpg {

class MessageSink;

// What a table column shows: a CSS id, a bar chart and alarms, each by name.
class ColumnFormatDefinition : public TaggedDefinition {
public:
    // Parses the attributes name, CSS_ID, barchart and alarms; errors are
    // reported through the sink.
    ColumnFormatDefinition(Context& context, MessageSink& sink, const LinePosition& position,
                           const char* attributes);

    String cssId;
    String barChartName;
    String alarms;
};

} // namespace vpg
