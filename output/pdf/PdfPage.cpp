/*
 * Fills one PDF page: a content stream of text operators plus the page dictionary that points to
 * it. Construction runs StartPage, which writes the header and then sets the font, origin and
 * leading for the body. Content lines then add to usedHeight_, from which WriteFooter works out
 * how far down the footer lies. The layout's current indent level is shared through the document,
 * so the footer must be written before another page starts.
 */
#include "output/pdf/PdfPage.h"

#include "output/pdf/PdfDocument.h"
#include "output/pdf/PdfPageTree.h"
#include "output/pdf/PdfResources.h"
#include "output/pdf/PdfString.h"
#include "output/pdf/PdfTextWidth.h"

#include <vector>

namespace vpg {

namespace {

constexpr int kHeaderFontSize = 12;
// The distance between the lines of a header or footer.
constexpr int kHeaderLineStep = 12;
constexpr int kTimesRow = 0;

// The "\n" pairs (a backslash and n) of a header or footer text end its lines.
std::vector<String> SplitHeaderLines(const String& text) {
    std::vector<String> lines;
    const char* start = text.GetText();
    const char* p = start;
    for (;; ++p) {
        // The second character is looked at only after a backslash, so the scan does not read past
        // the terminator. An empty text gives one empty line, and a pair at the very end gives a
        // last empty line.
        bool lineBreak = p[0] == '\\' && p[1] == 'n';
        if (*p != '\0' && !lineBreak) {
            continue;
        }
        String line;
        line.AssignSubstring(start, 0, static_cast<int>(p - start));
        lines.push_back(line);
        if (!lineBreak) {
            return lines;
        }
        start = ++p + 1;
    }
}

// Replaces every placeholder written exactly so. (A placeholder written with
// other capitals stays in the text as it is.)
void FillPlaceholder(String& text, const char* placeholder, const char* value) {
    if (text.Contains(placeholder)) {
        text.ReplaceAll(placeholder, value, 0, 1);
    }
}

} // namespace

PdfPage::PdfPage(PdfPageTree* parent, PdfResources* resources, PdfDocument* document,
                 TextStyle& style)
    : PdfObject(document), parent_(parent), resources_(resources),
      contents_(std::make_unique<PdfContentStream>(document)) {
    StartPage(style);
}

PdfPage::~PdfPage() = default;

void PdfPage::StartPage(TextStyle& style) {
    PdfLayout& layout = GetDocument()->GetLayout();
    // The header comes first because it leaves its own font, position and grey level in the
    // stream; the operators below replace all three for the body.
    WriteHeader();
    const char* font;
    int size;
    if (layout.preformattedMode) {
        // Only a smaller size overrides the layout's. With a layout size of 10, a style size of 8
        // stays 8 with line height 9, while 0 or 14 becomes 10 with line height 11.
        size = style.fontSize > 0 && style.fontSize < layout.preformattedFontSize
                   ? style.fontSize
                   : layout.preformattedFontSize;
        style.fontSize = size;
        font = "/F3";
        lineHeight_ = size + 1;
    } else {
        size = style.fontSize > 0 ? style.fontSize : layout.bodyFontSize;
        font = "/F1";
        lineHeight_ = layout.leading;
    }
    AddStreamLine(FontLine(font, size).GetText());
    AddStreamLine(
        OperatorLine({1, 0, 0, 1, layout.leftMargin, layout.pageHeight - layout.topMargin}, "Tm")
            .GetText());
    AddStreamLine("0 g");
    AddStreamLine(OperatorLine({lineHeight_ + layout.additionalLeading}, "TL").GetText());
    if (IsBulletStatementType(style.statementType)) {
        ++style.indentLevel;
    }
    if (style.indentLevel > 0) {
        AddStreamLine(OperatorLine({layout.indentStep * style.indentLevel, 0}, "Td").GetText());
        // Remembered because the Td above shifts the line start to the right, and WriteFooter has
        // to undo that shift.
        layout.currentIndentLevel = style.indentLevel;
    } else {
        layout.currentIndentLevel = 0;
    }
    usableHeight_ = layout.pageHeight - layout.bottomMargin - layout.topMargin;
    pageWidth_ = layout.pageWidth;
    usedHeight_ = 0;
}

int PdfPage::AddContentLine(const char* text, int height) {
    contents_->AddLine(text);
    if (height <= 0) {
        return 1;
    }
    // The text moves down by the leading line, which holds the additional
    // leading too.
    usedHeight_ += height + GetDocument()->GetLayout().additionalLeading;
    // Empty lines use up height but leave the page blank, so PdfPageTree can still reuse or drop
    // it.
    if (text != nullptr && *text != '\0') {
        hasText_ = 1;
        blank_ = 0;
    }
    return 1;
}

int PdfPage::AddStreamLine(const char* text) {
    return contents_->AddLine(text);
}

void PdfPage::WriteCentredLines(const String& text, int fontSize, int firstDx, int firstDy) {
    const PdfLayout& layout = GetDocument()->GetLayout();
    int previousWidth = 0;
    bool first = true;
    for (String& line : SplitHeaderLines(text)) {
        // Measured before escaping, since the added escape characters take no room on the page.
        int width = PdfTextWidth(line.GetText(), 0, kTimesRow, fontSize);
        if (first) {
            // Td moves relative to the start of the current line. With a usable width of 468 and a
            // text width of 100, the line starts 184 to the right, plus firstDx.
            AddStreamLine(OperatorLine({(layout.usableWidth - width) / 2 + firstDx, firstDy}, "Td")
                              .GetText());
        } else {
            // Both lines share one centre, so the step is half the difference in width: after a
            // line of 100, a line of 60 starts 20 further right and a line of 140 starts 20
            // further left.
            AddStreamLine(
                OperatorLine({(previousWidth - width) / 2, -kHeaderLineStep}, "Td").GetText());
        }
        GetDocument()->EscapeText(line);
        AddStreamLine(ShowTextLine(line).GetText());
        previousWidth = width;
        first = false;
    }
}

int PdfPage::WriteHeader() {
    if (headerWritten_) {
        return 1;
    }
    headerWritten_ = 1;
    const PdfDocument& document = *GetDocument();
    const PdfLayout& layout = document.GetLayout();
    AddStreamLine("0 Tw");
    AddStreamLine(FontLine("/F1", kHeaderFontSize).GetText());
    String text(document.GetSettings().headerText);
    FillPlaceholder(text, "[[page]]", String(parent_->GetPageCount() + 1).GetText());
    FillPlaceholder(text, "[[source_file]]", document.GetSettings().sourceFileName.GetText());
    if (text.GetLength() == 0) {
        return 1;
    }
    AddStreamLine(
        OperatorLine({1, 0, 0, 1, layout.leftMargin, layout.pageHeight - layout.topMargin}, "Tm")
            .GetText());
    AddStreamLine("0.8 g");
    // The offset is positive, so the header rises from the first text line into the top margin: a
    // margin of 72 gives 48.
    WriteCentredLines(text, kHeaderFontSize, 0, (layout.topMargin + 24) / 2);
    return 1;
}

int PdfPage::WriteFooter() {
    if (footerWritten_) {
        return 1;
    }
    footerWritten_ = 1;
    const PdfDocument& document = *GetDocument();
    const PdfLayout& layout = document.GetLayout();
    AddStreamLine("0 Tw");
    AddStreamLine(FontLine("/F1", layout.bodyFontSize).GetText());
    String text(document.GetSettings().footerText);
    // Unlike in the header, nothing is added: the page has joined the tree and is its last one
    // when the footer is written.
    FillPlaceholder(text, "[[page]]", String(parent_->GetPageCount()).GetText());
    FillPlaceholder(text, "[[source_file]]", document.GetSettings().sourceFileName.GetText());
    if (text.GetLength() == 0) {
        return 1;
    }
    // From the start of the page's last line down through the rest of the
    // usable area into the bottom margin, back at the left of the area.
    int drop = (layout.bottomMargin - 12) / 2 + usableHeight_ - usedHeight_;
    // With a bottom margin of 72, a usable height of 648 and 600 used, the drop is 30 + 48 = 78.
    // The negative first offset cancels the indent still in force.
    WriteCentredLines(text, layout.bodyFontSize, -layout.indentStep * layout.currentIndentLevel,
                      -drop);
    return 1;
}

const CountedText& PdfPage::BuildText() {
    BeginBody();
    AddEntry("/Type /Page");
    if (parent_ != nullptr) {
        AddReferenceEntry("/Parent", *parent_);
    }
    if (resources_ != nullptr) {
        AddReferenceEntry("/Resources", *resources_);
    }
    // No page size is written here; the page inherits /MediaBox and /CropBox from the page tree
    // node.
    AddReferenceEntry("/Contents", *contents_);
    String rotate("/Rotate ");
    rotate.AppendNumber('1', rotation_, 1);
    AddEntry(rotate.GetText());
    EndBody();
    return body_;
}

int PdfPage::Write() {
    WriteSelf();
    return contents_->Write();
}

} // namespace vpg
