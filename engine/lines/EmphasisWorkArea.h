#pragma once

#include "foundation/String.h"

namespace vpg {

// The texts of the emphasis conversion, kept by the tag work area for the
// whole run: the current word and its converted form, the markers and the
// markup of the convention being searched, the text being rebuilt and the
// phrase between two markers.
struct EmphasisWorkArea {
    String word;
    String convertedWord;
    String startMarker;
    String endMarker;
    String startMarkup;
    String endMarkup;
    String rebuilt;
    String phrase;
};

} // namespace vpg
