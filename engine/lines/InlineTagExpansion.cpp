#include "engine/lines/SourceLine.h"

namespace vpg {

// Until the in-line tag expansion exists, an in-line tag stays as it is.
void SourceLine::ExpandInlineTags(const String&, FC&, TagWorkArea&) {}

} // namespace vpg
