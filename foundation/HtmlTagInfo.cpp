/*
 * Builds the attribute lists of one HTML tag from comma-separated texts. The constructor first
 * joins the selected attribute groups with the tag's own attributes into one text, then
 * AddCommaSeparatedNames splits that text and the deprecated and extended ones into their
 * dictionaries.
 */
#include "foundation/HtmlTagInfo.h"

#include "foundation/TagDictionaryData.h"

#include <cstring>

namespace vpg {

namespace {

// Each group text ends in a comma so that it can be put directly in front of another list without
// joining two names.
const char* const kCoreGroup = "id,class,style,title,";
const char* const kEventGroup = "onclick,ondblclick,onmousedown,onmouseup,onmouseover,onmousemove,"
                                "onmouseout,onkeypress,onkeydown,onkeyup,";
const char* const kI18nGroup = "lang,dir,";

// The kAllAttributeGroups bit selects every group, whatever other bits are set.
bool HasGroup(int groups, int group) {
    return (groups & (kAllAttributeGroups | group)) != 0;
}

} // namespace

void AddCommaSeparatedNames(NameDictionary& names, const char* text) {
    if (text == nullptr) {
        return;
    }
    String field;
    while (true) {
        const char* comma = std::strchr(text, ',');
        // The last field has no comma after it, and -1 stands for the rest of the text.
        int length = comma != nullptr ? static_cast<int>(comma - text) : -1;
        field.AssignSubstring(text, 0, length);
        field.Trim(0, nullptr);
        // A trailing comma leaves an empty field, as when a tag has groups but no attributes of
        // its own.
        if (field.GetLength() > 0) {
            names.Add(field.GetText());
        }
        if (comma == nullptr) {
            return;
        }
        text = comma + 1;
    }
}

HtmlTagInfo::HtmlTagInfo(const char* name, int kind, int groups, const char* allowed,
                         const char* deprecated, const char* extended)
    : name_(name), kind_(kind) {
    name_.Trim(0, nullptr);
    // Each group goes in front of what is there, so the order becomes
    // internationalisation, events, core, the tag's own attributes.
    String allowedText(allowed);
    if (HasGroup(groups, kCoreAttributes)) {
        allowedText.Insert(0, kCoreGroup);
    }
    if (HasGroup(groups, kEventAttributes)) {
        allowedText.Insert(0, kEventGroup);
    }
    if (HasGroup(groups, kI18nAttributes)) {
        allowedText.Insert(0, kI18nGroup);
    }
    AddCommaSeparatedNames(allowed_, allowedText.GetText());
    AddCommaSeparatedNames(deprecated_, deprecated);
    AddCommaSeparatedNames(extended_, extended);
}

} // namespace vpg
