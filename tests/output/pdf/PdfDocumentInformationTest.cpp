/*
 * Checks that ReadDocumentInformationSettings fills the PDF settings from two sources: the policy
 * texts, and the texts collected in a context attached to the policies.
 */
#include "output/pdf/PdfDocumentInformation.h"

#include "engine/context/Context.h"
#include "output/pdf/PdfSettings.h"
#include "policies/FC.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

TEST(PdfDocumentInformationTest, PoliciesAndCollectedTexts) {
    FC policies;
    policies.documentTitle.SetText("Policy title");
    policies.documentKeywords.SetText("policy");
    policies.documentAuthor.SetText("Author");
    policies.documentSubject.SetText("Subject");
    PdfSettings settings;
    ReadDocumentInformationSettings(policies, settings);
    EXPECT_STREQ(settings.documentTitle.GetText(), "Policy title");
    EXPECT_STREQ(settings.documentKeywords.GetText(), "policy");
    EXPECT_STREQ(settings.documentAuthor.GetText(), "Author");
    EXPECT_STREQ(settings.documentSubject.GetText(), "Subject");
    // No context is attached yet, so the read has to manage without one and leave the collected
    // title empty.
    EXPECT_EQ(settings.collectedTitle.GetLength(), 0);

    Context context(3, 3);
    policies.AttachContext(&context);
    // Filled after AttachContext has taken the address, and still seen by the second read.
    context.fileState.collectedTitle = "From the text";
    context.fileState.collectedKeywords = "a,b";
    ReadDocumentInformationSettings(policies, settings);
    EXPECT_STREQ(settings.collectedTitle.GetText(), "From the text");
    EXPECT_STREQ(settings.collectedKeywords.GetText(), "a,b");
}

} // namespace
} // namespace vpg
