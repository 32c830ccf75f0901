/*
 * Escapes a text in place for HTML-like or RTF-like output, and leaves it unchanged where the
 * settings or escapes already present rule that out.
 */
#include "engine/lines/OutputEscapes.h"

#include "foundation/EntityConversion.h"
#include "foundation/OutputType.h"
#include "foundation/String.h"
#include "policies/FC.h"

namespace vpg {

namespace {} // namespace

void EncodeEntities(FC& fc, Context& context, String& text) {
    if (fc.GetOutputType() != kHtmlLikeOutput ||
        fc.inputFileContainsJapaneseCharacters.GetValue() || !fc.latin1Charset) {
        return;
    }
    EscapeHtmlText(fc, context, text, fc.singleByteCharset);
}

void EscapeRtfText(FC&, String& text) {
    int position = -1;
    if (text.Find(0, "\\\\", position, 1, 0) || text.Find(0, "\\'7b", position, 1, 0) ||
        text.Find(0, "\\'7d", position, 1, 0)) {
        return;
    }
    // Backslashes go first; done last, this would double the ones that the brace escapes bring in.
    text.ReplaceAll("\\", "\\\\", 0, 1);
    text.ReplaceAll("{", "\\'7b", 0, 1);
    text.ReplaceAll("}", "\\'7d", 0, 1);
}

} // namespace vpg
