#pragma once

#include "foundation/EntityTable.h"
#include "foundation/NameDictionary.h"
#include "foundation/TagDictionary.h"

#include <memory>

namespace vpg {

// The markup knowledge of a conversion run, held by the context: the
// character entities, the tag names that the tag remover knows (HTML, mail
// and Microsoft Office markup) and the HTML 4 tag dictionary. The name lists
// and the dictionary are filled when the tag remover first needs them.
class MarkupTables {
public:
    MarkupTables() = default;
    MarkupTables(const MarkupTables&) = delete;
    MarkupTables& operator=(const MarkupTables&) = delete;

    const EntityTable& GetEntityTable() const { return entityTable_; }
    EntityTable& GetEntityTable() { return entityTable_; }
    NameDictionary& GetHtmlTagNames() { return htmlTagNames_; }
    NameDictionary& GetMailTagNames() { return mailTagNames_; }
    NameDictionary& GetOfficeTagNames() { return officeTagNames_; }
    // Null until EnsureTagDictionary first runs.
    TagDictionary* pGetTagDictionary() const { return tagDictionary_.get(); }

    // Rebuilt tags enclose plain attribute values in double quotes when set.
    int GetQuoteAttributeValues() const { return quoteAttributeValues_; }
    // Tags whose name is a number ("<1>") are left in the text when set.
    int GetCheckNumericTags() const { return checkNumericTags_; }

    // Creates the dictionary of HTML 4 tags unless it exists; returns it.
    TagDictionary& EnsureTagDictionary();
    // Titles and fills the three tag-name lists unless the HTML list has names.
    void EnsureTagNameLists();

private:
    EntityTable entityTable_;
    NameDictionary htmlTagNames_;
    NameDictionary mailTagNames_;
    NameDictionary officeTagNames_;
    std::unique_ptr<TagDictionary> tagDictionary_;
    int quoteAttributeValues_ = 0;
    int checkNumericTags_ = 1;
};

} // namespace vpg
