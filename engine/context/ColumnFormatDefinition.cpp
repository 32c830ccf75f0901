/*
 * Fills a column format from its attribute text during construction and keeps the verdict in
 * valid.
 */
#include "engine/context/ColumnFormatDefinition.h"

#include "engine/context/DefinitionAttributes.h"

namespace vpg {

ColumnFormatDefinition::ColumnFormatDefinition(Context& context, MessageSink& sink,
                                               const LinePosition& position, const char* attributes)
    : TaggedDefinition(context, position) {
    DefinitionAttributes parsed(context, sink, attributes);
    // The chain stops at the first empty attribute and leaves the later ones unread; an absent one
    // is accepted. CheckNothingLeft comes last, because attributes not yet read would count as
    // unknown.
    valid = parsed.Read("name", name) != DefinitionAttributes::Empty &&
            parsed.Read("CSS_ID", cssId) != DefinitionAttributes::Empty &&
            parsed.Read("barchart", barChartName) != DefinitionAttributes::Empty &&
            parsed.Read("alarms", alarms) != DefinitionAttributes::Empty &&
            parsed.CheckNothingLeft("TAG ERROR: unknown column format attributes - ");
}

} // namespace vpg
