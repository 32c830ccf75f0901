/*
 * Builds the tag dictionary and the tag-name lists on first request, so that later calls find them
 * ready and change nothing.
 */
#include "foundation/MarkupTables.h"

#include "foundation/MarkupTagNamesData.h"

namespace vpg {

namespace {

// The HTML version whose tags the dictionary holds.
constexpr int kHtmlVersion = 4;

template <int Count>
void FillNames(NameDictionary& names, const char* title, const char* const (&list)[Count]) {
    names.SetTitle(title);
    for (const char* name : list) {
        names.Add(name);
    }
}

} // namespace

TagDictionary& MarkupTables::EnsureTagDictionary() {
    if (!tagDictionary_) {
        tagDictionary_ = std::make_unique<TagDictionary>(kHtmlVersion);
    }
    return *tagDictionary_;
}

void MarkupTables::EnsureTagNameLists() {
    // The HTML list stands for all three: a name added to it beforehand would leave the mail and
    // Office lists unfilled.
    if (htmlTagNames_.GetCount() > 0) {
        return;
    }
    FillNames(htmlTagNames_, "HTML tags", kHtmlTagNames);
    FillNames(mailTagNames_, "Mail tags", kMailTagNames);
    FillNames(officeTagNames_, "Office tags", kOfficeTagNames);
}

} // namespace vpg
