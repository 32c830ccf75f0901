/*
 * Copies the document information texts from a policy set, and from its context if it has one,
 * into the PDF settings.
 */
#include "output/pdf/PdfDocumentInformation.h"

#include "engine/context/Context.h"
#include "output/pdf/PdfSettings.h"
#include "policies/FC.h"

namespace vpg {

void ReadDocumentInformationSettings(FC& fc, PdfSettings& settings) {
    settings.documentTitle = fc.documentTitle.GetText();
    settings.documentKeywords = fc.documentKeywords.GetText();
    settings.documentAuthor = fc.documentAuthor.GetText();
    settings.documentSubject = fc.documentSubject.GetText();
    const Context* context = fc.pGetContext();
    // Without a context the collected texts keep whatever the settings held before.
    if (context != nullptr) {
        settings.collectedTitle = context->fileState.collectedTitle;
        settings.collectedKeywords = context->fileState.collectedKeywords;
    }
}

} // namespace vpg
