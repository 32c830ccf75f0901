#pragma once

namespace vpg {

// Kinds of tag in the HTML tag dictionary.
enum HtmlTagKind {
    kUnknownTag = 0,
    kStandardTag = 1,
    kDeclarationTag = 2,
    kNonStandardTag = 3,
    kDeprecatedTag = 4,
};

// Attribute groups that a tag's allowed list takes in, as bits of a flags word.
enum HtmlAttributeGroup {
    kAllAttributeGroups = 1,
    kCoreAttributes = 2,  // id, class, style, title
    kI18nAttributes = 4,  // lang, dir
    kEventAttributes = 8, // onclick ... onkeyup
};

// One tag of HTML 4.0 Transitional as the dictionary enters it. The attribute
// lists are comma-separated texts; null stands for an empty list.
struct HtmlTagData {
    const char* name;
    int kind;
    int groups;
    const char* allowed;
    const char* deprecated;
    const char* extended;
};

inline constexpr int kHtmlTagDataCount = 106;

// In the order entered: declarations, standard tags, non-standard tags,
// deprecated tags.
extern const HtmlTagData kHtmlTagData[kHtmlTagDataCount];

} // namespace vpg
