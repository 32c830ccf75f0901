#include "engine/lines/OutputEscapes.h"

#include "foundation/String.h"

namespace vpg {

void EscapeRtfText(FC&, String& text) {
    int position = -1;
    if (text.Find(0, "\\\\", position, 1, 0) || text.Find(0, "\\'7b", position, 1, 0) ||
        text.Find(0, "\\'7d", position, 1, 0)) {
        return;
    }
    text.ReplaceAll("\\", "\\\\", 0, 1);
    text.ReplaceAll("{", "\\'7b", 0, 1);
    text.ReplaceAll("}", "\\'7d", 0, 1);
}

} // namespace vpg
