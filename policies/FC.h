#pragma once

#include "engine/directives/TextCommandList.h"
#include "engine/lines/HeadingLevel.h"
#include "foundation/LinePosition.h"
#include "foundation/MessageSink.h"
#include "foundation/ReportHook.h"
#include "foundation/String.h"
#include "foundation/StringList.h"
#include "policies/AlignmentPolicy.h"
#include "policies/BoolPolicy.h"
#include "policies/ColourPolicy.h"
#include "policies/FamilyPolicySet.h"
#include "policies/FontPolicy.h"
#include "policies/HeadingStyle.h"
#include "policies/IntPolicy.h"
#include "policies/ListPolicy.h"
#include "policies/PendingTag.h"
#include "policies/PolicyDeclaration.h"
#include "policies/RuleSetValues.h"
#include "policies/TextPolicy.h"

#include <memory>
#include <vector>

namespace vpg {

class Context;
class ConversionOptions;
class FileSpecification;
struct FontPolicyDefaults;
struct ForcedPolicyValue;
class LineFile;
class LinkDictionary;
class PreForm;
class SourceLine;
class TabPolicy;
class TableDataDefinition;
class TagWorkArea;
class TextFile;

// The rule sets: named groups of forced policy values.
inline constexpr int kNoRuleSet = 0;
inline constexpr int kQuistelRuleSet = 1; // "Quistel"
inline constexpr int kZuzRuleSet = 2;     // "ZUZ"

// Room for indent and hanging-paragraph positions and bullet characters.
inline constexpr int kMaxIndentPositions = 6;
inline constexpr int kMaxBulletChars = 6;

// What LoadPolicyLine makes of a line: taken (or a comment), taken by
// nothing, or taken by a policy that refused its value.
inline constexpr int kLineTaken = 0;
inline constexpr int kLineNotTaken = 10;
inline constexpr int kLineValueRefused = 11;

// The number of member policies.
inline constexpr int kMemberPolicyCount = 247;

// One complete set of policies of a conversion, with the state that the
// conversion keeps beside them: the member policies, the numbered family
// policies, the values learned from the text (indent positions, bullet and
// definition characters, heading styles), the per-file work state of the
// engine, the link dictionary, the text commands, the table policies and the
// message texts through which every engine message is sent.
//
// Several sets exist at once. They are never copied by the language: only
// CopyPolicies (the values that the source marks set) and AssignPolicies (a
// whole copy) copy one into another, and these two decide which setting wins.
//
// Member policies are public members, declared in the order in which
// ResetPolicies declares them. Their names follow one rule: the policy name is
// split into runs of ASCII letters and digits, each run is lower-cased, every
// run but the first gets an upper-case first letter, and the runs are joined:
// "Input file contains DOS characters" is inputFileContainsDosCharacters,
// "<P> inside list usage code" pInsideListUsageCode, "Recognise '-' as a
// bullet" recogniseAsABullet, "Use of HTML 4.0 entities code"
// useOfHtml40EntitiesCode. The comment beside each member gives the name.
class FC {
public:
    FC();
    ~FC();
    FC(const FC&) = delete;
    FC& operator=(const FC&) = delete;

    // ---- Policy sets as a whole -------------------------------------------

    // Every policy, group value and group set flag back to its reset value,
    // the family sections reset, the per-file state reset. keepOwnedData 0
    // (every caller but the constructor) first clears the owned data.
    void ResetPolicies(int keepOwnedData);
    // Attaches the set to the conversion context (not owned), rebuilds the
    // version text and applies the rule-set defaults.
    void AttachContext(Context* context);
    Context* pGetContext() const { return context_; }
    // The context's product code and output type; 0 and -1 without one.
    int GetProductCode() const;
    int GetOutputType() const;
    // Takes every value that is set in the source; with markSet also the set
    // flags, so that this set carries the settings on.
    void CopyPolicies(const FC& source, int markSet);
    // Makes this set a whole copy of the source; the group set flags stay 0.
    void AssignPolicies(const FC& source);
    // Empties the link dictionary, the text commands and the included
    // sections; deletes pTab and every queued table policy group.
    void ClearOwnedData();
    // The member policy of a 1-based row of the declaration order.
    PolicyValue& GetMemberPolicy(int row);
    const PolicyValue& GetMemberPolicy(int row) const;
    // The member policy declared under the name (any case), or null.
    PolicyValue* pFindMemberPolicy(const char* name);

    // ---- Rule sets, options, calculation ----------------------------------

    // Forces the rule set's values on the policies nobody set, gives the
    // fonts their output-type defaults and repairs dependent policies. The
    // first argument is not used; mode non-zero forces in every case.
    void ApplyRuleSetDefaults(int ignored, int mode);
    // Copies the run's console options into the policies.
    void ApplyCommandOptions(Context& context);
    // Calculates the policies that nobody set from the analysis statistics.
    void CalculatePolicies(int report);
    void CalculateHeadingPolicies(int report);
    void DetectCharacterSet(int report);
    // Inserts the column into a sorted position list; 1 when it is in the
    // list afterwards.
    int AddIndentPosition(int column, int& count, int* positions);

    // ---- Policy files -------------------------------------------------------

    // Reads the remaining lines of an open policy file; 1 when no line was
    // rejected.
    int LoadPolicyFile(LineFile& reader, String* errorText, int loadSupportFiles);
    // One policy line: 0 taken (or a comment), 10 unknown, 11 refused value.
    int LoadPolicyLine(String& line, int& category, int reportRepeats, String* resultText);
    // Writes a policy file: every policy, or (writeAll 0) the set ones.
    void WritePolicies(TextFile& writer, int writeAll);
    // A "Rule set to be used" line ("Quistel", "ZUZ" or "none"): the rule
    // set of the set and of the context's run; kLineNotTaken for another
    // line, kLineValueRefused when it names no rule set.
    int ReadRuleSetLine(const String& line, int& category);

    // ---- Messages -------------------------------------------------------------

    // Every engine message: to the current main-text line of the running
    // code location, else through the context's log sink; without a context
    // through the set's own sink (the standard error stream unless a
    // callback takes it), with no level test.
    void Message(const char* text, int level);
    // Through the log sink with this set's message policies, bypassing the
    // line; the text becomes the last message.
    void ReportMessage(const char* text, int level);
    // A progress line without a level.
    void InfoMessage(const char* text);
    // This context's sink takes the settings of the other set's context sink.
    void CopyMessageSettings(const FC& other);
    // The context's log sink takes this set's reporting level and switches
    // (as it does for every message through the set), for messages that
    // reach the sink without passing through a set.
    void LoadSinkSettings();
    // A hook that sends a foundation operation's messages to Message, except
    // during the analysis and contents passes, which drop them.
    ReportHook GetPassReportHook();
    // What the rule-set appliers of the policy values need of this set.
    RuleSetReporter GetRuleSetReporter();
    // The conversion is in its analysis or its contents pass.
    int IsInFirstPasses() const;

    // ---- Table-policy queue ---------------------------------------------------

    // Appends a group named "table" for a region or table that a directive
    // opened (output pass only).
    void CreateNewTabPolicy();
    // Removes and deletes the oldest queued group.
    void DeleteOldTabPolicy();
    TabPolicy* pGetDefaultTabPolicy() const { return defaultTabPolicy_.get(); }
    // The oldest queued group (the table being written), or null.
    TabPolicy* pGetOuterTabPolicy() const;
    int GetTabPolicyQueueCount() const;
    // "Table extending factor" of the default group; 5 without one.
    int GetTableExtendingFactor() const;
    // Hands a table data definition to the default group, which owns it from
    // then on; 0 (the caller keeps it) when there is no default group.
    int AddTableDefinition(TableDataDefinition* definition);
    // Records a BEGIN_..._TABLE line in the current group.
    void AddTableDirective(const SourceLine* line, const char* tagName,
                           const String& directiveText);
    // Outside a region leaves a TAG ERROR text in the message buffer.
    void HideTableColumn(int column);
    // The setters of the TABLE_... directives: each sets its policy in the
    // newest queued group, or in the default group when none is queued.
    void SetTableBorder(int size);
    void SetTableHeaderRows(int rows);
    void SetTableHeaderCols(int cols);
    void SetTableCellSpacing(int spacing);
    void SetTableCellPadding(int padding);
    void SetTableMinColumnSeparation(int separation);
    void SetTableConvertXrefs(int flag);
    void SetTableMayBeSparse(int flag);
    void SetTableIgnoreHeader(int flag);
    void SetTableCellAlignment(const int& alignment);
    void SetTableAlignment(const int& alignment);
    void SetTableColourRows(int flag);
    void SetTableAddWidth(int flag);
    void SetTableUsePercentages(int flag);
    void SetTableCaption(const String& text);
    // The set flag only with markSet; returns markSet (the queue count when
    // there is no group at all).
    int SetTableDelimiter(const String& text, int markSet);
    void SetTableLayout(const String& text);
    void SetTableWidth(const String& text);
    // The colour setters warn about a colour that is not standard and keep
    // it all the same.
    void SetTableColour(const String& colour);
    void SetTableBorderColour(const String& colour);
    void SetTableOddRowColour(const String& colour);
    void SetTableEvenRowColour(const String& colour);

    // ---- Per-file state, names and support files ----------------------------

    // Resets the per-file members and chooses the output extension.
    void ResetForFile(int keepExtension);
    void MakeContentsFileName(const char* inputName);
    void MakePolicyFileName(const char* inputName);
    // The output base name of the context's file state.
    void SetOutputBaseName(const String& inputName);
    // Loads the link dictionary, definitions, text-command and styles files
    // that the policies name; 0 when the definitions or text-command file
    // failed.
    int LoadSupportFiles(const String& folder, String* errorText);
    void UpdateLatin1CharsetFlag();
    void UpdateSingleByteCharsetFlag();
    int IsCurrentSectionActive() const;
    void SetSectionName(const String& name);
    int IsBulletChar(char ch) const;
    int UpdateBulletChars();
    int GetIndentLevel(int column) const;
    // The output extension by the context's output type and the file-name
    // policies.
    void ChooseOutputExtension();

    // ---- Link dictionary and text commands ------------------------------------

    LinkDictionary* pGetLinkDictionary() const { return linkDictionary_.get(); }
    int AddLinkDefinition(const String& key, const String& text, const String& url,
                          const String& anchorTag, int occurrence, int column);
    int ApplyLinkDictionary(const String& text, String& out);
    int ApplyLinkDictionaryToCell(const LinePosition& position, const String* cellText,
                                  int startOccurrence, int firstColumn, int lastColumn,
                                  const String& line, String& out);
    int GetLinkDefinitionCount() const;
    int ApplyTextCommands(TagWorkArea& workArea, SourceLine* line, const String& source,
                          String& out);

    // ---- Member policies and the values beside them, in declared order -------

    BoolPolicy inputFileContainsDosCharacters;      // "Input file contains DOS characters"
    BoolPolicy inputFileContainsPclCodes;           // "Input file contains PCL codes"
    BoolPolicy inputFileContainsUnicodeCharacters;  // "Input file contains UNICODE characters"
    BoolPolicy inputFileContainsMimeEncoding;       // "Input file contains MIME encoding"
    BoolPolicy inputFileContainsJapaneseCharacters; // "Input file contains Japanese characters"
    BoolPolicy inputFileHasChangeBars;              // "Input file has change bars"
    BoolPolicy inputFileIsDoubleSpaced;             // "Input file is double spaced"
    BoolPolicy inputFileHasPageMarkers;             // "Input file has page markers"
    IntPolicy pageMarkerSizeInLines;                // "Page marker size (in lines)"
    BoolPolicy suppressInfoMessages;                // "Suppress INFO messages"
    BoolPolicy suppressWarningMessages;             // "Suppress WARNING messages"
    BoolPolicy suppressProgramErrorMessages;        // "Suppress program ERROR messages"
    BoolPolicy suppressTagErrorMessages;            // "Suppress TAG ERROR messages"
    BoolPolicy suppressUrlMessages;                 // "Suppress URL messages"
    BoolPolicy showTagsInOutput;                    // "Show Tags in output"
    BoolPolicy avoidTagBreaks;                      // "Avoid Tag breaks"
    IntPolicy commentGenerationCode;                // "Comment generation code"
    BoolPolicy removeRedundantTags;                 // "Remove redundant tags"
    TextPolicy startTagDelimiter;                   // "Start tag delimiter"
    TextPolicy endTagDelimiter;                     // "End tag delimiter"
    TextPolicy directiveDelimiter;                  // "Directive delimiter"
    BoolPolicy monitorTagGeneration;                // "Monitor tag generation"
    BoolPolicy scopeColourTagsGlobally;             // "Scope COLOUR tags globally"
    BoolPolicy suppressHnMarkupForHeadings;         // "Suppress <Hn> markup for headings"
    BoolPolicy addFontMarkup;                       // "Add FONT markup"
    BoolPolicy addFontSizeMarkup;                   // "Add FONT size markup"
    BoolPolicy addFontStyleMarkup;                  // "Add FONT style markup"
    BoolPolicy addFontFaceMarkup;                   // "Add FONT face markup"
    BoolPolicy addEmphasisAndBoldMarkup;            // "Add emphasis and bold markup"
    BoolPolicy applyFontToEmptyTableCells;          // "Apply FONT to empty table cells"
    TextPolicy folioBlockStructure;                 // "Folio block structure"
    BoolPolicy colourRedlineSections;               // "Colour REDLINE sections"
    IntPolicy useOfMicrosoftEntitiesCode;           // "Use of Microsoft entities code"
    IntPolicy useOfHtml40EntitiesCode;              // "Use of HTML 4.0 entities code"
    IntPolicy indentationMarkupCode;                // "Indentation markup code"
    BoolPolicy useIncrementalIndentationMarkup;     // "Use incremental indentation markup"
    IntPolicy pInsideListUsageCode;                 // "<P> inside list usage code"
    IntPolicy listMarkupCode;                       // "List markup code"
    BoolPolicy keepItSimple;                        // "Keep it simple"
    IntPolicy minChapterSize;                       // "Min chapter size"
    BoolPolicy lookForBullets;                      // "Look for bullets"
    BoolPolicy lookForQuotedText;                   // "Look for quoted text"
    BoolPolicy lookForUnderlinedText;               // "Look for underlined text"
    BoolPolicy lookForIndentation;                  // "Look for indentation"
    BoolPolicy lookForThisAndThatEmphasis;          // "Look for *this* and _that_ emphasis"
    BoolPolicy lookForShortLines;                   // "Look for short lines"
    BoolPolicy lookForWhiteSpace;                   // "Look for white space"
    BoolPolicy lookForMailAndUsenetHeaders;         // "Look for MAIL and USENET headers"
    BoolPolicy lookForPreformattedText;             // "Look for preformatted text"
    BoolPolicy lookForDiagrams;                     // "Look for diagrams"
    BoolPolicy lookForCharacterEncodings;           // "Look for character encodings"
    IntPolicy shortLineLength;                      // "Short line length"
    BoolPolicy expectCodeSamples;                   // "Expect code samples"
    BoolPolicy lookForHorizontalRulers;             // "Look for horizontal rulers"
    IntPolicy minimumRulerLength;                   // "Minimum ruler length"

    // Indent positions: the text columns of the indent levels, ascending;
    // entry 0 is 0, entries not in use -1. Valid when calculated, read from
    // a policy file or set by the user.
    int indentPositionsValid = 0;
    int indentPositionCount = 0;
    int indentPositions[kMaxIndentPositions] = {};
    // Columns of hanging paragraphs; -1 where not in use.
    int hangingPositionCount = 0;
    int hangingPositions[kMaxIndentPositions] = {};

    BoolPolicy lookForHangingParagraphs; // "Look for hanging paragraphs"
    BoolPolicy searchForDefinitions;     // "Search for definitions"

    // Whether '-' and ':' end a definition term, and whether strongly.
    int hyphenIsDefinitionChar = 0;
    int hyphenDefinitionIsStrong = 0;
    int colonIsDefinitionChar = 0;
    int colonDefinitionIsStrong = 0;

    IntPolicy pageWidth;                      // "Page Width"
    IntPolicy tabSize;                        // "TAB size"
    IntPolicy newParagraphOffset;             // "New Paragraph Offset"
    BoolPolicy preserveNewParagraphOffset;    // "Preserve new paragraph offset"
    BoolPolicy expectBlankLinesBetweenParas;  // "Expect blank lines between paras"
    BoolPolicy treatEachLineAsAParagraph;     // "Treat each line as a paragraph"
    BoolPolicy preserveLineStructure;         // "Preserve line structure"
    BoolPolicy preserveFileStructureUsingPre; // "Preserve file structure using <PRE>"
    AlignmentPolicy textJustification;        // "Text justification"
    TextPolicy bulletPointCharacters;         // "Bullet point characters"

    // Some kind of bullet is looked for.
    int bulletsExpected = 0;
    // The bullet characters held, 0 to 6; -1 when none are known.
    int bulletCharCount = 0;
    char bulletChars[kMaxBulletChars] = {};

    BoolPolicy recogniseAsABullet;        // "Recognise '-' as a bullet"
    BoolPolicy recogniseOAsABullet;       // "Recognise 'o' as a bullet"
    BoolPolicy expectNumberedBullets;     // "Expect Numbered bullets"
    BoolPolicy expectAlphabeticBullets;   // "Expect alphabetic bullets"
    BoolPolicy expectRomanNumeralBullets; // "Expect Roman Numeral bullets"
    IntPolicy firstSectionNumber;         // "First Section Number"

    // Heading levels whose numbering styles are known.
    int recognisedHeadingLevels = 0;
    HeadingStyle headingStyles[kHeadingLevels];
    HeadingStyle contentsStyles[kHeadingLevels];

    BoolPolicy expectNumberedHeadings;          // "Expect Numbered Headings"
    BoolPolicy expectUnderlinedHeadings;        // "Expect Underlined Headings"
    BoolPolicy expectCapitalisedHeadings;       // "Expect Capitalised Headings"
    BoolPolicy expectEmbeddedHeadings;          // "Expect Embedded Headings"
    BoolPolicy expectSecondWordHeadings;        // "Expect Second Word Headings"
    BoolPolicy centerFirstHeading;              // "Center first heading"
    BoolPolicy useNumberedSequenceInFileNames;  // "Use numbered sequence in file names"
    IntPolicy numberOfWordsToIncludeInFilename; // "Number of words to include in filename"
    BoolPolicy checkIndentationForConsistency;  // "Check indentation for consistency"
    BoolPolicy preserveUnderliningOfHeadings;   // "Preserve underlining of headings"
    TextPolicy headingKeyPhrases;               // "Heading key phrases"
    BoolPolicy expectContentsList;              // "Expect Contents List"
    TextPolicy definitionsFile;                 // "Definitions file"
    TextPolicy fragmentsFile;                   // "Fragments file"
    TextPolicy documentTitle;                   // "Document Title"
    TextPolicy documentKeywords;                // "Document Keywords"
    TextPolicy documentDescription;             // "Document Description"
    TextPolicy documentBaseUrl;                 // "Document Base URL"
    TextPolicy htmlScriptFile;                  // "HTML Script file"
    TextPolicy htmlHeaderFile;                  // "HTML header file"
    TextPolicy htmlFooterFile;                  // "HTML footer file"
    TextPolicy characterEncoding;               // "Character encoding"

    // "Character encoding" names a single-byte code page.
    int singleByteCharset = 0;
    // 0 when "Character encoding" names a code page outside Latin-1 (then
    // characters are not written as entities).
    int latin1Charset = 0;

    TextPolicy backgroundImage;                  // "Background Image"
    TextPolicy shortcutIconUrl;                  // "Shortcut icon URL"
    TextPolicy authorUrl;                        // "Author URL"
    TextPolicy bookmarkUrl;                      // "Bookmark URL"
    TextPolicy copyrightUrl;                     // "Copyright URL"
    ColourPolicy backgroundColour;               // "Background Colour"
    ColourPolicy textColour;                     // "Text Colour"
    ColourPolicy unvisitedLinkColour;            // "Unvisited Link Colour"
    ColourPolicy visitedLinkColour;              // "Visited Link Colour"
    ColourPolicy activeLinkColour;               // "Active Link Colour"
    BoolPolicy suppressAllColourMarkup;          // "Suppress all colour markup"
    BoolPolicy suppressAllFontMarkup;            // "Suppress all font markup"
    BoolPolicy useFirstHeadingAsTitle;           // "Use first heading as Title"
    BoolPolicy useFirstLineAsTitle;              // "Use first line as Title"
    BoolPolicy useFirstLineAsHeading;            // "Use first line as Heading"
    IntPolicy firstLineIndentationInBlocks;      // "First line indentation (in blocks)"
    TextPolicy documentSubject;                  // "Document Subject"
    TextPolicy documentAuthor;                   // "Document Author"
    TextPolicy documentManager;                  // "Document Manager"
    TextPolicy documentCategory;                 // "Document Category"
    TextPolicy documentCompanyName;              // "Document Company name"
    TextPolicy documentComments;                 // "Document Comments"
    ListPolicy languageForProofing;              // "Language (for proofing)"
    IntPolicy useOfRtfStyles;                    // "Use of RTF Styles"
    ListPolicy paperSize;                        // "Paper size"
    BoolPolicy useLandscapeMode;                 // "Use Landscape mode"
    TextPolicy topMarginInCm;                    // "Top margin (in cm)"
    TextPolicy leftMarginInCm;                   // "Left margin (in cm)"
    TextPolicy rightMarginInCm;                  // "Right margin (in cm)"
    TextPolicy bottomMarginInCm;                 // "Bottom margin (in cm)"
    BoolPolicy mirrorMargins;                    // "Mirror margins"
    BoolPolicy makeWindowsHelpSourceFile;        // "Make Windows Help source file"
    BoolPolicy useOriginalBulletMarker;          // "Use original bullet marker"
    TextPolicy charactersToUseForBullets;        // "Characters to use for bullets"
    BoolPolicy inputFileIsACompositionUnit;      // "Input file is a composition unit"
    BoolPolicy placeDocumentInFrames;            // "Place document in frames"
    TextPolicy outputFrameName;                  // "Output frame name"
    TextPolicy headerFrameDepth;                 // "Header frame depth"
    TextPolicy footerFrameDepth;                 // "Footer frame depth"
    TextPolicy contentsFrameWidth;               // "Contents frame width"
    BoolPolicy useMainHeaderInHeaderFrame;       // "Use main header in header frame"
    BoolPolicy useMainFooterInFooterFrame;       // "Use main footer in footer frame"
    BoolPolicy addContentsFrameIfPossible;       // "Add contents frame if possible"
    BoolPolicy addFrameBorder;                   // "Add frame border"
    BoolPolicy openFrameLinksInNewWindow;        // "Open frame links in new window"
    TextPolicy newFrameLinkWindowName;           // "New frame link window name"
    BoolPolicy addNoframesLinks;                 // "Add NOFRAMES links"
    TextPolicy noframesLinkUrl;                  // "NOFRAMES link URL"
    BoolPolicy onlyAllowPagesToBeViewedInFrames; // "Only allow pages to be viewed in frames"
    IntPolicy numberOfLevelsInContentsFrame;     // "Number of levels in contents frame"
    IntPolicy firstFramePageNumber;              // "First frame page number"
    ColourPolicy headerFrameBackgroundColour;    // "Header frame background colour"
    ColourPolicy headerFrameTextColour;          // "Header frame text colour"
    ColourPolicy contentsFrameBackgroundColour;  // "Contents frame background colour"
    ColourPolicy contentsFrameTextColour;        // "Contents frame text colour"
    ColourPolicy footerFrameBackgroundColour;    // "Footer frame background colour"
    ColourPolicy footerFrameTextColour;          // "Footer frame text colour"
    BoolPolicy createMailtoLinks;                // "Create mailto links"
    BoolPolicy createHyperlinks;                 // "Create hyperlinks"
    BoolPolicy createFtpLinks;                   // "Create FTP links"
    BoolPolicy createGopherLinks;                // "Create Gopher links"
    BoolPolicy createTelnetLinks;                // "Create Telnet links"
    BoolPolicy createNewsLinks;                  // "Create NEWS links"
    BoolPolicy checkDomainNameSyntax;            // "Check domain name syntax"
    BoolPolicy onlyUseKnownGroups;               // "Only use known groups"
    BoolPolicy onlyAllowExplicitFtpLinks;        // "Only allow explicit FTP links"
    BoolPolicy addBrToLinesWithUrls;             // "Add <BR> to lines with URLs"
    BoolPolicy allowEmailBeginningWithNumbers;   // "Allow email beginning with numbers"
    BoolPolicy openLinksInNewBrowserWindow;      // "Open links in new browser window"
    TextPolicy newBrowserWindowName;             // "New browser window name"
    IntPolicy maxLengthOfHeadingLinks;           // "Max length of heading links"

    // Newsgroup hierarchies accepted when "Only use known groups" is on.
    StringList recognisedUsenetGroups;

    ListPolicy htmlVersionToBeTargeted;       // "HTML version to be targeted"
    TextPolicy inputDirectory;                // "Input directory"
    TextPolicy outputDirectory;               // "Output directory"
    TextPolicy inputFileType;                 // "Input file type"
    BoolPolicy addNavigationBar;              // "Add navigation bar"
    IntPolicy splitLevel;                     // "Split level"
    IntPolicy minHtmlFileSize;                // "Min HTML file size"
    IntPolicy crossRefsAtLevel;               // "Cross-refs at level"
    BoolPolicy splitAtPageMarkers;            // "Split at page markers"
    BoolPolicy concatenateResultsIntoOneFile; // "Concatenate results into one file"
    BoolPolicy useHtmExtension;               // "Use .HTM extension"
    TextPolicy outputFileExtension;           // "Output file extension"
    TextPolicy dosFilenameRoot;               // "DOS filename root"
    BoolPolicy useDosFilenames;               // "Use DOS filenames"
    BoolPolicy minimiseHtmlFileSize;          // "Minimise HTML file size"
    BoolPolicy breakUpLongHtmlLines;          // "Break up long HTML lines"
    IntPolicy linesToIgnoreAtStartOfFile;     // "Lines to ignore at start of file"
    IntPolicy linesToIgnoreAtEndOfFile;       // "Lines to ignore at end of file"
    BoolPolicy omitHeadAndBodyFromOutput;     // "Omit <HEAD> and <BODY> from output"
    BoolPolicy outputPolicyFile;              // "Output policy file"
    TextPolicy outputPolicyFilename;          // "Output policy filename"
    BoolPolicy displayMessages;               // "Display messages"
    BoolPolicy createALogFile;                // "Create a log file"
    TextPolicy outputLogFilename;             // "Output log filename"
    BoolPolicy generateDiagnosticsFiles;      // "Generate diagnostics files"
    IntPolicy errorReportingLevel;            // "Error reporting level"
    BoolPolicy usePreprocessor;               // "Use Preprocessor"

    // The document sections to convert ("Include document section(s)").
    StringList includedSections;

    BoolPolicy allowDefinitionsInsidePre;       // "Allow definitions inside PRE"
    BoolPolicy attemptTableGeneration;          // "Attempt TABLE generation"
    IntPolicy maxLengthOfCandidateTableLines;   // "Max length of candidate table lines"
    TextPolicy documentStyleSheet;              // "Document Style Sheet"
    BoolPolicy highlightDefinitionText;         // "Highlight Definition Text"
    BoolPolicy allowAutomaticCentring;          // "Allow automatic centring"
    IntPolicy automaticCentringTolerance;       // "Automatic centring tolerance"
    IntPolicy minimumAutomaticPreSize;          // "Minimum automatic <PRE> size"
    IntPolicy smallestAllowedHnTag;             // "Smallest allowed <Hn> tag"
    IntPolicy largestAllowedHnTag;              // "Largest allowed <Hn> tag"
    FontPolicy defaultFont;                     // "Default font"
    FontPolicy headingFont;                     // "Heading font"
    FontPolicy tableOfContentsFont;             // "Table of contents font"
    FontPolicy tableFont;                       // "Table font"
    FontPolicy fixedFont;                       // "Fixed font"
    IntPolicy baseFontSizeInPts;                // "Base FONT Size in pts"
    IntPolicy deltaFontSizeInPts;               // "Delta FONT size in pts"
    IntPolicy fontStretchFactorInPercent;       // "Font stretch factor (in percent)"
    IntPolicy scopeForFontTags;                 // "Scope for font tags"
    BoolPolicy useCssToImplementFonts;          // "Use CSS to implement fonts"
    ColourPolicy headingsColour;                // "Headings Colour"
    BoolPolicy ignoreMultipleBlankLines;        // "Ignore multiple blank lines"
    BoolPolicy useDlMarkupForDefnParas;         // "Use <DL> markup for defn. paras"
    BoolPolicy usePMarkupForParagraphs;         // "Use <P> markup for paragraphs"
    BoolPolicy createEmbeddedStyleSheet;        // "Create embedded style sheet"
    BoolPolicy labelStyleClasses;               // "Label style classes"
    BoolPolicy useEmAndStrongMarkup;            // "Use <EM> and <STRONG> markup"
    TextPolicy styleFile;                       // "Style file"
    BoolPolicy centerWholeDocument;             // "CENTER whole document"
    BoolPolicy indentWholeDocument;             // "Indent whole document"
    BoolPolicy addContentsList;                 // "Add contents list"
    BoolPolicy useAnyExistingContentsList;      // "Use any existing contents list"
    BoolPolicy generateExternalContentsFile;    // "Generate external contents file"
    BoolPolicy hyperlinksOnNumbers;             // "Hyperlinks on numbers"
    TextPolicy externalContentsListFilename;    // "External contents list filename"
    IntPolicy maximumLevelToShowInContents;     // "Maximum level to show in contents"
    IntPolicy contentsStyleCode;                // "Contents style code"
    BoolPolicy addAnchorsToContentsList;        // "Add anchors to contents list"
    IntPolicy contentsAnchorsLevel;             // "Contents anchors level"
    BoolPolicy addMailHeadersToContentsList;    // "Add mail headers to contents list"
    BoolPolicy makeDirectory;                   // "Make Directory"
    BoolPolicy showFileTitlesInDirectory;       // "Show file Titles in Directory"
    BoolPolicy indentHeadingsInDirectory;       // "Indent headings in Directory"
    TextPolicy directoryFilename;               // "Directory filename"
    TextPolicy directoryReturnHyperlinkText;    // "Directory return hyperlink text"
    IntPolicy maximumNumberOfFilesPerIndexPage; // "Maximum number of files per index page"
    TextPolicy directoryTitle;                  // "Directory Title"
    TextPolicy directoryKeywords;               // "Directory Keywords"
    TextPolicy directoryDescription;            // "Directory Description"
    TextPolicy directoryScriptFile;             // "Directory Script file"
    TextPolicy directoryHeaderFile;             // "Directory header file"
    TextPolicy directoryFooterFile;             // "Directory footer file"
    TextPolicy linkDictionaryFile;              // "Link Dictionary file"

    TextCommandList textCommands;

    TextPolicy textCommandFile; // "Text command file"

    int ruleSet = 0;
    // Start and end of strong and of emphasised text.
    String strongStart;
    String strongEnd;
    String emphasisStart;
    String emphasisEnd;

    // One "set" flag for each group of values that are not policies.
    int ruleSetSet = 0;
    int includedSectionsSet = 0;
    int definitionCharsSet = 0;
    int hangingPositionsSet = 0;
    int indentPositionsSet = 0;
    int linkDictionaryLoaded = 0;
    int textCommandsSet = 0;
    int bulletCharsSet = 0;
    int headingStylesSet = 0;
    int usenetGroupsSet = 0;

    // ---- Per-file work state (ResetForFile) ------------------------------------

    // The calculation asks for the contents pass.
    int contentsPassRequest = 0;
    // The output writes the statements simply ("Keep it simple").
    int simpleOutput = 0;
    // Pre-processor: nesting depth of ignored sections, whether the current
    // document section is converted, the region a BEGIN directive opened
    // (kind 1 BEGIN_TABLE, 2 BEGIN_CODE, 3 BEGIN_DIAGRAM, 4 BEGIN_PRE,
    // 6 BEGIN_USER_TABLE, 7 BEGIN_DELIMITED_TABLE, 8
    // BEGIN_COMMA_DELIMITED_TABLE), the contents-list directives and the
    // fragment definitions being read.
    int ignoreDepth = 0;
    int sectionActive = 0;
    int tableOpen = 0;
    int tableKind = 0;
    // A start-of-contents-list directive was read: the contents list is
    // marked by directives.
    int contentsSeen = 0;
    // Inside the contents list (entered by its directive or by the
    // analysis); finished by the end directive, a numbered heading of the
    // output pass or the distance from the last entry.
    int insideContentsList = 0;
    int contentsListFinished = 0;
    int insideHtmlFragmentDefinition = 0;
    int insideTextFragmentDefinition = 0;
    // Line analysis: the contents list and the headings met so far.
    int contentsListMarkedForFile = 0;
    int lastHeadingType = 0;
    int numberedHeadingFound = 0;
    // Where a block definition ended; 0 while unset.
    int blockInsertionPosition = 0;
    // Output statements: automatic centring and the pre-formatted region
    // being collected.
    int automaticCentringState = 0;
    int inRegion = 0;
    int regionStarted = 0;
    // Line counters of a pass (the pass starts them at block 0, line 0): the
    // current position, every line seen, the main-text lines.
    LinePosition currentPosition;
    LinePosition linesRead;
    LinePosition mainTextPosition;
    // Line analysis: the last contents-list entry and level-1 heading.
    LinePosition lastContentsEntryPosition;
    LinePosition lastLevel1HeadingPosition;
    // ".html", ".htm", ".HTM", ".rtf", ".txt" or the "Output file extension".
    String outputExtension;
    String contentsFileName;
    String policyFileName;
    // The name given by the last SECTION directive.
    String sectionName;
    // The short output name used with "Use DOS filenames".
    String shortOutputName;
    // A HEADING tag is open: the texts of the lines that follow are
    // collected into the pending heading.
    int headingTagOpen = 0;
    PendingTag pendingHeading;

    // ---- Texts -------------------------------------------------------------------

    // The name of the file being converted; "unknown" after a reset.
    String inputName;
    // Product name, a blank and the full version.
    String versionText;
    // Where callers compose a message before Message.
    String messageBuffer;
    // The markup of indented blocks (HTML-like output).
    String indentBlockStart;
    String indentBlockEnd;
    // The numbered policies of the fifteen family sections.
    FamilyPolicySet familyPolicies;
    // The text of the last message reported.
    String lastMessage;
    // The pre-formatted region being collected by the output, owned.
    std::unique_ptr<PreForm> pTab;
    // Reports the policy lines of a set that has no context.
    MessageSink ownMessageSink;

private:
    // Declaring the member policies, with the group values reset at their
    // places in the declaration order.
    void DeclareMemberPolicies();
    void DeclareMemberPolicy(PolicyValue& policy, const PolicyRow& row);
    // 0 for the two policies that only the product with code 10 declares
    // (when the context has another code).
    int IsMemberPolicyDeclared(const PolicyValue& policy) const;
    // 0 to 4 for the five font policies, else -1.
    int FontPolicyIndex(const PolicyValue& policy) const;
    void ResetGroupsAfter(const PolicyValue& declared);
    void ClearGroupSetFlags();
    void ResetIndentPositions();
    void ResetHangingPositions();
    void ResetDefinitionChars();
    void ResetBulletValues();
    void ResetHeadingStyles();
    void BuildDocumentTitle(String& title) const;
    void BuildVersionText();

    // Copying.
    void CopyFamilyPoliciesIfSet(const FC& source, int markSet);
    void CopyGroupsAfter(const PolicyValue& copied, const FC& source, int markSet);
    void AssignGroups(const FC& source);
    void CopyIndentPositions(const FC& source);
    void CopyHangingPositions(const FC& source);
    void CopyDefinitionChars(const FC& source);
    void CopyBulletChars(const FC& source);
    void MergeHeadingStyles(const FC& source);
    void RecomputeBulletsExpected();

    // The rule set named by the options, once.
    void ApplyRuleSetOption(ConversionOptions& options);

    // Rule-set defaults, step by step.
    void ApplyHighlightingDefault();
    void ApplyRuleSetValues(int mode);
    void ApplyForcedValues(const ForcedPolicyValue* values, int count, int mode);
    void ApplyOutputTypeFonts();
    void RedeclareFonts(const FontPolicyDefaults& defaults, int baseSize);
    void ApplyLimitsAndDerivedSwitches();
    void ApplyKeepItSimpleHeadings();
    void ApplyCharacterEncoding();
    void ApplyContentsListDefaults();
    void ApplyHeadingTagsAndIndentation();
    void ApplyIndentationMarkup();
    void ApplyFontMarkup();
    void ApplyListMarkup();
    void ApplyKeepItSimpleSearches();
    int IsAnyFontPolicySet() const;

    // The table group that the setters change: the newest queued one, else
    // the default one (null when there is neither).
    TabPolicy* pGetCurrentTabPolicy() const;
    // The colour normalised, set, and a warning for one that is not standard.
    void SetTableColourPolicy(ColourPolicy& policy, const String& colour);

    // What the set reads and writes of its context; each answers as for a
    // set without a context when it has none.
    int IsAnalysisState() const;
    int IsContentsPass() const;
    // One of the output-pass flags (HTML-like, output, RTF-like) is on.
    int IsOutputPassRunning() const;
    int IsHtmlLikeFile() const;
    int GetContextRuleSet() const;
    void SetFileStatePclFlag(int flag);
    void SetFileStateFontTagSwitch(int flag);
    void SetContextOutputBaseName(const String& name);
    // The folder, name and extension of the contents-output qualifier.
    const FileSpecification& GetContentsOutputSpecification() const;
    // The name that the sample-policy qualifier gave.
    const String& GetPolicyFileSpecification() const;
    void LoadContextStylesFile();
    // The line that a message of the running code location goes to, or null.
    SourceLine* pGetMessageLine() const;
    void ReportToMessageLine(SourceLine& line, const char* text, int level);
    void ReportToContextSink(const char* text, int level);
    void InfoToContextSink(const char* text);
    void CopyContextSinkSettings(const FC& other);
    // Without a context: the own sink shows what "Display messages" allows.
    void LoadOwnSinkSettings();

    Context* context_ = nullptr;
    std::unique_ptr<LinkDictionary> linkDictionary_;
    std::unique_ptr<TabPolicy> defaultTabPolicy_;
    // Index 0 is the oldest group.
    std::vector<std::unique_ptr<TabPolicy>> tabPolicyQueue_;
    PolicyValue* memberPolicies_[kMemberPolicyCount];
};

} // namespace vpg
