#pragma once

#include "foundation/NameDictionary.h"
#include "foundation/String.h"

namespace vpg {

// One tag of the HTML tag dictionary with the attributes it allows, those
// that HTML 4 deprecates for it and the browser extensions.
class HtmlTagInfo {
public:
    // name is stored without surrounding blanks. groups selects attribute
    // groups (HtmlAttributeGroup bits) that join the allowed attributes. The
    // attribute texts are comma-separated; null stands for an empty list.
    HtmlTagInfo(const char* name, int kind, int groups, const char* allowed, const char* deprecated,
                const char* extended);

    const String& GetName() const { return name_; }
    int GetKind() const { return kind_; }
    const NameDictionary& GetAllowed() const { return allowed_; }
    const NameDictionary& GetDeprecated() const { return deprecated_; }
    const NameDictionary& GetExtended() const { return extended_; }

private:
    String name_;
    int kind_;
    NameDictionary allowed_;
    NameDictionary deprecated_;
    NameDictionary extended_;
};

// Adds each field of a comma-separated text, without surrounding blanks, to
// the names; empty fields are skipped. text may be null.
void AddCommaSeparatedNames(NameDictionary& names, const char* text);

} // namespace vpg
