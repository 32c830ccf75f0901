#pragma once

#include "output/pdf/PdfObject.h"

#include <memory>

namespace vpg {

class PdfOutlines;
class PdfPageTree;

// The root of the document: it owns the page tree, which starts with one
// page, and the outline.
class PdfCatalog : public PdfObject {
public:
    explicit PdfCatalog(PdfDocument* document);
    ~PdfCatalog() override;

    PdfOutlines* pGetOutlines() const { return outlines_.get(); }
    PdfPageTree* pGetPageTree() const { return pageTree_.get(); }

    const CountedText& BuildText() override;
    // Writes the catalog, then the outline with its items, then the page
    // tree with its pages.
    int Write() override;

private:
    std::unique_ptr<PdfOutlines> outlines_;
    std::unique_ptr<PdfPageTree> pageTree_;
};

} // namespace vpg
