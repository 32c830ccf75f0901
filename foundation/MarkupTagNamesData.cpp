// clang-format off
#include "foundation/MarkupTagNamesData.h"

namespace vpg {

// The names run alphabetically as far as xmp; those from blink on follow in no such order, so a
// binary search over the raw array would miss names. A new name needs kHtmlTagNameCount raised
// with it: too many entries do not compile, and too few leave null pointers at the end, which
// FillNames would pass to Add.
const char* const kHtmlTagNames[kHtmlTagNameCount] = {
    "!doctype", "!element", "a", "abbr", "acronym", "address", "applet", "area", "b", "base",
    "basefont", "bdo", "big", "blockquote", "body", "br", "button", "caption", "center", "cite",
    "code", "col", "colgroup", "dd", "del", "dfn", "dir", "div", "dl", "dt", "em", "fieldset",
    "font", "form", "frame", "frameset", "h1", "h2", "h3", "h4", "h5", "h6", "head", "hr", "html",
    "i", "iframe", "img", "input", "ins", "isindex", "kbd", "label", "legend", "li", "link",
    "listing", "map", "menu", "meta", "noframes", "noscript", "object", "ol", "optgroup", "option",
    "p", "plaintext", "pre", "q", "s", "samp", "script", "select", "small", "span", "strike",
    "strong", "style", "sub", "sup", "table", "tbody", "td", "textarea", "tfoot", "th", "thead",
    "title", "tr", "tt", "u", "ul", "var", "xmp", "blink", "keygen", "multicol", "param", "server",
    "wbr", "spacer", "ilayer", "layer", "nolayer", "banner", "bgsound", "comment", "embed", "hn",
    "marquee", "nobr", "noembed", "rt", "ruby", "audioscope", "blackface", "bq", "fn", "limittext",
    "nosmartquote", "shadow", "",
};

// Three names and the closing empty one make up the count of 4.
const char* const kMailTagNames[kMailTagNameCount] = {
    "x-html", "x-sigsep", "x-tab", "",
};

// The prefixes before the colon belong to the names. The four entries before the empty one open
// and close conditional comments, first the form with dashes, then the form without.
const char* const kOfficeTagNames[kOfficeTagNameCount] = {
    "xml", "o:Company", "o:Lines", "o:Lock", "o:Paragraphs", "o:CharactersWithSpaces", "o:Version",
    "o:LastPrinted", "o:Characters", "o:DocumentProperties", "o:Author", "o:Template",
    "o:LastAuthor", "o:p", "o:Revision", "o:TotalTime", "o:Created", "o:LastSaved", "o:Pages",
    "o:Words", "w:WordDocument", "w:BrowserLevel", "w:Compatibility", "w:FootnoteLayoutLikeWW8",
    "w:ShapeLayoutLikeWW8", "w:AlignTablesRowByRow", "w:ForgetLastTabAlignment",
    "w:LayoutRawTableWidth", "w:LayoutTableRowsApart", "v:f", "v:formulas", "v:stroke",
    "v:shapetype", "v:path", "v:imagedata", "v:shape", "!--[if", "![endif]--", "![if", "![endif]",
    "",
};

} // namespace vpg
// clang-format on
