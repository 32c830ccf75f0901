/*
 * Parses a table cell definition on construction and keeps the outcome in valid. Callers must
 * check valid, because a failed parse still leaves an object, perhaps with some fields filled.
 */
#include "engine/context/TableDataDefinition.h"

#include "engine/context/DefinitionAttributes.h"

namespace vpg {

TableDataDefinition::TableDataDefinition(Context& context, MessageSink& sink,
                                         const LinePosition& position, const char* attributes)
    : TaggedDefinition(context, position) {
    DefinitionAttributes parsed(context, sink, attributes);
    valid = Parse(parsed);
}

int TableDataDefinition::Parse(DefinitionAttributes& attributes) {
    // Stops at the first failure, so a bad row leaves column at 0.
    if (attributes.Read("name", name) == DefinitionAttributes::Empty ||
        !attributes.ReadInteger("row", "TAG ERROR: invalid value for \"ROW\"", row) ||
        !attributes.ReadInteger("col", "TAG ERROR: invalid value for \"COL\"", column)) {
        return 0;
    }
    if (name.GetLength() == 0) {
        return attributes.Fail("TAG ERROR: Definition has no NAME value - ignored");
    }
    // Must come last, when the known attributes have been read.
    return attributes.CheckNothingLeft("TAG ERROR: unknown table data attributes - ");
}

} // namespace vpg
