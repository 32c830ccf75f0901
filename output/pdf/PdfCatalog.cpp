#include "output/pdf/PdfCatalog.h"

#include "output/pdf/PdfOutlines.h"
#include "output/pdf/PdfPageTree.h"

namespace vpg {

PdfCatalog::PdfCatalog(PdfDocument* document) : PdfObject(document) {
    // The object numbers follow the order of creation: page tree, outline,
    // then the first page and its content stream.
    pageTree_ = std::make_unique<PdfPageTree>(document);
    outlines_ = std::make_unique<PdfOutlines>(document);
    TextStyle style;
    pageTree_->NewPage(style);
}

PdfCatalog::~PdfCatalog() = default;

const CountedText& PdfCatalog::BuildText() {
    BeginBody();
    AddEntry("/Type /Catalog");
    AddReferenceEntry("/Pages", *pageTree_);
    AddReferenceEntry("/Outlines", *outlines_);
    EndBody();
    return body_;
}

int PdfCatalog::Write() {
    WriteSelf();
    outlines_->Write();
    return pageTree_->Write();
}

} // namespace vpg
