#include "engine/lines/SourceLine.h"
#include "engine/lines/TextLine.h"
#include "policies/FC.h"

namespace vpg {

void TextLine::ApplyTextCommands(FC& fc, TagWorkArea& workArea) {
    if (fc.textCommands.GetCount() == 0) {
        // Nothing to apply: the line keeps its text up to its first NUL, as
        // a copy through the commands would.
        Truncate(GetLengthBeforeNul());
        return;
    }
    String result;
    fc.ApplyTextCommands(workArea, dynamic_cast<SourceLine*>(this), *this, result);
    Assign(result.GetText());
}

} // namespace vpg
