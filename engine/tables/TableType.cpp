/*
 * Construction goes through Reset, so new and reset objects share the same defaults.
 */
#include "engine/tables/TableType.h"

namespace vpg {

TableType::TableType(const char* name) : name(name) {
    Reset();
}

void TableType::Reset() {
    contents.Clear();
    formatName = "Default";
    structureName = "Default";
}

} // namespace vpg
