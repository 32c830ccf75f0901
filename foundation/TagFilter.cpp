/*
 * Decides for one markup tag whether it stays as it is, is removed or is rewritten under the
 * output options. FilterTag has TagTokenizer split the text into a name and three parallel lists,
 * asks the TagDictionary for the kind of tag, and then leaves, drops or rebuilds it. RebuildTag
 * passes each attribute through ClassifyTagAttribute and KeepAttribute, and AppendAttribute writes
 * those that stay. Removals and warnings are reported in the caller's message list, except for
 * attributes dropped with the style sheet.
 */
#include "foundation/TagFilter.h"

#include "foundation/Ascii.h"
#include "foundation/MarkupTables.h"
#include "foundation/StringList.h"
#include "foundation/TagDictionary.h"
#include "policies/TextOutputOptions.h"

namespace vpg {

namespace {

// The class of an attribute that the table switches discard.
constexpr int kDiscardedAttribute = 2;

bool IsTagSeparator(char c) {
    return c == ' ' || c == '\r' || c == '\n';
}

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

bool IsOneOfNames(const String& name, std::initializer_list<const char*> names) {
    for (const char* candidate : names) {
        if (name.Equals(candidate, 0, 0)) {
            return true;
        }
    }
    return false;
}

// A tag split into its name and its attributes: for each attribute the blanks
// before it, its name and its value ("=" and the value, or empty).
struct TagTokens {
    String name;
    // The three lists run in parallel: entry i of each belongs to the same attribute, and an empty
    // text marks missing blanks or a missing value. This relies on the default of StringList to
    // allow duplicates; merging equal texts would shift the indices.
    StringList spaces;
    StringList names;
    StringList values;
    bool stoppedEarly = false; // a comment or DOCTYPE: the rest is not read
};

// Reads a tag from its first '<' up to, not including, its last character.
class TagTokenizer {
public:
    TagTokenizer(const String& tagText, int quoteValues, TagTokens& tokens)
        : text_(tagText.GetText()), length_(tagText.GetLength()), quoteValues_(quoteValues),
          tokens_(tokens) {}

    void Run();

private:
    // The order matters: from kAttribute on, an attribute has been started but not stored, which
    // Run tests with >=.
    enum State {
        kBeforeName,
        kName,
        kBeforeAttribute,
        kAttribute,
        kAfterAttribute,
        kBeforeValue,
        kValue
    };

    void Step(char c);
    void StartAttribute(char c);
    void StoreAttribute();
    bool NameStopsReading() const;

    // Points into the caller's string, which has to outlive the tokenizer.
    const char* text_;
    int length_;
    int quoteValues_;
    TagTokens& tokens_;
    State state_ = kBeforeName;
    String space_;
    String attribute_;
    String value_; // with its leading '=' once a value has begun
    // The quote that opened the current value, or 0 while the value is unquoted.
    char quote_ = 0;
};

void TagTokenizer::Run() {
    int start = 0;
    while (start < length_ && text_[start] != '<') {
        ++start;
    }
    // Stops before the last character, normally the closing >, so <br> steps through b and r. A
    // text without < makes no step at all.
    for (int i = start + 1; i < length_ - 1 && !tokens_.stoppedEarly; ++i) {
        Step(text_[i]);
    }
    // The end of the tag closes a pending attribute, such as nowrap in <td nowrap>.
    if (state_ >= kAttribute && !tokens_.stoppedEarly) {
        StoreAttribute();
    }
}

bool TagTokenizer::NameStopsReading() const {
    return tokens_.name.StartsWith("!--", 0) || tokens_.name.Equals("!DOCTYPE", 0, 0);
}

void TagTokenizer::StartAttribute(char c) {
    attribute_.Clear();
    attribute_.AppendChar(c);
    value_.Clear();
    state_ = kAttribute;
}

void TagTokenizer::StoreAttribute() {
    // A length above 1 means that something follows the '='. With quoting on, =5 becomes ="5"; a
    // value that holds a quote of either kind is left alone.
    if (quoteValues_ && value_.GetLength() > 1 && !value_.ContainsChar('"') &&
        !value_.ContainsChar('\'')) {
        value_.Insert(1, "\"");
        value_.AppendChar('"');
    }
    tokens_.spaces.Add(space_.GetText());
    tokens_.names.Add(attribute_.GetText());
    tokens_.values.Add(value_.GetText());
    space_.Clear();
    attribute_.Clear();
    value_.Clear();
    state_ = kBeforeAttribute;
}

// One step of the state machine. In <td width = 5 nowrap>, the blank after width leads to
// kAfterAttribute, the '=' to kBeforeValue and the 5 to kValue. The next blank stores the pair and
// becomes the blanks before nowrap, which Run stores at the end.
void TagTokenizer::Step(char c) {
    switch (state_) {
    case kBeforeName:
        if (!IsTagSeparator(c)) {
            tokens_.name.AppendChar(c);
            state_ = kName;
        }
        return;
    case kName:
        if (!IsTagSeparator(c)) {
            tokens_.name.AppendChar(c);
            return;
        }
        // Tested only once a separator ends the name; a comment without one, like <!--x-->, is
        // recognised by IsVerbatim instead.
        tokens_.stoppedEarly = NameStopsReading();
        state_ = kBeforeAttribute;
        space_.AppendChar(c);
        return;
    case kBeforeAttribute:
        // An '=' with no attribute name before it is dropped.
        if (IsTagSeparator(c)) {
            space_.AppendChar(c);
        } else if (c != '=') {
            StartAttribute(c);
        }
        return;
    case kAttribute:
        if (c == '=') {
            value_ = "=";
            state_ = kBeforeValue;
        } else if (IsTagSeparator(c)) {
            state_ = kAfterAttribute;
        } else {
            attribute_.AppendChar(c);
        }
        return;
    case kAfterAttribute:
        if (c == '=') {
            value_ = "=";
            state_ = kBeforeValue;
        } else if (!IsTagSeparator(c)) {
            // A new word instead of '=' shows that the previous attribute has no value. The blanks
            // between the two were not collected, so the new one is stored with empty blanks and
            // AppendAttribute puts in a single one.
            StoreAttribute();
            StartAttribute(c);
        }
        return;
    case kBeforeValue:
        if (!IsTagSeparator(c)) {
            quote_ = IsQuote(c) ? c : 0;
            value_.AppendChar(c);
            state_ = kValue;
        }
        return;
    case kValue:
        // A quoted value runs to the same quote, keeping separators and quotes of the other kind.
        // In an unquoted value a separator ends it and stray quotes are dropped.
        if (quote_ != 0) {
            value_.AppendChar(c);
            if (c == quote_) {
                StoreAttribute();
            }
        } else if (IsTagSeparator(c)) {
            StoreAttribute();
            space_.AppendChar(c);
        } else if (!IsQuote(c)) {
            value_.AppendChar(c);
        }
        return;
    }
}

// Comments, numbers ("<1>" when numeric tags are checked) and tags whose
// reading stopped early stay in the text as they are.
bool IsVerbatim(const MarkupTables& tables, const TagTokens& tokens) {
    if (tokens.stoppedEarly || tokens.name.StartsWith("!--", 0)) {
        return true;
    }
    double number;
    // The digit test keeps names that begin with a sign or a point from counting as numbers,
    // although ParseReal would accept them.
    return tables.GetCheckNumericTags() && IsDecimalDigit(*tokens.name.GetText()) &&
           tokens.name.ParseReal(&number);
}

// A tag or attribute name in the case the options ask for.
void ConvertCase(const TextOutputOptions& options, String& name) {
    if (options.TagsToUpperCase) {
        name.ToUpper();
    }
    // Runs second, so lower case wins when both cases are asked for; XHTML names are lower case.
    if (options.TagsToLowerCase || options.XhtmlCompatible) {
        name.ToLower();
    }
}

void AddMessage(StringList& messages, const char* text, const String& tagName,
                const String* attribute) {
    String message(text);
    String upper(tagName);
    upper.ToUpper();
    message += upper;
    if (attribute != nullptr) {
        upper = *attribute;
        upper.ToUpper();
        message += "/";
        message += upper;
    }
    messages.Add(message.GetText());
}

// The class of an attribute by the table switches and, when non-standard
// attributes are to go, by the tag dictionary.
int ClassifyTagAttribute(const TextOutputOptions& options, const TagDictionary& dictionary,
                         const String& tagName, const String& attribute) {
    // Without a dictionary check each attribute that the table switches spare counts as allowed.
    int attributeClass = TagDictionary::kAllowedAttribute;
    if (IsOneOfNames(tagName, {"table", "tbody", "thead", "tfoot", "tr", "th", "td"})) {
        bool discard =
            (options.RemoveTableSize &&
             IsOneOfNames(attribute,
                          {"width", "hspace", "vspace", "cellspacing", "cellpadding", "height"})) ||
            (options.RemoveTableAlignment && IsOneOfNames(attribute, {"align", "valign"})) ||
            (options.RemoveTableColour &&
             IsOneOfNames(attribute, {"bgcolor", "bordercolorlight", "bordercolordark"}));
        // The table switches come before the dictionary, so they also discard attributes that the
        // dictionary allows, such as the width of table.
        if (discard) {
            return kDiscardedAttribute;
        }
    }
    if (options.RemoveNonStandardAttributes || options.XhtmlCompatible) {
        attributeClass = dictionary.ClassifyAttribute(tagName.GetText(), attribute.GetText());
    }
    return attributeClass;
}

// Whether an attribute stays, with the message its class calls for.
bool KeepAttribute(const TextOutputOptions& options, int attributeClass, const String& tagName,
                   const String& attribute, StringList& messages) {
    // XHTML output overrides the option to keep deprecated attributes. Extended attributes follow
    // the same choice.
    bool keepDeprecated = options.KeepDeprecatedAttributes && !options.XhtmlCompatible;
    switch (attributeClass) {
    case kDiscardedAttribute:
        AddMessage(messages, "INFO: Discarding tag/attr ", tagName, &attribute);
        return false;
    case TagDictionary::kDeprecatedAttribute:
        AddMessage(messages,
                   keepDeprecated ? "WARNING: Deprecated attribute detected "
                                  : "INFO: Removing deprecated tag/attr ",
                   tagName, &attribute);
        return keepDeprecated;
    case TagDictionary::kExtendedAttribute:
        AddMessage(messages,
                   keepDeprecated ? "WARNING: Extended attribute detected "
                                  : "INFO: Removing unknown tag/attr ",
                   tagName, &attribute);
        return keepDeprecated;
    case TagDictionary::kAllowedAttribute:
        break;
    // Reached by attributes the dictionary does not list for the tag and by those of unknown tags.
    default:
        AddMessage(messages, "INFO: Removing unknown tag/attr ", tagName, &attribute);
        return false;
    }
    // Applies to attributes that passed as allowed: a colon marks a prefixed name such as o:spid.
    if (options.RemoveOfficeTags && attribute.ContainsChar(':')) {
        AddMessage(messages, "INFO: Removing unknown tag/attr ", tagName, &attribute);
        return false;
    }
    return !(options.RemoveStyleSheet && IsOneOfNames(attribute, {"id", "style", "class"}));
}

// Appends '=' and a stored value ("=value") in quotes: as it is when it is
// quoted already, else in double quotes, or in single quotes when it holds
// double quotes.
void AppendValue(const String& stored, String& out) {
    String value;
    value.AssignSubstring(stored.GetText(), 1, -1);
    const char* text = value.GetText();
    int length = value.GetLength();
    // The length test keeps a lone quote character from passing as a quoted value.
    bool quoted = length >= 2 && IsQuote(text[0]) && text[length - 1] == text[0];
    if (!quoted) {
        if (!value.ContainsChar('"')) {
            value.Insert(0, "\"");
            value.AppendChar('"');
        } else if (!value.ContainsChar('\'')) {
            value.Insert(0, "'");
            value.AppendChar('\'');
        }
    }
    out += "=";
    out += value;
}

void AppendAttribute(const TextOutputOptions& options, const String& space, const String& attribute,
                     const String& stored, String& out) {
    String name(attribute);
    ConvertCase(options, name);
    out += space.GetLength() > 0 ? space.GetText() : " ";
    out += name;
    if (stored.GetLength() > 0) {
        AppendValue(stored, out);
    } else if (options.XhtmlCompatible) {
        // XML has no attributes without a value, so nowrap is written as nowrap="".
        out += "=\"\"";
    }
}

// The tag rebuilt from its name and the attributes that stay.
void RebuildTag(const TextOutputOptions& options, const TagDictionary& dictionary,
                const TagTokens& tokens, const String& tagText, StringList& messages, String& out) {
    // The case is changed in a copy; the checks and messages below work with the name as it was
    // read.
    String name(tokens.name);
    ConvertCase(options, name);
    out = "<";
    out += name;
    for (int i = 0; i < tokens.names.GetCount(); ++i) {
        const String& attribute = *tokens.names.GetItem(i);
        int attributeClass = ClassifyTagAttribute(options, dictionary, tokens.name, attribute);
        if (KeepAttribute(options, attributeClass, tokens.name, attribute, messages)) {
            AppendAttribute(options, *tokens.spaces.GetItem(i), attribute,
                            *tokens.values.GetItem(i), out);
        }
    }
    // These elements have no content, and XHTML closes them within the tag itself: <br> becomes
    // <br />.
    if (options.XhtmlCompatible &&
        IsOneOfNames(tokens.name, {"br", "area", "base", "basefont", "input", "link", "img", "meta",
                                   "param", "hr"})) {
        out += " /";
    }
    // The tokenizer leaves out the last character unseen, so the closing > is written only if the
    // input had one.
    if (tagText.EndsWith(">", 1)) {
        out += ">";
    }
}

} // namespace

// Returns 0 when the tag is to stay as it is, with out untouched. Returns 1 when out replaces the
// tag, and an empty out then means removal.
int FilterTag(const MarkupTables& tables, const TextOutputOptions& options,
              const TagDictionary& dictionary, StringList& messages, const String& tagText,
              String& out) {
    TagTokens tokens;
    TagTokenizer(tagText, tables.GetQuoteAttributeValues(), tokens).Run();
    int kind = dictionary.ClassifyTag(tokens.name.GetText());
    // Unless non-standard tags are to go or XHTML is asked for, a deprecated tag is handled as a
    // standard one, without a warning.
    if (kind == kDeprecatedTag && !options.RemoveNonStandardTags && !options.XhtmlCompatible) {
        kind = kStandardTag;
    }
    // Has to come before the removals: comments and numbers are no known tags and would otherwise
    // be dropped as unknown.
    if (IsVerbatim(tables, tokens) || kind == kDeclarationTag) {
        return 0;
    }
    // The tag text is still read after this point, so out must not be the same string as tagText.
    out.Clear();
    if (kind == kDeprecatedTag) {
        if (!options.KeepDeprecatedTags || options.XhtmlCompatible) {
            AddMessage(messages, "INFO: Removing deprecated tag ", tokens.name, nullptr);
            return 1;
        }
        // A kept deprecated tag goes on to RebuildTag, so its attributes are filtered like those
        // of a standard tag.
        AddMessage(messages, "WARNING: Deprecated tag detected ", tokens.name, nullptr);
    } else if (kind != kStandardTag) {
        AddMessage(messages, "INFO: Removing unknown tag ", tokens.name, nullptr);
        return 1;
    }
    RebuildTag(options, dictionary, tokens, tagText, messages, out);
    return 1;
}

} // namespace vpg
