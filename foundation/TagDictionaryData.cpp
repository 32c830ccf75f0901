// clang-format off
#include "foundation/TagDictionaryData.h"

namespace vpg {

namespace {

// This is a bit of its own with the value 1, not the union of the other three, which would be 2 +
// 4 + 8 = 14. A test of a kAll row against kCore therefore gives 0, and code that reads the groups
// has to look at this bit separately. The standard rows use kAll where all three groups apply; the
// deprecated rows with the same three groups spell them out as kCore | kI18n | kEvents.
constexpr int kAll = kAllAttributeGroups;
// Stands alone, with the value 2, in the rows of br, frame, frameset, iframe and applet, which
// take id, class, style and title but neither the language nor the event attributes. The rows of
// basefont, font and isindex join it with kI18n, giving 2 + 4 = 6. Attributes covered by a group
// are not repeated in the allowed text of such a row, so taking the group away from a row also
// takes away these four names.
constexpr int kCore = kCoreAttributes;
// Stands alone, with the value 4, in the rows of head, html, meta, style and title, which take
// lang and dir without the core attributes. That is why the style row names title in its own
// allowed text: title belongs to the core group, which this row does not take in. Changing that
// row to kCore | kI18n would make the entry redundant and would also admit id, class and style.
constexpr int kI18n = kI18nAttributes;
// Has the value 8 and is used here only together with the two other groups, as in dir, menu, s,
// strike, u and xmp, where the sum is 14. The group runs from onclick to onkeyup. Handlers outside
// it, such as onfocus, onblur, onload, onsubmit and onchange, are therefore named in the allowed
// text of the rows that take them, for example onload and onunload for body and frameset.
constexpr int kEvents = kEventAttributes;

} // namespace

// The array size is fixed by kHtmlTagDataCount, so rows and count must change together: a surplus
// row does not compile, while a missing one leaves a zeroed entry with a null name that the
// TagDictionary constructor would still add. The kind of a row picks the Add method and so the
// name dictionary. Names are unique, since attribute look-up stops at the first match. They carry
// no slash, because ClassifyTag removes it, but keep a leading ! or ?, so ?xml is a declaration
// and xml a non-standard tag.
const HtmlTagData kHtmlTagData[kHtmlTagDataCount] = {
    // Declarations.
    {"!doctype", kDeclarationTag, 0, nullptr, nullptr, nullptr},
    {"?xml", kDeclarationTag, 0, nullptr, nullptr, nullptr},

    // Standard tags with the three attribute groups and no attributes of their own.
    {"abbr", kStandardTag, kAll, nullptr, nullptr, nullptr},
    {"acronym", kStandardTag, kAll, nullptr, nullptr, nullptr},
    {"address", kStandardTag, kAll, nullptr, nullptr, nullptr},
    {"b", kStandardTag, kAll, nullptr, nullptr, nullptr},
    {"big", kStandardTag, kAll, nullptr, nullptr, nullptr},
    {"cite", kStandardTag, kAll, nullptr, nullptr, nullptr},
    {"code", kStandardTag, kAll, nullptr, nullptr, nullptr},
    {"dd", kStandardTag, kAll, nullptr, nullptr, nullptr},
    {"dfn", kStandardTag, kAll, nullptr, nullptr, nullptr},
    {"em", kStandardTag, kAll, nullptr, nullptr, nullptr},
    {"fieldset", kStandardTag, kAll, nullptr, nullptr, nullptr},
    {"i", kStandardTag, kAll, nullptr, nullptr, nullptr},
    {"kbd", kStandardTag, kAll, nullptr, nullptr, nullptr},
    {"noframes", kStandardTag, kAll, nullptr, nullptr, nullptr},
    {"noscript", kStandardTag, kAll, nullptr, nullptr, nullptr},
    {"samp", kStandardTag, kAll, nullptr, nullptr, nullptr},
    {"small", kStandardTag, kAll, nullptr, nullptr, nullptr},
    {"span", kStandardTag, kAll, nullptr, nullptr, nullptr},
    {"strong", kStandardTag, kAll, nullptr, nullptr, nullptr},
    {"sub", kStandardTag, kAll, nullptr, nullptr, nullptr},
    {"sup", kStandardTag, kAll, nullptr, nullptr, nullptr},
    {"tt", kStandardTag, kAll, nullptr, nullptr, nullptr},
    {"var", kStandardTag, kAll, nullptr, nullptr, nullptr},

    // Standard tags with attributes of their own.
    {"a", kStandardTag, kAll, "charset,type,name,href,hreflang,rel,rev,accesskey,shape,coords,tabindex,onfocus,onblur", nullptr, nullptr},
    {"area", kStandardTag, kAll, "shape,coords,href,nohref,alt,tabindex,accesskey,onfocus,onblur", nullptr, nullptr},
    {"base", kStandardTag, 0, "href,target", nullptr, nullptr},
    {"blockquote", kStandardTag, kAll, "cite", nullptr, nullptr},
    {"body", kStandardTag, kAll, "onload,onunload", "bgcolor,text,link,vlink,alink,background", "bgproperties,topmargin,leftmargin,rightmargin,bottommargin,marginwidth,marginheight,nowrap"},
    {"br", kStandardTag, kCore, nullptr, "clear", nullptr},
    {"button", kStandardTag, kAll, "name,value,type,disabled,tabindex,accesskey,onfocus,onblur", nullptr, "type,name,value"},
    {"caption", kStandardTag, kAll, nullptr, "align", nullptr},
    {"col", kStandardTag, kAll, "span,width,align,char,charoff,valign", nullptr, nullptr},
    {"colgroup", kStandardTag, kAll, "span,width,align,char,charoff,valign", nullptr, nullptr},
    {"del", kStandardTag, kAll, "cite,datetime", nullptr, nullptr},
    {"div", kStandardTag, kAll, nullptr, "align", "nowrap"},
    {"dl", kStandardTag, kAll, nullptr, "compact", nullptr},
    {"dt", kStandardTag, kAll, nullptr, nullptr, "nowrap"},
    {"form", kStandardTag, kAll, "action,method,enctype,accept,name,onsubmit,onreset,accept-charset", nullptr, "autocomplete"},
    {"frame", kStandardTag, kCore, "longdesc,name,src,frameborder,marginwidth,marginheight,noresize,scrolling", nullptr, "noresize,width,height"},
    {"frameset", kStandardTag, kCore, "rows,cols,onload,onunload", nullptr, nullptr},
    {"head", kStandardTag, kI18n, "profile", nullptr, nullptr},
    {"h1", kStandardTag, kAll, nullptr, "align", nullptr},
    {"h2", kStandardTag, kAll, nullptr, "align", nullptr},
    {"h3", kStandardTag, kAll, nullptr, "align", nullptr},
    {"h4", kStandardTag, kAll, nullptr, "align", nullptr},
    {"h5", kStandardTag, kAll, nullptr, "align", nullptr},
    {"h6", kStandardTag, kAll, nullptr, "align", nullptr},
    {"hr", kStandardTag, kAll, nullptr, "align,noshade,size,width", "color"},
    {"html", kStandardTag, kI18n, nullptr, nullptr, "xmlns"},
    {"iframe", kStandardTag, kCore, "longdesc,name,src,frameborder,marginwidth,marginheight,scrolling,align,height,width", nullptr, "hspace,vspace,bgcolor,longdesc"},
    {"img", kStandardTag, kAll, "src,alt,longdesc,name,height,width,usemap,ismap", "align,border,hspace,vspace", "dynsrc,loop"},
    {"input", kStandardTag, kAll, "type,name,value,checked,disabled,readonly,size,maxlength,src,alt,usemap,ismap,tabindex,accesskey,onfocus,onblur,onselect,onchange,accept", "align", "autocomplete"},
    {"ins", kStandardTag, kAll, "cite,datetime", nullptr, nullptr},
    {"label", kStandardTag, kAll, "for,accesskey,onfocus,onblur", nullptr, nullptr},
    {"legend", kStandardTag, kAll, "accesskey", nullptr, nullptr},
    {"li", kStandardTag, kAll, nullptr, "type,value", nullptr},
    {"link", kStandardTag, kAll, "charset,href,hreflang,type,rel,rev,media", nullptr, nullptr},
    {"map", kStandardTag, kAll, nullptr, "name", nullptr},
    {"meta", kStandardTag, kI18n, "http-equiv,name,content,scheme", nullptr, nullptr},
    {"object", kStandardTag, kAll, "declare,classid,codebase,data,type,codetype,archive,standby,height,width,usemap,name,tabindex", nullptr, "code"},
    {"ol", kStandardTag, kAll, nullptr, "type,compact,start", nullptr},
    {"optgroup", kStandardTag, kAll, "name,size,multiple,disabled,tabindex,onfocus,onblur,onchange", nullptr, nullptr},
    {"option", kStandardTag, kAll, "name,size,multiple,disabled,tabindex,onfocus,onblur,onchange", "selected,value", nullptr},
    {"p", kStandardTag, kAll, nullptr, "align", nullptr},
    {"q", kStandardTag, kAll, "cite", nullptr, nullptr},
    {"param", kStandardTag, kAll, "name,value,valuetype,type", nullptr, nullptr},
    {"pre", kStandardTag, kAll, nullptr, "width", nullptr},
    {"script", kStandardTag, 0, "charset,type,src,defer", "language", "vbscript,xml,for,event"},
    {"select", kStandardTag, kAll, "name,size,multiple,disabled,tabindex,onfocus,onblur,onchange", nullptr, nullptr},
    {"style", kStandardTag, kI18n, "type,media,title", nullptr, nullptr},
    {"table", kStandardTag, kAll, "summary,width,border,frame,rules,cellspacing,cellpadding", "align,bgcolor", "bordercolor,bordercolorlight,bordercolordark,hspace,vspace"},
    {"tbody", kStandardTag, kAll, "align,char,charoff,valign", nullptr, nullptr},
    {"thead", kStandardTag, kAll, "align,char,charoff,valign", nullptr, nullptr},
    {"tfoot", kStandardTag, kAll, "align,char,charoff,valign", nullptr, nullptr},
    {"td", kStandardTag, kAll, "abbr,axis,headers,scope,rowspan,colspan,align,char,charoff,valign", "bgcolor,nowrap,width,height", "bordercolor"},
    {"textarea", kStandardTag, kAll, "name,rows,cols,disabled,readonly,tabindex,accesskey,onfocus,onblur,onselect,onchange", nullptr, nullptr},
    {"th", kStandardTag, kAll, "abbr,axis,headers,scope,rowspan,colspan,align,char,charoff,valign", "bgcolor,nowrap,width,height", "bordercolor"},
    {"title", kStandardTag, kI18n, nullptr, nullptr, nullptr},
    {"tr", kStandardTag, kAll, "align,char,charoff,valign", "bgcolor", nullptr},
    {"ul", kStandardTag, kAll, nullptr, "type,compact", nullptr},

    // Browser extensions.
    {"bgsound", kNonStandardTag, 0, nullptr, nullptr, nullptr},
    {"blink", kNonStandardTag, 0, nullptr, nullptr, nullptr},
    {"comment", kNonStandardTag, 0, nullptr, nullptr, nullptr},
    {"keygen", kNonStandardTag, 0, nullptr, nullptr, nullptr},
    {"layer", kNonStandardTag, 0, nullptr, nullptr, nullptr},
    {"marquee", kNonStandardTag, 0, nullptr, nullptr, nullptr},
    {"multicol", kNonStandardTag, 0, nullptr, nullptr, nullptr},
    {"noembed", kNonStandardTag, 0, nullptr, nullptr, nullptr},
    {"nolayer", kNonStandardTag, 0, nullptr, nullptr, nullptr},
    {"rt", kNonStandardTag, 0, nullptr, nullptr, nullptr},
    {"ruby", kNonStandardTag, 0, nullptr, nullptr, nullptr},
    {"spacer", kNonStandardTag, 0, nullptr, nullptr, nullptr},
    {"xml", kNonStandardTag, 0, nullptr, nullptr, nullptr},

    // Deprecated tags.
    {"applet", kDeprecatedTag, kCore, "codebase,code,alt,name,width,height,align,hspace,vspace", nullptr, nullptr},
    {"basefont", kDeprecatedTag, kCore | kI18n, "size", nullptr, nullptr},
    {"center", kDeprecatedTag, 0, nullptr, nullptr, nullptr},
    {"dir", kDeprecatedTag, kCore | kI18n | kEvents, "compact", nullptr, nullptr},
    {"font", kDeprecatedTag, kCore | kI18n, "size,color", "face", nullptr},
    {"isindex", kDeprecatedTag, kCore | kI18n, "prompt", nullptr, nullptr},
    {"menu", kDeprecatedTag, kCore | kI18n | kEvents, "compact", nullptr, nullptr},
    {"s", kDeprecatedTag, kCore | kI18n | kEvents, nullptr, nullptr, nullptr},
    {"strike", kDeprecatedTag, kCore | kI18n | kEvents, nullptr, nullptr, nullptr},
    {"u", kDeprecatedTag, kCore | kI18n | kEvents, nullptr, nullptr, nullptr},
    {"xmp", kDeprecatedTag, kCore | kI18n | kEvents, nullptr, nullptr, nullptr},
};

} // namespace vpg
// clang-format on
