#include "output/pdf/PdfPolicySettings.h"

#include "engine/context/Context.h"
#include "foundation/FormatHelpers.h"
#include "output/pdf/PdfSettings.h"
#include "output/pdf/Windows1252.h"
#include "policies/FC.h"
#include "policies/FontSpecification.h"

namespace vpg {
namespace {

constexpr int kJustifyPolicy = 107;      // [Text formatting] "Right justify the output text"
constexpr int kPageHeaderPolicy = 230;   // [PDF headers and footers] "PDF page header"
constexpr int kPageFooterPolicy = 231;   // [PDF headers and footers] "PDF page footer"
constexpr int kMinimumFontPolicy = 240;  // [PDF typesetting] "Minimum font size"
constexpr int kExtraLeadingPolicy = 241; // [PDF typesetting] "Additional leading"

// A margin policy in twips; -1 when it is not set or its text is no number
// of centimetres.
int MarginTwips(const TextPolicy& policy) {
    int twips = -1;
    if (!policy.IsSet() || !CentimetresToTwips(policy.GetText(), &twips)) {
        return -1;
    }
    return twips;
}

constexpr int kFontSizeWhenNoneGiven = 12;

// The point size in a font policy's text; 12 when it gives none. A size
// below one point counts as none: at 0 the page would show no text at all,
// and below it the text upside down.
int FontSize(const TextPolicy& policy) {
    String face;
    int bold = 0;
    int italic = 0;
    int size = kFontSizeWhenNoneGiven;
    ParseFontSpecification(face, bold, italic, size, policy.GetText().GetText());
    return size >= 1 ? size : kFontSizeWhenNoneGiven;
}

void ReadGeometry(FC& fc, PdfSettings& settings) {
    settings.paperSize = fc.paperSize.GetValue();
    settings.landscape = fc.useLandscapeMode.GetValue();
    settings.topMarginTwips = MarginTwips(fc.topMarginInCm);
    settings.bottomMarginTwips = MarginTwips(fc.bottomMarginInCm);
    settings.leftMarginTwips = MarginTwips(fc.leftMarginInCm);
    settings.rightMarginTwips = MarginTwips(fc.rightMarginInCm);
    settings.bodyFontSize = FontSize(fc.defaultFont);
    settings.fixedFontSize = FontSize(fc.fixedFont);
}

void ReadTypesetting(FC& fc, PdfSettings& settings) {
    const PolicySection& typesetting = fc.familyPolicies.Section(kPdfTypesettingSection);
    settings.minimumFontSize = typesetting.GetInt(kMinimumFontPolicy);
    settings.additionalLeading = typesetting.GetInt(kExtraLeadingPolicy);
    settings.justify = fc.familyPolicies.Section(kTextFormattingSection).GetBool(kJustifyPolicy);
    const PolicySection& headers = fc.familyPolicies.Section(kPdfHeadersFootersSection);
    settings.headerText = headers.GetText(kPageHeaderPolicy);
    settings.footerText = headers.GetText(kPageFooterPolicy);
    settings.doubleByteText = fc.inputFileContainsJapaneseCharacters.GetValue();
}

void ReadDocumentTexts(FC& fc, PdfSettings& settings) {
    settings.fileName = fc.inputName;
    settings.versionText = fc.versionText;
    TodayString(settings.timestamp);
    settings.startTagDelimiter = fc.startTagDelimiter.GetText();
    settings.endTagDelimiter = fc.endTagDelimiter.GetText();
    settings.documentTitle = fc.documentTitle.GetText();
    settings.documentKeywords = fc.documentKeywords.GetText();
    settings.documentAuthor = fc.documentAuthor.GetText();
    settings.documentSubject = fc.documentSubject.GetText();
}

void ReadContextValues(const Context* context, PdfSettings& settings) {
    if (context == nullptr) {
        return;
    }
    const FileState& state = context->fileState;
    settings.longestLine = state.longestLine;
    settings.sourceFileName = state.inputNamePart;
    settings.collectedTitle = state.collectedTitle;
    settings.collectedKeywords = state.collectedKeywords;
}

// The decision taken for the file before its analysis; without a conversion
// the policy alone.
int ReadsAsUtf8(FC& fc) {
    const Context* context = fc.pGetContext();
    if (context != nullptr) {
        return context->fileState.utf8Input;
    }
    return fc.characterEncoding.GetText().Equals("UTF-8", 0, 0);
}

void TranscodeTexts(PdfSettings& settings) {
    String* texts[] = {&settings.headerText,     &settings.footerText,
                       &settings.sourceFileName, &settings.fileName,
                       &settings.documentTitle,  &settings.documentKeywords,
                       &settings.documentAuthor, &settings.documentSubject,
                       &settings.collectedTitle, &settings.collectedKeywords};
    for (String* text : texts) {
        Utf8ToWindows1252(*text);
    }
}

} // namespace

int ReadPdfSettings(FC& fc, PdfSettings& settings) {
    ReadGeometry(fc, settings);
    ReadTypesetting(fc, settings);
    ReadDocumentTexts(fc, settings);
    ReadContextValues(fc.pGetContext(), settings);
    settings.utf8Text = ReadsAsUtf8(fc);
    if (settings.utf8Text) {
        TranscodeTexts(settings);
    }
    return 1;
}

} // namespace vpg
