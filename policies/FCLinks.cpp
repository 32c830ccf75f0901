/*
 * Passes link definitions and the rewriting of lines on to the link dictionary, together with
 * these policies. The dictionary may be absent: then nothing is stored, the count is 0, and the
 * output is the unchanged text with a result of 0, so a caller can use the output in either case.
 */
#include "engine/lines/LinkDictionary.h"
#include "policies/FC.h"

namespace vpg {

int FC::AddLinkDefinition(const String& key, const String& text, const String& url,
                          const String& anchorTag, int occurrence, int column) {
    if (!linkDictionary_) {
        return 0;
    }
    return linkDictionary_->Add(*this, key, text, url, anchorTag, occurrence, column);
}

int FC::ApplyLinkDictionary(const String& text, String& out) {
    if (!linkDictionary_) {
        out = text;
        return 0;
    }
    // The dictionary also answers 1 when it had nothing to apply; callers
    // learn here whether the text changed.
    return linkDictionary_->ApplyLinks(*this, text, out) && !out.Equals(text, 1, 0) ? 1 : 0;
}

int FC::ApplyLinkDictionaryToCell(const LinePosition& position, const String* cellText,
                                  int startOccurrence, int firstColumn, int lastColumn,
                                  const String& line, String& out) {
    if (!linkDictionary_) {
        out = line;
        return 0;
    }
    // Result and output come straight from the dictionary here, without the comparison
    // ApplyLinkDictionary makes.
    return linkDictionary_->RestoreAnchors(*this, position, cellText, startOccurrence, firstColumn,
                                           lastColumn, line, out);
}

int FC::GetLinkDefinitionCount() const {
    return linkDictionary_ ? linkDictionary_->GetCount() : 0;
}

} // namespace vpg
