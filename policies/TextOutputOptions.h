#pragma once

#include "foundation/String.h"

namespace vpg {

// The switches and texts of markup removal, entity decoding and plain-text
// output, each with its built-in default. TextOutputOptions loads them from
// the family policies; the names follow the policies they mirror.
struct TextOutputFields {
    // 6: heading-text mode (the tag-name lists decide which tags go);
    // 7: full removal (every tag goes, entities are always decoded).
    int ConversionMode = 7;
    int RemoveAllTags = 1;
    int RemoveAllHtmlTags = 1;
    int RemoveNonHtmlTags = 1;
    int RemoveMailXTags = 1;
    int RemoveOfficeTags = 1;
    int RemoveComments = 1;
    int RemoveDoctypeTags = 0;
    int RemoveHeadSection = 1;
    int RemoveScriptSection = 1;
    int RemoveObjectSection = 1;
    int RemoveStyleSheet = 1;
    int RemoveFontTags = 1;
    int RemoveFormTags = 1;
    int RemoveSpanSection = 1;
    int RemoveDivTags = 1;
    int RemoveEmphasisTags = 0;
    int LinksToDisplayValue = 1;
    int RemoveImgTags = 1;
    int RemoveLineFeeds = 0;
    int RemoveExtraWhiteSpace = 0;
    int RemoveTableTags = 0;
    int RemoveTablePTags = 1;
    int RemoveTableAlignment = 1;
    int RemoveTableColour = 1;
    int RemoveTableSize = 1;
    int RemoveNonStandardTags = 1;
    int RemoveNonStandardAttributes = 1;
    int KeepDeprecatedTags = 1;
    int KeepDeprecatedAttributes = 1;
    int RightJustify = 0;
    int GapBetweenSentences = 0;
    int ParagraphOnOneLine = 0;
    int FirstLineIndent = 0;
    int ReplaceEntities = 0;
    int Allow8BitValues = 1;
    int AllowAnsiAlternatives = 1;
    int SuppressUnicode = 0;
    String UnicodeReplacement{"#"};
    int SuppressByteOrderMark = 0;
    int TagsToUpperCase = 0;
    int TagsToLowerCase = 0;
    int XhtmlCompatible = 0;
    int ImgToTextMarker = 1;
    int ImgMarkerFromAlt = 1;
    String InlineUrlTemplate{"<display_text> (<url>)"};
    String ReferenceLinkTemplate{"<display_text> [<n>]"};
    String ReferenceUrlTemplate{"<n>: <url>"};
    String InlineImgTemplate{"[IMG: <alt> <src>]"};
    int IgnoreLocalLinks = 1;
    int OmitLocalLinks = 0;
    int OmitEmailLinks = 0;
    String RemovedLinkText{"[link removed]"};
    int PreserveHyperlinks = 0;
    int RemoveHorizontalRules = 0;
    int DisplayLinkUrls = 0;
    int UrlReferencesAtEnd = 1;
    int HighlightBoldItalic = 1;
    int ImposePageWidth = 1;
    int FormatOutputText = 1;
    int Remove8BitCharacters = 0;
    int PageWidth = 65;
    // Text columns of the output indentation levels; they never decrease.
    int IndentPositions[8] = {0, 4, 8, 12, 16, 20, 24, 28};
    int LookForDialogue = 0;
    int ExtraDialogueChecks = 1;
    int BreakAtDialogue = 0;
    int RemoveNoscript = 1;
    String HeadingUnderlines{"*,=,-,~,.,,"};
    String HeadingStyles{"none,none,none,none,none,none"};
    String HeadingAlignments{"auto,auto,auto,auto,auto,auto"};
    String BulletCharacters{"-,-,-,-,-,-,"};
    String ListItemTemplates{"x),x),x),x),x),x),"};
    String BoldMarkers{"* *"};
    String ItalicMarkers{"_ _"};
    int PreserveShortLines = 1;
    int ShortLinesEndParagraphs = 1;
    int PreserveWhiteSpace = 0;
    int ParseTables = 1;
    int BorderAllTables = 0;
    int FitTableToPage = 0;
    int TableWidth = 0;
    int IgnoreTableWidth = 0;
    int NestedTableScale = 75;
    int BreakWordsToFit = 0;
    int NoNestedBorders = 1;
    int BlankRowSeparators = 1;
    String StartTableMarker;
    String EndTableMarker;
    String StartListMarker;
    String EndListMarker;
    int HeadingsInTables = 1;
    int TableIndent = 0;
    int DiscardEmptyTables = 1;
    int TableRowOnOneLine = 0;
    int NoTableBorders = 0;
    String TableBorderCharacters{"+-|"};
    int ParseTableStyle = 0;
    int OnlyTableData = 0;
    int MaxTableDepth = -1;
    int MinTableDepth = -1;
    int TableOutputFormat = 1;
    int InnermostTablesOnly = 1;
    int DelimitedTableMarkers = 1;
    String TableDelimiter{"|"};
    int QuoteDelimitedData = 1;
    int QuoteNestedTables = 1;
    int MailSeparator = 1;
    int NotesForHtmlMail = 1;
    int NotesForDiscarded = 1;
    int SimplifyMailHeaders = 1;
    int DiscardNonAnsiMail = 1;
    int MailHeaderDetail = 9;
    int ByLineAsAuthor = 0;
    String InputEncoding{"auto"};
    String OutputEncoding{"auto"};
    int MayAddUnicodeMarker = 1;
    // As many blanks as FirstLineIndent asks for.
    String FirstLineIndentText;
    // 1: the entity decoder uses the complete entity table; 0: only the
    // Latin-1 names and those of '&', '>' and '<'.
    int UseFullEntityTable = 1;
    // The output already carries Unicode; the entity decoder sets it when a
    // decoded entity needs a character outside the 8-bit set.
    int UnicodeOutput = 0;
};

class FamilyPolicySet;

// A snapshot of the family policies that govern markup removal, entity
// decoding and plain-text output, built on the stack for one operation and
// adjusted freely by its caller. It keeps no link to the policies.
class TextOutputOptions : public TextOutputFields {
public:
    // The built-in defaults.
    TextOutputOptions();
    // The values of the family policies.
    explicit TextOutputOptions(const FamilyPolicySet& policies);

    // The built-in defaults, then the consistency rules.
    void SetDefaults();
    // The built-in defaults, then every field that has a family policy, the
    // first-line indent text and the consistency rules.
    void LoadFromPolicies(const FamilyPolicySet& policies);

private:
    // Link display and table rows follow the other switches; with checkMode
    // conversion mode 6 switches both link displays off and ends the rules.
    void ApplyConsistencyRules(int checkMode);
};

} // namespace vpg
