#pragma once

#include "foundation/String.h"
#include "texts/TextTableKind.h"

namespace vpg {

// A text a language has not translated yet holds the English text behind the
// language's marker ("nl: ", "de: " ...). Shown, such a text starts with
// "**: " instead. Only a marker at the start counts: "es: " inside an Italian
// text means "for example" and stays. German message texts carry no marker,
// so the message table leaves "de: " alone. 1 when the text changed.
int ReplaceLeadingMarker(String& text, TextTableKind kind);

} // namespace vpg
