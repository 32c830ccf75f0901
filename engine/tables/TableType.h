#pragma once

#include "foundation/String.h"

namespace vpg {

// Which table format and table structure a table uses, chosen by a text that
// the table contains.
class TableType {
public:
    explicit TableType(const char* name);

    // Contents empty, format and structure "Default"; the name stays.
    void Reset();

    String name;
    String contents;      // "must contain" / "may contain"
    String formatName;    // "use format"
    String structureName; // "use structure"
};

} // namespace vpg
