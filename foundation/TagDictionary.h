#pragma once

#include "foundation/HtmlTagInfo.h"
#include "foundation/NameDictionary.h"
#include "foundation/TagDictionaryData.h"

#include <memory>
#include <vector>

namespace vpg {

// The tags of HTML 4.0 Transitional with the attributes each allows: says
// what kind of tag a name is (HtmlTagKind) and what kind of attribute a name
// is for a tag. All look-ups ignore the case of ASCII letters.
class TagDictionary {
public:
    // Codes of ClassifyAttribute.
    enum AttributeClass {
        kUnlistedAttribute = 0,
        kUnknownTagAttribute = 1,
        kDeprecatedAttribute = 3,
        kExtendedAttribute = 4,
        kAllowedAttribute = 5,
    };

    // For version 4 the dictionary holds the HTML 4.0 Transitional tags; any
    // other version gives an empty dictionary.
    explicit TagDictionary(int version);
    TagDictionary(const TagDictionary&) = delete;
    TagDictionary& operator=(const TagDictionary&) = delete;

    int GetVersion() const { return version_; }
    int GetCount() const { return static_cast<int>(records_.size()); }
    const HtmlTagInfo* pGetRecord(int index) const;

    // Appends a tag; a standard tag (kind 1) also joins the standard names.
    void AddTag(const char* name, int kind, int groups, const char* allowed, const char* deprecated,
                const char* extended);
    void AddNonStandardTag(const char* name, int groups, const char* allowed,
                           const char* deprecated, const char* extended);
    void AddDeprecatedTag(const char* name, int groups, const char* allowed, const char* deprecated,
                          const char* extended);
    void AddDeclarationTag(const char* name, int groups, const char* allowed,
                           const char* deprecated, const char* extended);

    // The kind of a tag name (blanks around it and its first '/' ignored):
    // standard, deprecated, non-standard or declaration, else 0.
    int ClassifyTag(const char* name) const;
    // The class of an attribute of a tag: allowed, deprecated, extended or
    // unlisted (0); kUnknownTagAttribute when the dictionary has no such tag.
    int ClassifyAttribute(const char* tag, const char* attribute) const;

private:
    static String TrimmedName(const char* name);

    int version_;
    std::vector<std::unique_ptr<HtmlTagInfo>> records_;
    NameDictionary standardNames_;
    NameDictionary nonStandardNames_;
    NameDictionary deprecatedNames_;
    NameDictionary declarationNames_;
};

} // namespace vpg
