#pragma once

#include "output/pdf/PdfObject.h"

namespace vpg {

// The content stream of one page: the page's operator lines between "BT"
// and "ET", uncompressed.
class PdfContentStream : public PdfObject {
public:
    explicit PdfContentStream(PdfDocument* document);

    // Appends one operator line to the stream.
    int AddLine(const char* line);
    const CountedText& GetStream() const { return stream_; }

    // Closes the stream with "ET" and renders the dictionary with its
    // /Length, up to the "stream" line.
    const CountedText& BuildText() override;

protected:
    // The stream's lines as they are, "endstream" and "endobj"; the stream
    // then gives its storage back.
    int WriteAfterBody() override;

private:
    CountedText stream_;
};

} // namespace vpg
