/*
 * Derives the policies that depend on others: the rule set, output type, character encoding, HTML
 * version and keepItSimple decide on fonts, markup strings, contents list and searches.
 * ApplyRuleSetDefaults runs the steps in a fixed order, because later steps read values that
 * earlier ones settle. Defaults come in two strengths: Put overrides even a policy that was set,
 * PutIfNotSet respects it, and neither marks the policy as set. Thus a later step can still
 * replace an earlier default, and the run can be repeated after the policies change.
 */
#include "engine/tables/TabPolicy.h"
#include "foundation/HtmlColours.h"
#include "foundation/MessageSink.h"
#include "foundation/OutputType.h"
#include "policies/CharacterSets.h"
#include "policies/FC.h"
#include "policies/MemberPolicyData.h"
#include "policies/PolicyDeclaration.h"
#include "policies/RuleSetData.h"

namespace vpg {
namespace {

constexpr int kFolioProductCode = 10;
constexpr int kJustified = 4;
// "HTML version to be targeted": 1 HTML 3.2, 2 HTML 4.0 Transitional.
constexpr int kHtml32 = 1;
constexpr int kHtml40 = 2;
// "Highlight bold and italic text" and "Highlight *bold* and _italic_ text".
constexpr int kHighlightId = 126;
constexpr int kHighlightMarkersId = 130;
// "Language (for proofing)" choices.
constexpr int kJapanese = 40;
constexpr int kKorean = 41;
constexpr int kTurkish = 77;
constexpr int kRussian = 52;
constexpr int kGreek = 34;

constexpr const char* kDivStyleStart = "DIV STYLE=\"margin-left:24pt; margin-right:0pt;\"";

// Regardless of the set flag, and without marking it.
void Put(IntPolicy& policy, int value) {
    policy.SetValue(value);
}

void PutIfNotSet(IntPolicy& policy, int value) {
    if (!policy.IsSet()) {
        policy.SetValue(value);
    }
}

void PutAndMark(IntPolicy& policy, int value) {
    policy.SetValue(value);
    policy.SetSetFlag(1);
}

// The language that a character set suggests; 0 for none.
int LanguageOfEncoding(const String& encoding) {
    if (IsNameAmong(encoding,
                    {"shift_jis", "csShiftJIS", "ms_Kanji", "x-euc-jp", "x-sjis", "iso-2022-jp"})) {
        return kJapanese;
    }
    if (IsNameAmong(encoding, {"euc-kr", "iso-2022-kr", "ks-c-5601-1987"})) {
        return kKorean;
    }
    if (IsNameAmong(encoding, {"iso-8859-3", "windows-1254", "iso-8859-9"})) {
        return kTurkish;
    }
    if (IsNameAmong(encoding, {"iso-8859-5", "koi8-r"})) {
        return kRussian;
    }
    if (IsNameAmong(encoding, {"windows-1253"})) {
        return kGreek;
    }
    return 0;
}

} // namespace

// The first argument is ignored; mode is handed on to ApplyRuleSetValue for the forced values of a
// rule set.
void FC::ApplyRuleSetDefaults(int, int mode) {
    ApplyHighlightingDefault();
    ApplyRuleSetValues(mode);
    ApplyOutputTypeFonts();
    ApplyLimitsAndDerivedSwitches();
    if (!documentTitle.IsSet()) {
        String title;
        BuildDocumentTitle(title);
        documentTitle.SetText(title);
    }
    ApplyKeepItSimpleHeadings();
    ApplyCharacterEncoding();
    UpdateSingleByteCharsetFlag();
    UpdateLatin1CharsetFlag();
    ChooseOutputExtension();
    ApplyContentsListDefaults();
    // Comes before ApplyFontMarkup, which asks for a style sheet when the indentation code settled
    // here is above 1.
    ApplyHeadingTagsAndIndentation();
    ApplyFontMarkup();
    if (useEmAndStrongMarkup.GetValue()) {
        strongStart.Assign("<STRONG>");
        strongEnd.Assign("</STRONG>");
        emphasisStart.Assign("<EM>");
        emphasisEnd.Assign("</EM>");
    } else {
        strongStart.Assign("<B>");
        strongEnd.Assign("</B>");
        emphasisStart.Assign("<I>");
        emphasisEnd.Assign("</I>");
    }
    // Runs only now because the rule set and keepItSimple steps may have changed the bullet
    // expectations it is built from.
    RecomputeBulletsExpected();
    if (makeWindowsHelpSourceFile.GetValue()) {
        PutIfNotSet(preserveUnderliningOfHeadings, 0);
    }
    ApplyListMarkup();
    if (inputFileContainsPclCodes.GetValue()) {
        SetFileStatePclFlag(0);
    }
    if (htmlVersionToBeTargeted.GetValue() == kHtml32) {
        Put(useIncrementalIndentationMarkup, 0);
        Put(useOfHtml40EntitiesCode, 0);
    }
    if (GetOutputType() == kRtfLikeOutput) {
        PutIfNotSet(baseFontSizeInPts, 10);
    }
    for (IntPolicy* policy : {static_cast<IntPolicy*>(&lookForHorizontalRulers),
                              static_cast<IntPolicy*>(&lookForMailAndUsenetHeaders),
                              static_cast<IntPolicy*>(&lookForUnderlinedText),
                              static_cast<IntPolicy*>(&lookForQuotedText)}) {
        PutIfNotSet(*policy, 0);
    }
    // Comes last, so that no default above turns a search on again.
    ApplyKeepItSimpleSearches();
}

void FC::ApplyHighlightingDefault() {
    PolicySection& formatting = familyPolicies.Section(kTextFormattingSection);
    if (!formatting.IsSet(kHighlightMarkersId)) {
        return;
    }
    const int highlight = formatting.GetBool(kHighlightMarkersId);
    // The marker policy stays set only if it is on. When it is off its flag is cleared, so the
    // next run returns above and leaves the other highlight policy alone.
    formatting.SetSetFlag(kHighlightMarkersId, highlight);
    formatting.SetBool(kHighlightId, highlight, 1);
}

void FC::ApplyRuleSetValues(int mode) {
    if (ruleSet == kNoRuleSet && pGetContext() != nullptr) {
        ruleSet = GetContextRuleSet();
    }
    if (ruleSet < kNoRuleSet || ruleSet > kZuzRuleSet) {
        messageBuffer.Assign("UNSUPPORTED CASE: Unexpected Rule Set");
        Message(messageBuffer.GetText(), kErrorLevel);
        return;
    }
    if (ruleSet == kNoRuleSet) {
        return;
    }
    // A rule set allows just one indent position, at column 0, and replaces positions set before.
    // The -1 entries end the list for GetIndentLevel: column 12 passes position 0, stops at -1 and
    // gives level 0.
    indentPositionsValid = 1;
    indentPositionCount = 1;
    for (int& position : indentPositions) {
        position = -1;
    }
    indentPositions[0] = 0;
    indentPositionsSet = 1;
    // The common values go first, so a policy named in both tables meets the specific value last.
    ApplyForcedValues(kCommonRuleSetValues, kCommonRuleSetValueCount, mode);
    if (ruleSet == kQuistelRuleSet) {
        ApplyForcedValues(kQuistelRuleSetValues, kQuistelRuleSetValueCount, mode);
    } else {
        ApplyForcedValues(kZuzRuleSetValues, kZuzRuleSetValueCount, mode);
    }
}

void FC::ApplyForcedValues(const ForcedPolicyValue* values, int count, int mode) {
    const RuleSetReporter reporter = GetRuleSetReporter();
    for (int i = 0; i < count; ++i) {
        const ForcedPolicyValue& forced = values[i];
        PolicyValue* policy = nullptr;
        // There are three cases: a member policy, a table policy, or any other target, which
        // counts only for product code 10 and is also looked up in the tab policy. A name that is
        // not found is passed over.
        if (forced.target == kMemberPolicyTarget) {
            policy = pFindMemberPolicy(forced.name);
        } else if (forced.target == kTablePolicyTarget || GetProductCode() == kFolioProductCode) {
            policy = defaultTabPolicy_->pFindPolicy(forced.name);
        }
        if (policy != nullptr) {
            policy->ApplyRuleSetValue(reporter, forced.value, mode);
        }
    }
}

void FC::ApplyOutputTypeFonts() {
    switch (GetOutputType()) {
    case kHtmlLikeOutput:
        RedeclareFonts(kOtherFontDefaults, 12);
        break;
    case kRtfLikeOutput:
        // Put switches definitions and the contents list off even when they were set.
        // ApplyContentsListDefaults runs later and can turn the list on again, as it does for a
        // composition unit.
        Put(searchForDefinitions, 0);
        hyphenIsDefinitionChar = 0;
        colonIsDefinitionChar = 0;
        Put(addContentsList, 0);
        PutIfNotSet(textJustification, kJustified);
        RedeclareFonts(kRtfFontDefaults, 10);
        break;
    case kPdfOutput:
        Put(searchForDefinitions, 0);
        hyphenIsDefinitionChar = 0;
        colonIsDefinitionChar = 0;
        Put(addContentsList, 0);
        break;
    default:
        break;
    }
}

void FC::RedeclareFonts(const FontPolicyDefaults& defaults, int baseSize) {
    // This order has to match defaults.fonts, since the two are paired by index.
    FontPolicy* fonts[] = {&defaultFont, &headingFont, &tableOfContentsFont, &tableFont,
                           &fixedFont};
    for (int i = 0; i < 5; ++i) {
        if (!fonts[i]->IsSet()) {
            DefineFontPolicy(*fonts[i], 3, defaults.fonts[i], fonts[i]->GetName());
        }
    }
    if (!baseFontSizeInPts.IsSet()) {
        DefineIntPolicy(baseFontSizeInPts, 3, baseSize, baseFontSizeInPts.GetName());
    }
}

void FC::ApplyLimitsAndDerivedSwitches() {
    if (automaticCentringTolerance.GetValue() < 2) {
        Put(automaticCentringTolerance, 2);
    }
    // A tab size of 0 or 1 becomes 4, not the limit 2; 2 and 3 stay.
    if (tabSize.GetValue() < 2) {
        Put(tabSize, 4);
    }
    if (!addNavigationBar.IsSet()) {
        Put(addNavigationBar, splitLevel.GetValue() > 0 || splitAtPageMarkers.GetValue() ? 1 : 0);
    }
    // Raises an unset anchors level to the split level: with split level 2 and anchors level 1,
    // the anchors level becomes 2.
    if (!contentsAnchorsLevel.IsSet() && contentsAnchorsLevel.GetValue() < splitLevel.GetValue()) {
        Put(contentsAnchorsLevel, splitLevel.GetValue());
    }
}

void FC::ApplyKeepItSimpleHeadings() {
    if (!keepItSimple.GetValue()) {
        return;
    }
    PutIfNotSet(expectUnderlinedHeadings, 1);
    PutIfNotSet(expectNumberedBullets, 0);
    PutIfNotSet(expectAlphabeticBullets, 0);
    PutIfNotSet(expectRomanNumeralBullets, 0);
    Put(expectNumberedHeadings, 0);
    Put(useDlMarkupForDefnParas, 0);
    Put(expectContentsList, 0);
    PutIfNotSet(expectCapitalisedHeadings, 0);
    PutIfNotSet(expectEmbeddedHeadings, 0);
    // Tables are given up only when keepItSimple was itself set, not when it is on by default.
    // With the flag cleared, CopyPolicies does not hand the policy on as a set one.
    if (keepItSimple.IsSet()) {
        Put(attemptTableGeneration, 0);
        attemptTableGeneration.SetSetFlag(0);
    }
}

void FC::ApplyCharacterEncoding() {
    const String& encoding = characterEncoding.GetText();
    if (encoding.GetLength() == 0 || IsNameAmong(encoding, {"ascii", "iso-8859-1"})) {
        return;
    }
    Put(inputFileContainsDosCharacters, 0);
    PutIfNotSet(inputFileContainsPclCodes, 0);
    SetFileStatePclFlag(0);
    // A language already set wins; otherwise "koi8-r" gives 52, and an encoding that suggests none
    // leaves the policy alone.
    if (!languageForProofing.IsSet() &&
        !IsNameAmong(encoding, {"big5", "csbig5", "gb2312", "csgb2312", "x-euc-tw"})) {
        if (const int language = LanguageOfEncoding(encoding)) {
            Put(languageForProofing, language);
        }
    }
    if (IsNonLatin1Charset(encoding)) {
        Put(lookForDiagrams, 0);
    }
    if (IsRightToLeftCharset(encoding)) {
        PutIfNotSet(preserveLineStructure, 1);
        PutIfNotSet(lookForIndentation, 0);
    }
}

void FC::ApplyContentsListDefaults() {
    if (inputFileIsACompositionUnit.GetValue()) {
        Put(addContentsList, 1);
        Put(generateExternalContentsFile, 1);
        return;
    }
    const int splitAsked = splitAtPageMarkers.GetValue() || splitLevel.GetValue() > 0;
    if (splitAsked) {
        PutIfNotSet(addContentsList, 1);
    }
    if (!expectContentsList.GetValue()) {
        Put(useAnyExistingContentsList, 0);
    } else if (useAnyExistingContentsList.GetValue()) {
        // Replaces the 1 put above for a split, which left the policy unmarked: with split level
        // 1, an existing list expected and used, and addContentsList not set, its value goes from
        // 1 to 0.
        PutIfNotSet(addContentsList, 0);
    }
    if (!addContentsList.GetValue()) {
        // An external contents file that was set on turns the list back on; otherwise the external
        // file is switched off along with the list.
        if (generateExternalContentsFile.IsSet() && generateExternalContentsFile.GetValue()) {
            Put(addContentsList, 1);
        } else {
            Put(generateExternalContentsFile, 0);
        }
    } else if (splitAsked) {
        PutIfNotSet(generateExternalContentsFile, 0);
    }
}

void FC::ApplyHeadingTagsAndIndentation() {
    for (IntPolicy* policy : {&smallestAllowedHnTag, &largestAllowedHnTag}) {
        if (policy->GetValue() < 1) {
            Put(*policy, 1);
        } else if (policy->GetValue() > 6) {
            Put(*policy, 6);
        }
    }
    // The smallest heading has the highest tag number, so the smallest tag must not be below the
    // largest. A reversed pair, such as smallest 2 and largest 4, becomes 3 and 3.
    if (smallestAllowedHnTag.GetValue() < largestAllowedHnTag.GetValue()) {
        Put(smallestAllowedHnTag, 3);
        Put(largestAllowedHnTag, 3);
    }
    ApplyIndentationMarkup();
}

void FC::ApplyIndentationMarkup() {
    const int code = indentationMarkupCode.GetValue();
    if (htmlVersionToBeTargeted.GetValue() < kHtml40) {
        if (code == -1) {
            indentBlockStart.Assign("UL DUMMY");
            indentBlockEnd.Assign("UL DUMMY");
            return;
        }
        indentBlockStart.Assign("BLOCKQUOTE");
        indentBlockEnd.Assign("BLOCKQUOTE");
        if (code > 1) {
            messageBuffer.Assign("WARNING: Indentation pattern ");
            messageBuffer += code;
            messageBuffer.Append(" not supported in HTML 3.2.  Switching to BLOCKQUOTEs");
            Message(messageBuffer.GetText(), kErrorLevel);
            Put(indentationMarkupCode, 1);
        }
        return;
    }
    // Only a code that was set and is not 0 counts: -1, 1 and 3 have their own markup and any
    // other, such as 4, becomes 2. Otherwise the rule set decides, and as Put does not mark the
    // code, the next run decides afresh.
    if (code != 0 && indentationMarkupCode.IsSet()) {
        if (code == -1) {
            indentBlockStart.Assign("UL DUMMY");
            indentBlockEnd.Assign("UL DUMMY");
        } else if (code == 1) {
            indentBlockStart.Assign("BLOCKQUOTE");
            indentBlockEnd.Assign("BLOCKQUOTE");
        } else if (code == 3) {
            indentBlockStart.Assign("DIV CLASS=\"indent\"");
            indentBlockEnd.Assign("DIV");
        } else {
            indentBlockStart.Assign(kDivStyleStart);
            indentBlockEnd.Assign("DIV");
            Put(indentationMarkupCode, 2);
        }
    } else if (ruleSet == kQuistelRuleSet) {
        indentBlockStart.Assign(kDivStyleStart);
        indentBlockEnd.Assign("DIV");
        Put(indentationMarkupCode, 2);
    } else {
        indentBlockStart.Assign("BLOCKQUOTE");
        indentBlockEnd.Assign("BLOCKQUOTE");
        Put(indentationMarkupCode, 1);
    }
}

int FC::IsAnyFontPolicySet() const {
    return defaultFont.IsSet() || headingFont.IsSet() || tableOfContentsFont.IsSet() ||
           tableFont.IsSet() || fixedFont.IsSet();
}

// The markup switches follow the fonts and colours, except where a policy
// file, a directive or the user set them.
void FC::ApplyFontMarkup() {
    const int htmlVersion = htmlVersionToBeTargeted.GetValue();
    const int css = useCssToImplementFonts.GetValue();
    // The switch is 0 when font markup is suppressed or CSS takes over: with CSS, version 2 gives
    // 0 and version 1 gives 1.
    SetFileStateFontTagSwitch(
        suppressAllFontMarkup.GetValue() ? 0 : (css && htmlVersion > kHtml32 ? 0 : 1));
    // Codes above 1 are the DIV forms with a style or class attribute.
    if (ruleSet != kZuzRuleSet && indentationMarkupCode.GetValue() > 1) {
        PutIfNotSet(createEmbeddedStyleSheet, 1);
    }
    if (headingsColour.IsSet() || (css && IsAnyFontPolicySet())) {
        PutIfNotSet(createEmbeddedStyleSheet, 1);
    }
    const int htmlSize =
        PointsToHtmlFontSize(baseFontSizeInPts.GetValue() + deltaFontSizeInPts.GetValue());
    // Size 3 is the default size of HTML text, so any other size needs markup.
    if (htmlSize != 3 && (IsHtmlLikeFile() || GetOutputType() == kHtmlLikeOutput)) {
        PutIfNotSet(addFontMarkup, 1);
        PutIfNotSet(addFontSizeMarkup, 1);
    }
    if (!IsAnyFontPolicySet()) {
        return;
    }
    if (htmlVersion >= kHtml40 && css) {
        // Replaces the 1 that the size test above may have put, since that left both policies
        // unmarked; the style sheet carries the fonts instead.
        PutIfNotSet(addFontMarkup, 0);
        PutIfNotSet(addFontSizeMarkup, 0);
        PutIfNotSet(createEmbeddedStyleSheet, 1);
    } else {
        if (htmlVersion >= kHtml40) {
            PutIfNotSet(createEmbeddedStyleSheet, 0);
        }
        PutIfNotSet(addFontMarkup, 1);
        PutIfNotSet(addFontSizeMarkup, 1);
    }
}

void FC::ApplyListMarkup() {
    const int code = listMarkupCode.GetValue();
    // Code 1 turns 0 into 1 and 2 into 3 and marks the result; 1 and 3 stay, so repeated runs
    // change nothing more. The other codes force 0 or 1 even over a set policy.
    if (code == 1) {
        if (pInsideListUsageCode.GetValue() == 0) {
            PutAndMark(pInsideListUsageCode, 1);
        } else if (pInsideListUsageCode.GetValue() == 2) {
            PutAndMark(pInsideListUsageCode, 3);
        }
    } else if (code == 2) {
        Put(pInsideListUsageCode, 0);
    } else {
        Put(pInsideListUsageCode, 1);
    }
}

void FC::ApplyKeepItSimpleSearches() {
    if (!keepItSimple.GetValue()) {
        return;
    }
    // These are written with Put, so a search that was set explicitly goes off too.
    BoolPolicy* searches[] = {
        &lookForHangingParagraphs,    &lookForHorizontalRulers, &lookForWhiteSpace,
        &lookForMailAndUsenetHeaders, &lookForPreformattedText, &lookForDiagrams,
        &lookForCharacterEncodings,   &lookForShortLines,       &lookForBullets,
        &lookForQuotedText,           &lookForUnderlinedText,   &lookForIndentation,
        &lookForThisAndThatEmphasis,  &expectNumberedHeadings,  &expectUnderlinedHeadings,
        &expectCapitalisedHeadings,   &expectEmbeddedHeadings,  &expectSecondWordHeadings};
    for (BoolPolicy* policy : searches) {
        Put(*policy, 0);
    }
}

} // namespace vpg
