/*
 * Checks how ReadPdfSettings turns policies into the plain values of a PdfSettings. Policies are
 * set directly on an FC or loaded as text lines through Load, then read into the settings and
 * compared. Texts gathered during a conversion come from the file state of a Context, which has to
 * be attached to the policies before the read. The last test also shows that this file state, when
 * attached, decides whether texts count as UTF-8.
 */
#include "output/pdf/PdfPolicySettings.h"

#include "engine/context/Context.h"
#include "output/pdf/PdfSettings.h"
#include "policies/FC.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

// Takes a line as "name : value". The category starts at 0 on each call, so it carries nothing
// over from one line to the next.
void Load(FC& policies, const char* line) {
    String text(line);
    int category = 0;
    policies.LoadPolicyLine(text, category, 0, nullptr);
}

TEST(PdfPolicySettingsTest, DocumentInformationFromPoliciesAndCollectedTexts) {
    FC policies;
    policies.documentTitle.SetText("Policy title");
    policies.documentKeywords.SetText("policy");
    policies.documentAuthor.SetText("Author");
    policies.documentSubject.SetText("Subject");
    PdfSettings settings;
    ReadPdfSettings(policies, settings);
    EXPECT_STREQ(settings.documentTitle.GetText(), "Policy title");
    EXPECT_STREQ(settings.documentKeywords.GetText(), "policy");
    EXPECT_STREQ(settings.documentAuthor.GetText(), "Author");
    EXPECT_STREQ(settings.documentSubject.GetText(), "Subject");
    // No context is attached yet, so there is nothing to collect from and the title stays empty.
    EXPECT_EQ(settings.collectedTitle.GetLength(), 0);

    Context context(3, 3);
    policies.AttachContext(&context);
    context.fileState.collectedTitle = "From the text";
    context.fileState.collectedKeywords = "a,b";
    ReadPdfSettings(policies, settings);
    EXPECT_STREQ(settings.collectedTitle.GetText(), "From the text");
    EXPECT_STREQ(settings.collectedKeywords.GetText(), "a,b");
}

TEST(PdfPolicySettingsTest, GeometryFontsAndTypesetting) {
    FC policies;
    for (const char* line :
         {"Paper size : Legal", "Use Landscape mode : Yes", "Top margin (in cm) : 2",
          "Bottom margin (in cm) : wide", "Default font : Times New Roman, Regular, 11",
          "Fixed font : Courier New, Regular", "Minimum font size : 6", "Additional leading : 2",
          "Right justify the output text : No", "PDF page header : [[source_file]]",
          "Input file contains Japanese characters : Yes"}) {
        Load(policies, line);
    }
    PdfSettings settings;
    ReadPdfSettings(policies, settings);
    EXPECT_EQ(settings.paperSize, 5);
    EXPECT_EQ(settings.landscape, 1);
    // Centimetres become twips, 1440 to the inch: 2 / 2.54 * 1440 = 1133.86, rounded to 1134.
    EXPECT_EQ(settings.topMarginTwips, 1134);
    // Not a number of centimetres, and not set at all: the default margin.
    EXPECT_EQ(settings.bottomMarginTwips, -1);
    EXPECT_EQ(settings.leftMarginTwips, -1);
    EXPECT_EQ(settings.bodyFontSize, 11);
    // The policy names a fixed font without a size, which gives 12. With no fixed font policy at
    // all the size would be 10, as the next test shows.
    EXPECT_EQ(settings.fixedFontSize, 12);
    EXPECT_EQ(settings.minimumFontSize, 6);
    EXPECT_EQ(settings.additionalLeading, 2);
    EXPECT_EQ(settings.justify, 0);
    EXPECT_STREQ(settings.headerText.GetText(), "[[source_file]]");
    // None of the loaded lines sets a footer, so this is the default text.
    EXPECT_STREQ(settings.footerText.GetText(), "- [[page]] -");
    EXPECT_EQ(settings.doubleByteText, 1);
    EXPECT_EQ(settings.utf8Text, 0);
}

// Sizes 0 and -5 give 12 for whichever font the line names, while 1 is the smallest size kept. The
// font not named keeps its own default: 12 for the body, 10 for fixed pitch.
TEST(PdfPolicySettingsTest, AFontSizeBelowOnePointCountsAsNoSize) {
    const struct {
        const char* line;
        int bodySize;
        int fixedSize;
    } cases[] = {
        {"Default font : Times New Roman, Regular, 0", 12, 10},
        {"Default font : Times New Roman, Regular, -5", 12, 10},
        {"Fixed font : Courier New, Regular, 0", 12, 12},
        {"Default font : Times New Roman, Regular, 1", 1, 10},
    };
    for (const auto& c : cases) {
        FC policies;
        Load(policies, c.line);
        PdfSettings settings;
        ReadPdfSettings(policies, settings);
        EXPECT_EQ(settings.bodyFontSize, c.bodySize) << c.line;
        EXPECT_EQ(settings.fixedFontSize, c.fixedSize) << c.line;
    }
}

TEST(PdfPolicySettingsTest, Utf8TextsOfTheSettingsAreTranscoded) {
    FC policies;
    Context context(3, 3);
    policies.AttachContext(&context);
    Load(policies, "PDF page footer : Seite [[page]] \xE2\x80\x93 \xC3\xBC");
    context.fileState.inputNamePart = "r\xC3\xA9sum\xC3\xA9";
    PdfSettings settings;
    ReadPdfSettings(policies, settings);
    // The file state has not declared UTF-8 input, so the bytes of the name pass through
    // unchanged.
    EXPECT_EQ(settings.utf8Text, 0);
    EXPECT_STREQ(settings.sourceFileName.GetText(), "r\xC3\xA9sum\xC3\xA9");
    // In a conversion the decision taken for the file counts.
    context.fileState.utf8Input = 1;
    ReadPdfSettings(policies, settings);
    EXPECT_EQ(settings.utf8Text, 1);
    // Each multi-byte sequence becomes one Windows-1252 byte: E2 80 93, an en dash, gives 96, and
    // C3 BC gives FC. The placeholder is plain ASCII and survives.
    EXPECT_STREQ(settings.footerText.GetText(), "Seite [[page]] \x96 \xFC");
    EXPECT_STREQ(settings.sourceFileName.GetText(), "r\xE9sum\xE9");

    // Outside one, the policy.
    FC alone;
    // With no context attached, the encoding named in the policy decides.
    Load(alone, "Character encoding : UTF-8");
    ReadPdfSettings(alone, settings);
    EXPECT_EQ(settings.utf8Text, 1);
}

} // namespace
} // namespace vpg
