#pragma once

#include "output/pdf/PdfObject.h"

namespace vpg {

// The document information: producer, title, keywords, author and subject.
class PdfInfo : public PdfObject {
public:
    explicit PdfInfo(PdfDocument* document);

    const String& GetProducer() const { return producer_; }
    const String& GetTitle() const { return title_; }

    // Takes the texts collected from the document and the policies, then
    // renders every non-empty text.
    const CountedText& BuildText() override;

private:
    void UpdateTexts();
    void AddTextEntry(const char* name, const String& text);

    String producer_{"Velupage - text to PDF converter"};
    String title_;
    String keywords_;
    String author_;
    String subject_;
};

// The title template's FILENAME, TIMESTAMP and VERSION tags, each enclosed
// in the tag delimiters, replaced by the file name, today's date and the
// version text.
void ExpandTitleTemplate(String& title, const char* startDelimiter, const char* endDelimiter,
                         const char* fileName, const char* timestamp, const char* version);

} // namespace vpg
