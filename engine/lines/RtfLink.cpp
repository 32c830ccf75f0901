/*
 * Joins fixed RTF control text with the target and the shown text; only RtfBookmarkLink changes
 * the pattern.
 */
#include "engine/lines/RtfLink.h"

#include "foundation/String.h"

namespace vpg {

void BuildRtfLink(FC&, int kind, const String& target, const String& text, String& out) {
    out.Assign("{\\field{\\*\\fldinst{{HYPERLINK ");
    if (kind == RtfBookmarkLink) {
        // The output holds two backslashes, which RTF reads as one literal backslash before the l.
        out.Append("\\\\l ");
    }
    out.Append("\"");
    out += target;
    out.Append("\"}}}{\\fldrslt{\\ul ");
    out += text;
    out.Append("}}}");
}

} // namespace vpg
