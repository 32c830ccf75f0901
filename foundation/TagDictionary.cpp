/*
 * Holds a record for each known HTML tag and tells the kind of a tag name and the class of an
 * attribute. The constructor sends the rows of the static table through the Add methods, which
 * store a record and enter the trimmed name in the dictionary for its kind. ClassifyTag consults
 * those name dictionaries alone, while ClassifyAttribute asks ClassifyTag first and then searches
 * the records, so a tag has to be present in both.
 */
#include "foundation/TagDictionary.h"

namespace vpg {

TagDictionary::TagDictionary(int version) : version_(version) {
    if (version != 4) {
        return;
    }
    for (const HtmlTagData& tag : kHtmlTagData) {
        switch (tag.kind) {
        case kDeclarationTag:
            AddDeclarationTag(tag.name, tag.groups, tag.allowed, tag.deprecated, tag.extended);
            break;
        case kNonStandardTag:
            AddNonStandardTag(tag.name, tag.groups, tag.allowed, tag.deprecated, tag.extended);
            break;
        case kDeprecatedTag:
            AddDeprecatedTag(tag.name, tag.groups, tag.allowed, tag.deprecated, tag.extended);
            break;
        default:
            // Standard tags take this branch; AddTag itself enters their names.
            AddTag(tag.name, tag.kind, tag.groups, tag.allowed, tag.deprecated, tag.extended);
            break;
        }
    }
}

const HtmlTagInfo* TagDictionary::pGetRecord(int index) const {
    if (index < 0 || index >= GetCount()) {
        return nullptr;
    }
    return records_[static_cast<std::size_t>(index)].get();
}

String TagDictionary::TrimmedName(const char* name) {
    String trimmed(name);
    trimmed.Trim(0, nullptr);
    return trimmed;
}

void TagDictionary::AddTag(const char* name, int kind, int groups, const char* allowed,
                           const char* deprecated, const char* extended) {
    records_.push_back(
        std::make_unique<HtmlTagInfo>(name, kind, groups, allowed, deprecated, extended));
    // Only the standard kind is entered here. The other kinds need their own Add method, because a
    // record added directly with such a kind stays unknown to ClassifyTag.
    if (kind == kStandardTag) {
        standardNames_.Add(TrimmedName(name).GetText());
    }
}

void TagDictionary::AddNonStandardTag(const char* name, int groups, const char* allowed,
                                      const char* deprecated, const char* extended) {
    AddTag(name, kNonStandardTag, groups, allowed, deprecated, extended);
    nonStandardNames_.Add(TrimmedName(name).GetText());
}

void TagDictionary::AddDeprecatedTag(const char* name, int groups, const char* allowed,
                                     const char* deprecated, const char* extended) {
    AddTag(name, kDeprecatedTag, groups, allowed, deprecated, extended);
    deprecatedNames_.Add(TrimmedName(name).GetText());
}

void TagDictionary::AddDeclarationTag(const char* name, int groups, const char* allowed,
                                      const char* deprecated, const char* extended) {
    AddTag(name, kDeclarationTag, groups, allowed, deprecated, extended);
    declarationNames_.Add(TrimmedName(name).GetText());
}

int TagDictionary::ClassifyTag(const char* name) const {
    String key = TrimmedName(name);
    // Dropping the slash lets the end tag /td be found as td, and br/ as br.
    key.Replace(0, "/", "", 1, 1, nullptr, nullptr);
    // The first dictionary that holds the name decides, so a name entered as both standard and
    // deprecated counts as standard.
    if (standardNames_.Contains(key.GetText())) {
        return kStandardTag;
    }
    if (deprecatedNames_.Contains(key.GetText())) {
        return kDeprecatedTag;
    }
    if (nonStandardNames_.Contains(key.GetText())) {
        return kNonStandardTag;
    }
    if (declarationNames_.Contains(key.GetText())) {
        return kDeclarationTag;
    }
    return kUnknownTag;
}

int TagDictionary::ClassifyAttribute(const char* tag, const char* attribute) const {
    if (ClassifyTag(tag) == kUnknownTag) {
        return kUnknownTagAttribute;
    }
    String tagName = TrimmedName(tag);
    String attributeName = TrimmedName(attribute);
    for (const auto& record : records_) {
        if (!record->GetName().Equals(tagName, 0, 0)) {
            continue;
        }
        // The order settles attributes found in two lists: longdesc of iframe is both allowed and
        // extended and is reported as allowed.
        if (record->GetAllowed().Contains(attributeName.GetText())) {
            return kAllowedAttribute;
        }
        if (record->GetDeprecated().Contains(attributeName.GetText())) {
            return kDeprecatedAttribute;
        }
        if (record->GetExtended().Contains(attributeName.GetText())) {
            return kExtendedAttribute;
        }
        // The first record with the tag's name decides; later records of the same name are not
        // consulted.
        return kUnlistedAttribute;
    }
    return kUnknownTagAttribute;
}

} // namespace vpg
