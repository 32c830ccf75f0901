#include "engine/lines/SourceLine.h"
#include "engine/lines/TextLine.h"
#include "policies/FC.h"

namespace vpg {

void TextLine::ApplyTextCommands(FC& fc, TagWorkArea& workArea) {
    String result;
    fc.ApplyTextCommands(workArea, dynamic_cast<SourceLine*>(this), *this, result);
    Assign(result.GetText());
}

} // namespace vpg
