/*
 * Ties the font names used in page content to three font objects, which are created with the
 * resources and owned by them. Write puts out the dictionary first and the fonts after it.
 */
#include "output/pdf/PdfResources.h"

#include <initializer_list>

namespace vpg {

namespace {

// The name keeps its leading slash, because BuildText copies it unchanged into the dictionary.
std::unique_ptr<PdfFont> MakeFont(PdfDocument* document, const char* name, const char* baseFont) {
    auto font = std::make_unique<PdfFont>(document);
    font->SetName(name);
    font->SetBaseFont(baseFont);
    return font;
}

} // namespace

PdfResources::PdfResources(PdfDocument* document)
    : PdfObject(document), bodyFont_(MakeFont(document, "/F1", "/Times-Roman")),
      headingFont_(MakeFont(document, "/F2", "/Helvetica-Bold")),
      fixedFont_(MakeFont(document, "/F3", "/Courier")) {}

PdfResources::~PdfResources() = default;

const CountedText& PdfResources::BuildText() {
    BeginBody();
    String line("/Font <<");
    // Each name and reference brings its own leading blank, which keeps neighbouring entries
    // apart.
    for (const PdfFont* font : {bodyFont_.get(), headingFont_.get(), fixedFont_.get()}) {
        line.AppendChar(' ');
        line.Append(font->GetName().GetText());
        line.AppendChar(' ');
        line.Append(font->GetReference().GetText());
    }
    line.Append(" >>");
    AddEntry(line.GetText());
    AddEntry("/ProcSet [ /PDF /Text ]");
    AddEntry("/XObject << >>");
    EndBody();
    return body_;
}

int PdfResources::Write() {
    WriteSelf();
    bodyFont_->Write();
    headingFont_->Write();
    return fixedFont_->Write();
}

} // namespace vpg
