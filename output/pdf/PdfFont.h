#pragma once

#include "output/pdf/PdfObject.h"

namespace vpg {

// A standard Type 1 font resource in WinAnsiEncoding. A font is defined when
// it has both a resource name and a base font; an undefined font renders an
// empty body.
class PdfFont : public PdfObject {
public:
    explicit PdfFont(PdfDocument* document);

    // The resource name, such as "/F1".
    void SetName(const char* name);
    // The standard font, such as "/Times-Roman".
    void SetBaseFont(const char* baseFont);
    int IsDefined() const { return defined_; }
    const String& GetName() const { return name_; }
    const String& GetBaseFont() const { return baseFont_; }

    const CountedText& BuildText() override;

private:
    void UpdateDefined();

    int defined_ = 0;
    String name_;
    String baseFont_;
};

} // namespace vpg
