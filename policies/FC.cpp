/*
 * Builds a policy set and puts it back to its starting values. The constructor lists the addresses
 * of the member policies, and their order ties them by index to the rows of kMemberPolicyRows.
 * ResetPolicies drives the rest: it clears the set flags, walks the rows through
 * DeclareMemberPolicies, then resets the names and the per-file state and applies the rule-set
 * defaults last. Values that are not policies are mostly reset during that walk, each group right
 * after one chosen policy is declared. The link dictionary and the default table group must exist
 * before a reset starts.
 */
#include "policies/FC.h"

#include "engine/context/ProductConstants.h"
#include "engine/lines/LinkDictionary.h"
#include "engine/tables/PreForm.h"
#include "engine/tables/TabPolicy.h"
#include "foundation/OutputType.h"
#include "policies/MemberPolicyData.h"

namespace vpg {
namespace {

// The choice list of "Language (for proofing)": one text that every policy
// set refers to.
const char* LanguageChoices() {
    // Built on the first call only and kept for the rest of the program, so the returned pointer
    // stays valid for the policies that hold it.
    static const String choices = [] {
        String list;
        for (int i = 0; i < kLanguageNameCount; ++i) {
            // The comma goes before each name but the first: the names A, B and C give "A,B,C",
            // with no empty choice at either end.
            if (i > 0) {
                list.AppendChar(',');
            }
            list.Append(kLanguageNames[i]);
        }
        return list;
    }();
    return choices.GetText();
}

constexpr const char* kUnknownInputName = "unknown";
// Has the same shape as the text from BuildVersionText: a name, a blank and a version.
constexpr const char* kUnknownVersion = "ZZPRODZZ ?.?";
// Tag text without its angle brackets. The element opened here must be the one that
// kIndentBlockEnd names, or the two no longer form a pair.
constexpr const char* kIndentBlockStart = "DIV STYLE=\"margin-left:24pt; margin-right:0pt;\"";
constexpr const char* kIndentBlockEnd = "DIV";
// "Folio block structure" and "Colour REDLINE sections" exist only for the
// product with this code.
constexpr int kFolioProductCode = 10;

} // namespace

// The array must follow kMemberPolicyRows one for one, because DeclareMemberPolicies pairs them by
// index alone; swapping two entries would declare each policy from the other's row. A new policy
// needs its pointer here, its row in the table and a higher kMemberPolicyCount. Too few pointers
// still compile and leave null entries at the end. The pointers lead into this object, so a plain
// member-by-member copy of a set would point back into its source.
FC::FC()
    : memberPolicies_{&inputFileContainsDosCharacters,
                      &inputFileContainsPclCodes,
                      &inputFileContainsUnicodeCharacters,
                      &inputFileContainsMimeEncoding,
                      &inputFileContainsJapaneseCharacters,
                      &inputFileHasChangeBars,
                      &inputFileIsDoubleSpaced,
                      &inputFileHasPageMarkers,
                      &pageMarkerSizeInLines,
                      &suppressInfoMessages,
                      &suppressWarningMessages,
                      &suppressProgramErrorMessages,
                      &suppressTagErrorMessages,
                      &suppressUrlMessages,
                      &showTagsInOutput,
                      &avoidTagBreaks,
                      &commentGenerationCode,
                      &removeRedundantTags,
                      &startTagDelimiter,
                      &endTagDelimiter,
                      &directiveDelimiter,
                      &monitorTagGeneration,
                      &scopeColourTagsGlobally,
                      &suppressHnMarkupForHeadings,
                      &addFontMarkup,
                      &addFontSizeMarkup,
                      &addFontStyleMarkup,
                      &addFontFaceMarkup,
                      &addEmphasisAndBoldMarkup,
                      &applyFontToEmptyTableCells,
                      &folioBlockStructure,
                      &colourRedlineSections,
                      &useOfMicrosoftEntitiesCode,
                      &useOfHtml40EntitiesCode,
                      &indentationMarkupCode,
                      &useIncrementalIndentationMarkup,
                      &pInsideListUsageCode,
                      &listMarkupCode,
                      &keepItSimple,
                      &minChapterSize,
                      &lookForBullets,
                      &lookForQuotedText,
                      &lookForUnderlinedText,
                      &lookForIndentation,
                      &lookForThisAndThatEmphasis,
                      &lookForShortLines,
                      &lookForWhiteSpace,
                      &lookForMailAndUsenetHeaders,
                      &lookForPreformattedText,
                      &lookForDiagrams,
                      &lookForCharacterEncodings,
                      &shortLineLength,
                      &expectCodeSamples,
                      &lookForHorizontalRulers,
                      &minimumRulerLength,
                      &lookForHangingParagraphs,
                      &searchForDefinitions,
                      &pageWidth,
                      &tabSize,
                      &newParagraphOffset,
                      &preserveNewParagraphOffset,
                      &expectBlankLinesBetweenParas,
                      &treatEachLineAsAParagraph,
                      &preserveLineStructure,
                      &preserveFileStructureUsingPre,
                      &textJustification,
                      &bulletPointCharacters,
                      &recogniseAsABullet,
                      &recogniseOAsABullet,
                      &expectNumberedBullets,
                      &expectAlphabeticBullets,
                      &expectRomanNumeralBullets,
                      &firstSectionNumber,
                      &expectNumberedHeadings,
                      &expectUnderlinedHeadings,
                      &expectCapitalisedHeadings,
                      &expectEmbeddedHeadings,
                      &expectSecondWordHeadings,
                      &centerFirstHeading,
                      &useNumberedSequenceInFileNames,
                      &numberOfWordsToIncludeInFilename,
                      &checkIndentationForConsistency,
                      &preserveUnderliningOfHeadings,
                      &headingKeyPhrases,
                      &expectContentsList,
                      &definitionsFile,
                      &fragmentsFile,
                      &documentTitle,
                      &documentKeywords,
                      &documentDescription,
                      &documentBaseUrl,
                      &htmlScriptFile,
                      &htmlHeaderFile,
                      &htmlFooterFile,
                      &characterEncoding,
                      &backgroundImage,
                      &shortcutIconUrl,
                      &authorUrl,
                      &bookmarkUrl,
                      &copyrightUrl,
                      &backgroundColour,
                      &textColour,
                      &unvisitedLinkColour,
                      &visitedLinkColour,
                      &activeLinkColour,
                      &suppressAllColourMarkup,
                      &suppressAllFontMarkup,
                      &useFirstHeadingAsTitle,
                      &useFirstLineAsTitle,
                      &useFirstLineAsHeading,
                      &firstLineIndentationInBlocks,
                      &documentSubject,
                      &documentAuthor,
                      &documentManager,
                      &documentCategory,
                      &documentCompanyName,
                      &documentComments,
                      &languageForProofing,
                      &useOfRtfStyles,
                      &paperSize,
                      &useLandscapeMode,
                      &topMarginInCm,
                      &leftMarginInCm,
                      &rightMarginInCm,
                      &bottomMarginInCm,
                      &mirrorMargins,
                      &makeWindowsHelpSourceFile,
                      &useOriginalBulletMarker,
                      &charactersToUseForBullets,
                      &inputFileIsACompositionUnit,
                      &placeDocumentInFrames,
                      &outputFrameName,
                      &headerFrameDepth,
                      &footerFrameDepth,
                      &contentsFrameWidth,
                      &useMainHeaderInHeaderFrame,
                      &useMainFooterInFooterFrame,
                      &addContentsFrameIfPossible,
                      &addFrameBorder,
                      &openFrameLinksInNewWindow,
                      &newFrameLinkWindowName,
                      &addNoframesLinks,
                      &noframesLinkUrl,
                      &onlyAllowPagesToBeViewedInFrames,
                      &numberOfLevelsInContentsFrame,
                      &firstFramePageNumber,
                      &headerFrameBackgroundColour,
                      &headerFrameTextColour,
                      &contentsFrameBackgroundColour,
                      &contentsFrameTextColour,
                      &footerFrameBackgroundColour,
                      &footerFrameTextColour,
                      &createMailtoLinks,
                      &createHyperlinks,
                      &createFtpLinks,
                      &createGopherLinks,
                      &createTelnetLinks,
                      &createNewsLinks,
                      &checkDomainNameSyntax,
                      &onlyUseKnownGroups,
                      &onlyAllowExplicitFtpLinks,
                      &addBrToLinesWithUrls,
                      &allowEmailBeginningWithNumbers,
                      &openLinksInNewBrowserWindow,
                      &newBrowserWindowName,
                      &maxLengthOfHeadingLinks,
                      &htmlVersionToBeTargeted,
                      &inputDirectory,
                      &outputDirectory,
                      &inputFileType,
                      &addNavigationBar,
                      &splitLevel,
                      &minHtmlFileSize,
                      &crossRefsAtLevel,
                      &splitAtPageMarkers,
                      &concatenateResultsIntoOneFile,
                      &useHtmExtension,
                      &outputFileExtension,
                      &dosFilenameRoot,
                      &useDosFilenames,
                      &minimiseHtmlFileSize,
                      &breakUpLongHtmlLines,
                      &linesToIgnoreAtStartOfFile,
                      &linesToIgnoreAtEndOfFile,
                      &omitHeadAndBodyFromOutput,
                      &outputPolicyFile,
                      &outputPolicyFilename,
                      &displayMessages,
                      &createALogFile,
                      &outputLogFilename,
                      &generateDiagnosticsFiles,
                      &errorReportingLevel,
                      &usePreprocessor,
                      &allowDefinitionsInsidePre,
                      &attemptTableGeneration,
                      &maxLengthOfCandidateTableLines,
                      &documentStyleSheet,
                      &highlightDefinitionText,
                      &allowAutomaticCentring,
                      &automaticCentringTolerance,
                      &minimumAutomaticPreSize,
                      &smallestAllowedHnTag,
                      &largestAllowedHnTag,
                      &defaultFont,
                      &headingFont,
                      &tableOfContentsFont,
                      &tableFont,
                      &fixedFont,
                      &baseFontSizeInPts,
                      &deltaFontSizeInPts,
                      &fontStretchFactorInPercent,
                      &scopeForFontTags,
                      &useCssToImplementFonts,
                      &headingsColour,
                      &ignoreMultipleBlankLines,
                      &useDlMarkupForDefnParas,
                      &usePMarkupForParagraphs,
                      &createEmbeddedStyleSheet,
                      &labelStyleClasses,
                      &useEmAndStrongMarkup,
                      &styleFile,
                      &centerWholeDocument,
                      &indentWholeDocument,
                      &addContentsList,
                      &useAnyExistingContentsList,
                      &generateExternalContentsFile,
                      &hyperlinksOnNumbers,
                      &externalContentsListFilename,
                      &maximumLevelToShowInContents,
                      &contentsStyleCode,
                      &addAnchorsToContentsList,
                      &contentsAnchorsLevel,
                      &addMailHeadersToContentsList,
                      &makeDirectory,
                      &showFileTitlesInDirectory,
                      &indentHeadingsInDirectory,
                      &directoryFilename,
                      &directoryReturnHyperlinkText,
                      &maximumNumberOfFilesPerIndexPage,
                      &directoryTitle,
                      &directoryKeywords,
                      &directoryDescription,
                      &directoryScriptFile,
                      &directoryHeaderFile,
                      &directoryFooterFile,
                      &linkDictionaryFile,
                      &textCommandFile} {
    // Both objects are made before the reset, which calls the link dictionary without a null test.
    defaultTabPolicy_ = std::make_unique<TabPolicy>("Default");
    linkDictionary_ = std::make_unique<LinkDictionary>();
    // The argument 1 skips the clearing of owned data, of which there is none yet, and the
    // redefinition of the table group just made.
    ResetPolicies(1);
}

// Defined here because LinkDictionary, TabPolicy and PreForm are only forward-declared in the
// header, and unique_ptr cannot delete an incomplete type.
FC::~FC() {
    ClearOwnedData();
}

// Rows count from 1: row 1 is memberPolicies_[0] and row 247 is memberPolicies_[246]. The caller
// must keep the row within 1 to kMemberPolicyCount, since the index is used as it comes.
PolicyValue& FC::GetMemberPolicy(int row) {
    return *memberPolicies_[row - 1];
}

const PolicyValue& FC::GetMemberPolicy(int row) const {
    return *memberPolicies_[row - 1];
}

// Searches the names in the row table, not the names the policies were declared with. The contents
// font, whose declared name comes from the font defaults of the output type, is therefore looked
// up by its table name. The first match wins.
PolicyValue* FC::pFindMemberPolicy(const char* name) {
    for (int row = 1; row <= kMemberPolicyCount; ++row) {
        if (String(kMemberPolicyRows[row - 1].name).Equals(name, 0, 0)) {
            return &GetMemberPolicy(row);
        }
    }
    return nullptr;
}

// Compares addresses, not names, so it can be asked before the policy has been declared. Without a
// context the product code is 0, which leaves the two Folio policies undeclared in a newly built
// set.
int FC::IsMemberPolicyDeclared(const PolicyValue& policy) const {
    const int folioOnly = &policy == &folioBlockStructure || &policy == &colourRedlineSections;
    return !folioOnly || GetProductCode() == kFolioProductCode;
}

// The dictionary is emptied but the object stays, since ResetPolicies goes on using it, while pTab
// and the queued groups are deleted outright. The default table group is not touched. A second
// call finds nothing left to do.
void FC::ClearOwnedData() {
    if (linkDictionary_) {
        linkDictionary_->Clear();
    }
    textCommands.Clear();
    includedSections.RemoveAll();
    pTab.reset();
    tabPolicyQueue_.clear();
}

// Leaves context_ as it is: an attached set stays attached, and the product code and output type
// of its context shape the new declarations.
void FC::ResetPolicies(int keepOwnedData) {
    if (!keepOwnedData) {
        ClearOwnedData();
    }
    familyPolicies.ResetAll();
    // Back to none before ApplyRuleSetDefaults runs at the end, so that step does not start from
    // the rule set this object held earlier.
    ruleSet = kNoRuleSet;
    ClearGroupSetFlags();
    indentBlockStart.Assign(kIndentBlockStart);
    indentBlockEnd.Assign(kIndentBlockEnd);
    // The default table group survives ClearOwnedData, so its policies have to be put back to
    // their definitions here.
    if (!keepOwnedData) {
        defaultTabPolicy_->DefinePolicies();
        linkDictionary_->Clear();
        textCommands.Clear();
    }
    // Must come before ResetForFile, LoadSinkSettings and ApplyRuleSetDefaults, which work from
    // policy values. Run after them, it would overwrite what the rule-set step had changed.
    DeclareMemberPolicies();
    // Done for both values of keepOwnedData, so no link definition outlives a reset.
    linkDictionary_->Clear();
    inputName.Assign(kUnknownInputName);
    // The same flag now decides about the output extension: the constructor's reset keeps it, a
    // full reset has it chosen anew from the policies just declared.
    ResetForFile(keepOwnedData);
    // The real product name needs a full reset with a context attached. The constructor's reset,
    // and a set that has no context, take the fixed text.
    if (!keepOwnedData && context_ != nullptr) {
        BuildVersionText();
    } else {
        versionText.Assign(kUnknownVersion);
    }
    // Passes on the reporting level and message switches just declared; called before
    // DeclareMemberPolicies it would hand over the old ones.
    LoadSinkSettings();
    pTab.reset();
    tabPolicyQueue_.clear();
    // Needed even with no rule set chosen, because this step also gives the fonts their
    // output-type defaults and repairs policies that depend on others.
    ApplyRuleSetDefaults(0, 0);
}

// These flags do for the plain value groups what a policy's own set mark does for a policy. Only
// the marks are cleared here; the values themselves are reset in ResetPolicies and
// ResetGroupsAfter.
void FC::ClearGroupSetFlags() {
    ruleSetSet = 0;
    includedSectionsSet = 0;
    definitionCharsSet = 0;
    hangingPositionsSet = 0;
    indentPositionsSet = 0;
    linkDictionaryLoaded = 0;
    textCommandsSet = 0;
    bulletCharsSet = 0;
    headingStylesSet = 0;
    usenetGroupsSet = 0;
}

// The ascending order matters to two steps. BuildDocumentTitle reads the tag delimiters, which
// stand before documentTitle and so already have their new defaults. UpdateBulletChars, run at
// bulletPointCharacters, comes after ResetBulletValues, run at pageMarkerSizeInLines; the other
// way round the reset would wipe out its result.
void FC::DeclareMemberPolicies() {
    for (int row = 1; row <= kMemberPolicyCount; ++row) {
        PolicyValue& policy = GetMemberPolicy(row);
        DeclareMemberPolicy(policy, kMemberPolicyRows[row - 1]);
        ResetGroupsAfter(policy);
    }
}

// Defines one policy from its row after filling in what depends on the set or is computed: the
// title text, the language list and the five fonts. The other declared policies take their row
// unchanged.
void FC::DeclareMemberPolicy(PolicyValue& policy, const PolicyRow& row) {
    if (!IsMemberPolicyDeclared(policy)) {
        // Without a name no policy line reaches it.
        policy.Define(0, row.kind, 0, 0, PolicyArgument{0, ""}, "");
        return;
    }
    // The changes go into a copy, because the rows serve all sets while the title and the fonts
    // differ from set to set.
    PolicyRow declared = row;
    // Lives at function level because declared.defaultValue.text points into it, so the text must
    // last through DefinePolicyRow. It ends with this function, which is why KeepDefaultText has
    // to follow before the return.
    String computedText;
    const int fontIndex = FontPolicyIndex(policy);
    if (&policy == &documentTitle) {
        BuildDocumentTitle(computedText);
        declared.defaultValue.text = computedText.GetText();
    } else if (&policy == &languageForProofing) {
        declared.defaultValue.choices = LanguageChoices();
    } else if (fontIndex >= 0) {
        // The choice is made when the policy is declared: RTF-like output takes the first table,
        // other output types the second.
        const FontPolicyDefaults& defaults =
            GetOutputType() == kRtfLikeOutput ? kRtfFontDefaults : kOtherFontDefaults;
        declared.defaultValue.text = defaults.fonts[fontIndex];
        // Only the contents font also takes its policy name from the defaults; the other four keep
        // the name in their row.
        if (&policy == &tableOfContentsFont) {
            declared.name = defaults.contentsFontName;
        }
    }
    DefinePolicyRow(policy, declared);
    if (&policy == &documentTitle) {
        // A title of this set: the policy keeps its own copy.
        documentTitle.KeepDefaultText(computedText);
    }
}

// The result indexes the fonts of FontPolicyDefaults, so this array must keep the same order as
// those defaults: 0 is the default font, 2 the contents font and 4 the fixed font. The -1 for
// other policies is what sends them past the font step in DeclareMemberPolicy.
int FC::FontPolicyIndex(const PolicyValue& policy) const {
    const PolicyValue* fonts[] = {&defaultFont, &headingFont, &tableOfContentsFont, &tableFont,
                                  &fixedFont};
    for (int i = 0; i < 5; ++i) {
        if (fonts[i] == &policy) {
            return i;
        }
    }
    return -1;
}

// Ties each group of plain values to the policy whose declaration triggers its reset; other
// policies change nothing here. If one of these policies is taken out of the rows, its branch must
// move to another policy, or the group keeps its old values through a reset.
void FC::ResetGroupsAfter(const PolicyValue& declared) {
    if (&declared == &minimumRulerLength) {
        ResetIndentPositions();
        ResetHangingPositions();
    } else if (&declared == &searchForDefinitions) {
        ResetDefinitionChars();
    } else if (&declared == &pageMarkerSizeInLines) {
        ResetBulletValues();
    } else if (&declared == &bulletPointCharacters) {
        UpdateBulletChars();
    } else if (&declared == &firstSectionNumber) {
        ResetHeadingStyles();
    } else if (&declared == &textCommandFile) {
        textCommands.Clear();
    } else if (&declared == &maxLengthOfHeadingLinks) {
        recognisedUsenetGroups.RemoveAll();
    } else if (&declared == &usePreprocessor) {
        includedSections.RemoveAll();
    }
}

// Leaves the list as 0, -1, -1, -1, -1, -1. Column 0 is a real entry, hence the count of 1, but
// the list as a whole is not yet marked valid.
void FC::ResetIndentPositions() {
    indentPositionsValid = 0;
    indentPositionCount = 1;
    for (int& position : indentPositions) {
        position = -1;
    }
    indentPositions[0] = 0;
}

// Unlike the indent list this one has no built-in entry: the count is 0 and all six places hold
// -1.
void FC::ResetHangingPositions() {
    hangingPositionCount = 0;
    for (int& position : hangingPositions) {
        position = -1;
    }
}

// Both characters start out accepted as the end of a term, and neither counts as a strong sign of
// a definition.
void FC::ResetDefinitionChars() {
    hyphenIsDefinitionChar = 1;
    hyphenDefinitionIsStrong = 0;
    colonIsDefinitionChar = 1;
    colonDefinitionIsStrong = 0;
}

// A count of -1 says that no bullet characters are known, which is different from a count of 0.
// Bullets are still expected at this point.
void FC::ResetBulletValues() {
    bulletsExpected = 1;
    bulletCharCount = -1;
    for (char& ch : bulletChars) {
        // 0xFF does not fit a signed char, hence the cast. Where char is signed the slot reads as
        // -1, so a test must compare with the cast value and not with plain 0xFF.
        ch = static_cast<char>(0xFF);
    }
}

// Headings and contents entries have separate styles for the same levels, so both arrays are
// cleared together with the count of known levels.
void FC::ResetHeadingStyles() {
    recognisedHeadingLevels = 0;
    for (int level = 0; level < kHeadingLevels; ++level) {
        headingStyles[level].Clear();
        contentsStyles[level].Clear();
    }
}

// Wraps three tag names in the delimiters the set has at the time of the call and does not expand
// them. With the delimiters [[ and ]] the result is: Converted from "[[FILENAME]]" on
// [[TIMESTAMP]] by [[VERSION]]. Both delimiter policies must have been declared first.
void FC::BuildDocumentTitle(String& title) const {
    const String& start = startTagDelimiter.GetText();
    const String& end = endTagDelimiter.GetText();
    title.Assign("Converted from \"");
    title += start;
    title.Append("FILENAME");
    title += end;
    title.Append("\" on ");
    title += start;
    title.Append("TIMESTAMP");
    title += end;
    title.Append(" by ");
    title += start;
    title.Append("VERSION");
    title += end;
}

// Uses the full version, not the short one: the name Abc with the full version 1.2.3 gives "Abc
// 1.2.3".
void FC::BuildVersionText() {
    String name;
    String shortVersion;
    String fullVersion;
    GetProductDetails(name, shortVersion, fullVersion);
    // Assigning the name replaces the old text, so repeated resets do not make it grow.
    versionText = name;
    versionText.AppendChar(' ');
    versionText += fullVersion;
}

} // namespace vpg
