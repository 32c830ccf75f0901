#include "engine/lines/SourceLine.h"

namespace vpg {

// Until the tag actions exist, an embedded tag does nothing and reports nothing.
void SourceLine::ExecuteEmbeddedTag(int, OutputConverter*, const String&, FC&, TagWorkArea&,
                                    String&, int&) {}

} // namespace vpg
