#pragma once

namespace vpg {

class FC;
struct PdfSettings;

// The texts of the document information into the settings: the policies
// "Document Title", "Document Keywords", "Document Author" and "Document
// Subject", and the title and keywords that the policy set's context
// collected from the TITLE and KEYWORDS directives of the input.
void ReadDocumentInformationSettings(FC& fc, PdfSettings& settings);

} // namespace vpg
