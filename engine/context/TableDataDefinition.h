#pragma once

#include "engine/context/TaggedDefinition.h"

namespace vpg {

class DefinitionAttributes;
class MessageSink;

// A table cell addressed by name, row and column.
class TableDataDefinition : public TaggedDefinition {
public:
    // Parses the attributes name, row and col; errors are reported through
    // the sink.
    TableDataDefinition(Context& context, MessageSink& sink, const LinePosition& position,
                        const char* attributes);
    // NAME, position, valid flag, row, column and data text.
    TableDataDefinition(const TableDataDefinition& other)
        : TaggedDefinition(), row(other.row), column(other.column), dataText(other.dataText) {
        name = other.name;
        position = other.position;
        valid = other.valid;
    }
    TableDataDefinition& operator=(const TableDataDefinition&) = delete;

    int row = 0;
    int column = 0;
    String dataText; // kept and copied for the table code

private:
    int Parse(DefinitionAttributes& attributes);
};

} // namespace vpg
