/*
 * Swaps a language marker at the start of a text for "**: " and stops at the first match. The
 * markers and their replacement are all four characters long, as kMarkerLength requires.
 */
#include "texts/UntranslatedMarkers.h"

namespace vpg {
namespace {

constexpr const char* kMarkers[] = {"es: ", "fr: ", "it: ", "se: ", "de: ", "ru: ", "pg: ", "nl: "};
constexpr const char* kGermanMarker = "de: ";
constexpr const char* kShownMarker = "**: ";
constexpr int kMarkerLength = 4;

} // namespace

int ReplaceLeadingMarker(String& text, TextTableKind kind) {
    for (const char* marker : kMarkers) {
        if (kind == TextTableKind::Messages && marker == kGermanMarker) {
            continue;
        }
        if (text.StartsWith(marker, 1)) {
            return text.ReplaceRange(0, kMarkerLength, kShownMarker);
        }
    }
    return 0;
}

} // namespace vpg
