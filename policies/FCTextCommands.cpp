#include "policies/FC.h"

namespace vpg {

// Until the text commands can be applied, a line leaves them unchanged.
int FC::ApplyTextCommands(TagWorkArea&, SourceLine*, const String& source, String& out) {
    out = source;
    return 1;
}

} // namespace vpg
