/*
 * Renders a font as a PDF dictionary, filled in once both its names are set.
 */
#include "output/pdf/PdfFont.h"

namespace vpg {

PdfFont::PdfFont(PdfDocument* document) : PdfObject(document) {}

void PdfFont::SetName(const char* name) {
    name_.Assign(name);
    UpdateDefined();
}

void PdfFont::SetBaseFont(const char* baseFont) {
    baseFont_.Assign(baseFont);
    UpdateDefined();
}

// Runs after each setter, so the two names may come in either order and an empty one makes the
// font undefined again.
void PdfFont::UpdateDefined() {
    defined_ = name_.GetLength() > 0 && baseFont_.GetLength() > 0 ? 1 : 0;
}

const CountedText& PdfFont::BuildText() {
    BeginBody();
    if (defined_) {
        AddEntry("/Type /Font");
        AddEntry("/Subtype /Type1");
        String line("/Name ");
        line.Append(name_.GetText());
        AddEntry(line.GetText());
        line.Assign("/BaseFont ");
        line.Append(baseFont_.GetText());
        AddEntry(line.GetText());
        AddEntry("/Encoding /WinAnsiEncoding");
    }
    EndBody();
    return body_;
}

} // namespace vpg
