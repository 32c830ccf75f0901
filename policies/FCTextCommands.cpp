/*
 * Forwards to textCommands, lending it this policy set, and returns its result unchanged.
 */
#include "policies/FC.h"

namespace vpg {

int FC::ApplyTextCommands(TagWorkArea& workArea, SourceLine* line, const String& source,
                          String& out) {
    return textCommands.ApplyAll(*this, workArea, line, source, out);
}

} // namespace vpg
