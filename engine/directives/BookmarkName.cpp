/*
 * Swaps unwanted characters for '_' and then runs the file-name cleaner, so names follow its rules
 * too.
 */
#include "engine/directives/BlockTags.h"
#include "foundation/FileNameHelpers.h"
#include "foundation/String.h"

#include <initializer_list>

namespace vpg {

void MakeBookmarkName(FC&, const String& text, String& out) {
    String name(text);
    // The four-character RTF escape shrinks to one character: "a\'7bb" becomes "a_b".
    name.ReplaceAll("\\'7b", "_", 0, 1);
    name.ReplaceAll("\\'7d", "_", 0, 1);
    for (char c : {']', '[', '/', ' '}) {
        name.ReplaceChar(0, c, '_', 0);
    }
    MakeSafeFileName(name);
    out = name;
}

} // namespace vpg
