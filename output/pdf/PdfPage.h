#pragma once

#include "output/pdf/PdfContentStream.h"
#include "output/pdf/TextStyle.h"

#include <memory>

namespace vpg {

class PdfPageTree;
class PdfResources;

// One page: its content stream, its header and footer, and the state of its
// filling. The page start writes the header, the font, the text origin and
// the leading into the stream at construction.
class PdfPage : public PdfObject {
public:
    // Builds the page and its content stream and starts the page in the
    // style. A bullet style gets one more indent level (the caller's style
    // is changed).
    PdfPage(PdfPageTree* parent, PdfResources* resources, PdfDocument* document, TextStyle& style);
    ~PdfPage() override;

    void SetResources(PdfResources* resources) { resources_ = resources; }

    // Appends one line of content that moves the text down by height. It
    // adds the height and the additional leading to the used height; a line
    // that is shown (height above 0, text not empty) marks the page as
    // having text and as no longer blank.
    int AddContentLine(const char* text, int height);
    // Appends an operator line that moves nothing: fonts, leading, spacing.
    int AddStreamLine(const char* text);

    int WriteHeader();
    int WriteFooter();

    int HasText() const { return hasText_; }
    int IsBlank() const { return blank_; }
    int GetUsableHeight() const { return usableHeight_; }
    int GetPageWidth() const { return pageWidth_; }
    int GetUsedHeight() const { return usedHeight_; }
    int GetRemainingHeight() const { return usableHeight_ - usedHeight_; }
    int GetLineHeight() const { return lineHeight_; }
    void SetLineHeight(int height) { lineHeight_ = height; }
    const PdfContentStream& GetContents() const { return *contents_; }

    const CountedText& BuildText() override;
    // Writes the page, then its content stream.
    int Write() override;

private:
    void StartPage(TextStyle& style);
    // The header or footer text with its placeholders filled, split at "\n".
    void WriteCentredLines(const String& text, int fontSize, int firstDx, int firstDy);

    PdfPageTree* parent_;
    PdfResources* resources_;
    int rotation_ = 0;
    std::unique_ptr<PdfContentStream> contents_;
    int footerWritten_ = 0;
    int headerWritten_ = 0;
    int hasText_ = 0;
    int blank_ = 1;
    int usableHeight_ = 0;
    int pageWidth_ = 0;
    int usedHeight_ = 0;
    int lineHeight_ = 0;
};

} // namespace vpg
