#pragma once

#include "foundation/String.h"

namespace vpg {

class DefinitionRegistry;
class FC;

// Reads a definitions file: table formats, table types and table structures
// into the registry, alarm, column-format and bar-chart definitions into the
// definition lists of the policies' context, and table-data definitions into
// the policies' default table group. Every problem is reported and the file
// is read to its end; 0 when it cannot be opened or a line is not
// understood (errorText, when given, receives the message), else 1.
// Entries are added whatever the pass state: the file is read before any pass.
int LoadDefinitionsFile(DefinitionRegistry& registry, FC& policies, const String& fileName, int,
                        String* errorText);

} // namespace vpg
