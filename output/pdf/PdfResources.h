#pragma once

#include "output/pdf/PdfFont.h"

#include <memory>

namespace vpg {

// The resources shared by every page: the three fonts of the layout, F1
// Times-Roman (body text), F2 Helvetica-Bold (headings) and F3 Courier
// (pre-formatted text).
class PdfResources : public PdfObject {
public:
    explicit PdfResources(PdfDocument* document);
    ~PdfResources() override;

    const PdfFont& GetBodyFont() const { return *bodyFont_; }
    const PdfFont& GetHeadingFont() const { return *headingFont_; }
    const PdfFont& GetFixedFont() const { return *fixedFont_; }

    const CountedText& BuildText() override;
    // Writes the resources, then the three fonts.
    int Write() override;

private:
    std::unique_ptr<PdfFont> bodyFont_;
    std::unique_ptr<PdfFont> headingFont_;
    std::unique_ptr<PdfFont> fixedFont_;
};

} // namespace vpg
