#pragma once

#include "output/pdf/PdfPage.h"
#include "output/pdf/TextRunList.h"

#include <memory>
#include <vector>

namespace vpg {

// The size increment of a heading's font over the body size and the lines of
// room (at the heading's line height) it needs left on a page.
int GetHeadingSize(int statementType, int& sizeIncrement, int& linesOfRoom);

// The pages of the document in order, and the typesetter that fills them:
// it takes in statements, sets headings and files them in the outline,
// switches between body and pre-formatted text, queues paragraph text and
// fills it into lines, justified, on the pages.
class PdfPageTree : public PdfObject {
public:
    explicit PdfPageTree(PdfDocument* document);
    ~PdfPageTree() override;

    void SetResources(PdfResources* resources);
    int GetPageCount() const { return static_cast<int>(pageNumbers_.size()); }
    // The page at a 0-based index while it is in memory; null once it has
    // gone to the document's spool.
    PdfPage* pGetPage(int index) const;
    // The last page, null when there is none.
    PdfPage* pGetLastPage() const;
    int GetPreviousStatementType() const { return previousType_; }
    TextRunList& GetQueue() { return queue_; }

    // Page layout.
    // Starts a new page in the style, unless the last page is still blank;
    // the page being left receives its footer and is finished.
    int NewPage(TextStyle& style);
    int AddStatement(TextStyle& style, const char* text, int paragraphEnd);
    int BeginPreformattedBlock(TextStyle& style, int lineCount);
    int BeginHeading(TextStyle& style, const char* text);
    int EndHeading(TextStyle& style, const char* text);

    // Paragraph filling.
    // Empties the queue onto the pages.
    int LayoutParagraph();
    // Justifies one output line and places it on the current page.
    int EmitTextLine(TextStyle& style, const String& text, int availableWidth, int fontSize,
                     int firstLine);
    // Adds a finished line to the current page, starting a new page when
    // the line does not fit. A blank line at the top of a page is dropped.
    int PlaceLine(TextStyle& style, const char* line);

    const CountedText& BuildText() override;
    // Lays out the text still queued, drops a trailing blank page, gives the
    // last page its footer, then writes the tree, the pages of the spool and
    // the pages in memory.
    int Write() override;

private:
    // 1 when the last page exists and has room for one more line of the
    // given height (with the additional leading).
    int LastPageHasRoomFor(int lineHeight) const;
    // Starts a new page when the last page has no room for a line of its
    // line height; the height of the line to place.
    int MakeRoomForLine(TextStyle& style);
    // Writes an operator line straight into the last page's stream.
    int AddStreamLine(const char* line);
    // Switches the last page to the fixed-pitch font for a style size.
    void SwitchToFixedFont(TextStyle& style);
    void SwitchToBodyFont(const TextStyle& style);
    void QueueText(const TextStyle& style, const char* text);
    void AddOutlineItem(const TextStyle& style, const char* text);
    // The bullet of a bullet run, drawn left of the text; c loses it.
    void DrawBullet(TextStyle& style, String& c, int fontSize, int fixedPitch);
    // Breaks c into lines that fit and emits all but the last. unscaled is
    // c's width before scaling (PlainTextWidth), kept with c.
    void BreakLongText(TextStyle& style, String& c, long long& unscaled, int availableWidth,
                       int fontSize, int fixedPitch, int& bulletFirst);
    // Appends a word too wide for a line of its own (length characters, no
    // blank or NUL among them) to line, a piece at a time: each full line is
    // emitted, the last piece stays in line.
    void BreakWord(TextStyle& style, const char* word, int length, String& line,
                   long long& lineUnscaled, int availableWidth, int fontSize, int fixedPitch,
                   int& bulletFirst);
    // Pulls following runs, or their first words, into a short line; keeps
    // c's unscaled width with it.
    void JoinFollowingRuns(String& c, long long& unscaled, int availableWidth, int fontSize,
                           int fixedPitch, int fontRow);
    // EmitTextLine for a text whose width at the font size is known.
    int EmitMeasuredLine(TextStyle& style, const String& text, int width, int availableWidth,
                         int firstLine);

    PdfResources* resources_ = nullptr;
    // The object number of every page, and the pages still in memory: the
    // last ones (the spool takes the finished pages, when there is one).
    std::vector<int> pageNumbers_;
    std::vector<std::unique_ptr<PdfPage>> pages_;
    int mediaBox_[4] = {0, 0, 0, 0};
    TextRunList queue_;
    int previousType_ = -3;
};

} // namespace vpg
