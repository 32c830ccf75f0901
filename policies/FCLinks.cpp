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

int FC::GetLinkDefinitionCount() const {
    return linkDictionary_ ? linkDictionary_->GetCount() : 0;
}

} // namespace vpg
