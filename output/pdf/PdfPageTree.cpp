/*
 * Turns a sequence of styled statements into pages and writes the /Pages node above them.
 * AddStatement queues text as runs, which LayoutParagraph places on pages later, while font and
 * leading operators go straight into the last page's stream; the queue therefore has to be laid
 * out before a font change. NewPage closes the previous page with its footer and may let the
 * document spool the earliest pages, so pages_ holds only the newest ones while pageNumbers_ keeps
 * the object numbers of them all. Write comes last, as it settles which pages remain.
 */
#include "output/pdf/PdfPageTree.h"

#include "engine/lines/HeadingLevel.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/TextLine.h"
#include "output/pdf/PdfCatalog.h"
#include "output/pdf/PdfDocument.h"
#include "output/pdf/PdfOutlines.h"
#include "output/pdf/PdfResources.h"
#include "output/pdf/PdfString.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace vpg {

namespace {

// Statement text is cut into runs of at most this many characters.
constexpr int kRunWidth = 120;

bool IsContentsHeaderType(int type) {
    return type >= 151 && type <= 156;
}

bool IsWordBreak(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// A cut inside a word moves on to the word's end: the filler joins runs with
// a blank, and breaks a word too wide for a line at the line's width.
void KeepWordWhole(const char* text, int length, int start, String& segment, int& next) {
    // Only a cut with no break character on either record of its last position is inside a word.
    // For "abc defgh" cut at 6, the segment "abc de" grows to "abc defgh" and next becomes 9. A
    // run can thus end up longer than kRunWidth.
    if (next <= start || next >= length || segment.GetLength() == 0 ||
        IsWordBreak(segment.GetText()[segment.GetLength() - 1]) || IsWordBreak(text[next - 1])) {
        return;
    }
    int end = next;
    while (end < length && !IsWordBreak(text[end])) {
        ++end;
    }
    segment.AssignBytes(text + start, end - start);
    next = end;
}

} // namespace

// Gives the points added to the body size and the number of lines that must still fit below. Type
// 102 with a body size of 10 makes a 14 point heading that asks for 4 lines. Both outputs are set
// for unlisted types too, so callers may pass uninitialised variables.
int GetHeadingSize(int statementType, int& sizeIncrement, int& linesOfRoom) {
    switch (statementType) {
    case 101:
    case 111:
    case 131:
        sizeIncrement = 6;
        linesOfRoom = 5;
        break;
    case 102:
    case 112:
    case 120:
    case 121:
    case 132:
        sizeIncrement = 4;
        linesOfRoom = 4;
        break;
    case 103:
    case 113:
    case 133:
        sizeIncrement = 3;
        linesOfRoom = 3;
        break;
    case 104:
    case 105:
    case 106:
    case 114:
    case 115:
    case 116:
    case 134:
    case 135:
    case 136:
        sizeIncrement = 0;
        linesOfRoom = 3;
        break;
    default:
        sizeIncrement = 0;
        linesOfRoom = 0;
        break;
    }
    return 1;
}

PdfPageTree::PdfPageTree(PdfDocument* document) : PdfObject(document) {
    const PdfLayout& layout = document->GetLayout();
    mediaBox_[2] = layout.pageWidth;
    mediaBox_[3] = layout.pageHeight;
}

PdfPageTree::~PdfPageTree() = default;

void PdfPageTree::SetResources(PdfResources* resources) {
    resources_ = resources;
    for (const auto& page : pages_) {
        page->SetResources(resources);
    }
}

PdfPage* PdfPageTree::pGetPage(int index) const {
    // The index counts from the document's first page, including pages already spooled. With 10
    // pages and 3 in memory, index 7 is the first one held, and index 6 gives null.
    const int inMemory = index - (GetPageCount() - static_cast<int>(pages_.size()));
    return inMemory >= 0 && inMemory < static_cast<int>(pages_.size()) ? pages_[inMemory].get()
                                                                       : nullptr;
}

PdfPage* PdfPageTree::pGetLastPage() const {
    return pages_.empty() ? nullptr : pages_.back().get();
}

int PdfPageTree::LastPageHasRoomFor(int lineHeight) const {
    const PdfPage* last = pGetLastPage();
    return last != nullptr &&
           last->GetRemainingHeight() >= lineHeight + GetDocument()->GetLayout().additionalLeading;
}

int PdfPageTree::AddStreamLine(const char* line) {
    PdfPage* last = pGetLastPage();
    return last != nullptr ? last->AddStreamLine(line) : 0;
}

int PdfPageTree::NewPage(TextStyle& style) {
    PdfPage* last = pGetLastPage();
    // A blank page is taken over as it stands: StartPage does not run again, so the given style
    // has no effect on it.
    if (last != nullptr && last->IsBlank()) {
        return 1;
    }
    if (last != nullptr) {
        // The footer has to precede the new page. It prints the current page count as its own
        // number and uses the layout's indent level, which StartPage of the new page overwrites.
        last->WriteFooter();
    }
    // The page is built before it joins the tree, so its header counts the
    // pages before it.
    auto page = std::make_unique<PdfPage>(this, resources_, GetDocument(), style);
    pageNumbers_.push_back(page->GetObjectNumber());
    pages_.push_back(std::move(page));
    // The newest page always stays in memory, because text and operators go to it. The spooled
    // page object is destroyed here, so no pointer to an older page may be kept across this call.
    while (pages_.size() > 1 && GetDocument()->SpoolPage(*pages_.front())) {
        pages_.erase(pages_.begin());
    }
    return 1;
}

void PdfPageTree::SwitchToFixedFont(TextStyle& style) {
    const PdfLayout& layout = GetDocument()->GetLayout();
    int size;
    if (style.fontSize > 0 && style.fontSize < layout.preformattedFontSize) {
        size = style.fontSize;
    } else {
        style.fontSize = std::max(layout.preformattedFontSize, layout.minimumFontSize);
        size = layout.preformattedFontSize;
    }
    AddStreamLine(FontLine("/F3", style.fontSize).GetText());
    PdfPage* last = pGetLastPage();
    if (last == nullptr) {
        return;
    }
    last->SetLineHeight(size + 1);
    AddStreamLine(OperatorLine({last->GetLineHeight() + layout.additionalLeading}, "TL").GetText());
}

void PdfPageTree::SwitchToBodyFont(const TextStyle& style) {
    const PdfLayout& layout = GetDocument()->GetLayout();
    AddStreamLine(
        FontLine("/F1", style.fontSize > 0 ? style.fontSize : layout.bodyFontSize).GetText());
    PdfPage* last = pGetLastPage();
    if (last == nullptr) {
        return;
    }
    last->SetLineHeight(layout.leading);
    AddStreamLine(OperatorLine({layout.leading + layout.additionalLeading}, "TL").GetText());
}

int PdfPageTree::BeginHeading(TextStyle& style, const char*) {
    const PdfLayout& layout = GetDocument()->GetLayout();
    // Text still queued belongs before the heading and has to be placed while the old font is in
    // force.
    LayoutParagraph();
    int increment, linesOfRoom;
    GetHeadingSize(style.statementType, increment, linesOfRoom);
    style.runKind = TextStyle::kHeadingRun;
    style.fontRow = 4;
    style.fontSize = layout.bodyFontSize + increment;
    PdfPage* last = pGetLastPage();
    // Keeps a heading from being stranded at the foot of a page. With a line height of 12 and type
    // 101, (12 + 6) * 5 = 90 must remain; at 89 a new page starts.
    if (last == nullptr ||
        last->GetRemainingHeight() < (last->GetLineHeight() + increment) * linesOfRoom) {
        NewPage(style);
    }
    // Fetched again because NewPage may have added a page, and it makes the first one if there was
    // none. The height and font are set after it, since a page start writes its own.
    last = pGetLastPage();
    last->SetLineHeight(style.fontSize + 2);
    AddStreamLine(OperatorLine({last->GetLineHeight() + layout.additionalLeading}, "TL").GetText());
    AddStreamLine(FontLine("/F2", layout.bodyFontSize + increment).GetText());
    return 1;
}

int PdfPageTree::EndHeading(TextStyle&, const char*) {
    const PdfLayout& layout = GetDocument()->GetLayout();
    if (layout.preformattedMode) {
        // Inside fixed-pitch text the heading returns to the fixed font.
        TextStyle fixed;
        // The size that SwitchToFixedFont writes back goes into this local style, leaving the
        // caller's untouched.
        SwitchToFixedFont(fixed);
        return 1;
    }
    PdfPage* last = pGetLastPage();
    if (last == nullptr) {
        return 0;
    }
    last->SetLineHeight(layout.bodyFontSize + 2);
    AddStreamLine(OperatorLine({last->GetLineHeight() + layout.additionalLeading}, "TL").GetText());
    AddStreamLine(FontLine("/F1", layout.bodyFontSize).GetText());
    return 1;
}

void PdfPageTree::AddOutlineItem(const TextStyle& style, const char* text) {
    const PdfLayout& layout = GetDocument()->GetLayout();
    int increment, linesOfRoom;
    GetHeadingSize(style.statementType, increment, linesOfRoom);
    String destination;
    if (const PdfPage* page = pGetLastPage()) {
        // The more room is left, the higher the target. With 400 remaining, an increment of 6 and
        // a body size of 10, y is 400 + 6 + 20 + 50 = 476. The null after it leaves the viewer's
        // zoom unchanged.
        int y = page->GetRemainingHeight() + increment + 2 * layout.bodyFontSize + 50;
        destination.Assign("[");
        destination.Append(page->GetReference().GetText());
        destination.Append(" /XYZ 0 ");
        destination.AppendNumber('1', y, 1);
        destination.Append("null]");
    }
    GetDocument()->pGetCatalog()->pGetOutlines()->AddItem(text, destination.GetText(),
                                                          GetHeadingLevel(style.statementType));
}

void PdfPageTree::QueueText(const TextStyle& style, const char* text) {
    if (text == nullptr || *text == '\0') {
        queue_.Append(style, "");
        return;
    }
    // Preformatted text is queued in one piece, neither cut nor trimmed, so its blanks survive.
    if (style.preformatted) {
        queue_.Append(style, text);
        return;
    }
    const PdfSettings& settings = GetDocument()->GetSettings();
    const int length = static_cast<int>(std::strlen(text));
    queue_.ReserveFor(static_cast<std::size_t>(length));
    TextStyle runStyle = style;
    String segment;
    int start = 0;
    int next = -1;
    while (start < length &&
           GetWrappedTextPiece(text, length, kRunWidth, start, "\n\t ", ")]}>,;", "([{<!=+-\"",
                               segment, next, settings.doubleByteText)) {
        // Goes before the trim because it may rebuild the segment from the text, which would bring
        // trimmed blanks back.
        KeepWordWhole(text, length, start, segment, next);
        segment.Trim(0, " ");
        queue_.Append(runStyle, segment.GetText());
        // Only the first run keeps the bullet type. The later runs of a long item become
        // continuations one indent level deeper, and the change is made on the copy, not on the
        // caller's style.
        if (start == 0 && IsBulletStatementType(style.statementType)) {
            runStyle.statementType = kBulletContinuationType;
            ++runStyle.indentLevel;
        }
        start = next;
    }
}

// Statements without paragraphEnd stay queued, so several can join into one paragraph. The local
// type may be changed below, while previousType_ records the type the style came with.
int PdfPageTree::AddStatement(TextStyle& style, const char* text, int paragraphEnd) {
    PdfLayout& layout = GetDocument()->GetLayout();
    int type = style.statementType;
    // Tagged statements other than the new page tag add nothing to the page; they are only
    // remembered as the previous type.
    if (type != kNewPageTagType && IsTaggedType(nullptr, type)) {
        previousType_ = style.statementType;
        return 1;
    }
    // Right after a heading such a statement counts as a blank line and its text is not used. As
    // -2 is then the previous type, a second one in a row is treated normally.
    if (type == -2 && !style.preformatted && IsHeadingType(previousType_)) {
        type = kBlankType;
    }
    layout.contentsHeader = IsContentsHeaderType(type) ? 1 : 0;
    int preformatted = style.preformatted ? 1 : 0;
    if (layout.preformattedMode != preformatted) {
        // The waiting paragraph is laid out under the old mode and font, before either changes.
        LayoutParagraph();
        if (preformatted) {
            SwitchToFixedFont(style);
        } else {
            SwitchToBodyFont(style);
        }
        // Set before a page break is handled below, because StartPage chooses font and line height
        // by this mode.
        layout.preformattedMode = preformatted;
    }
    if (type == kFormFeedType || type == kNewPageTagType) {
        // The paragraph before the break stays on its page.
        LayoutParagraph();
        NewPage(style);
        previousType_ = style.statementType;
        return 1;
    }
    if (type == kBlankType || IsBulletStatementType(type)) {
        LayoutParagraph();
    }
    bool heading = IsHeadingType(type);
    if (heading) {
        BeginHeading(style, text);
        // Added after BeginHeading, which may have moved to a new page; the destination must point
        // to the page that shows the heading.
        AddOutlineItem(style, text);
    }
    const char* used = type == kBlankType || text == nullptr ? "" : text;
    QueueText(style, used);
    // These kinds cannot wait for a following statement. A heading in particular must be laid out
    // before EndHeading returns to the normal font.
    if (paragraphEnd || heading || layout.contentsHeader || preformatted || *used == '\0') {
        LayoutParagraph();
    }
    if (heading) {
        EndHeading(style, text);
    }
    previousType_ = style.statementType;
    return 1;
}

int PdfPageTree::BeginPreformattedBlock(TextStyle& style, int lineCount) {
    const PdfLayout& layout = GetDocument()->GetLayout();
    LayoutParagraph();
    int size;
    if (style.fontSize > 0 && style.fontSize < layout.preformattedFontSize) {
        size = style.fontSize;
    } else {
        size = layout.preformattedFontSize;
        if (size > 0) {
            style.fontSize = size;
        }
    }
    PdfPage* last = pGetLastPage();
    if (last == nullptr) {
        return 1;
    }
    long need = static_cast<long>(size + 1 + layout.additionalLeading) * lineCount;
    int remaining = last->GetRemainingHeight();
    // A block that would fill the space exactly does not count as fitting. Size 9 with no
    // additional leading and 20 lines needs 200, so at least 201 must remain.
    if (need < remaining) {
        return 1;
    }
    int usable = last->GetUsableHeight();
    // A block taller than a page starts a new one only when little space is left.
    if (need <= usable || usable / (std::max(remaining, 0) + 1) > 3) {
        NewPage(style);
    }
    return 1;
}

const CountedText& PdfPageTree::BuildText() {
    BeginBody();
    AddEntry("/Type /Pages");
    String line("/Count ");
    line.AppendNumber('1', GetPageCount(), 1);
    AddEntry(line.GetText());
    line.Assign("/Kids [ ");
    // The kids come from the stored numbers, not from pages_, so spooled pages are listed as well.
    // Numbers 5 and 9 are written as 5 0 R and 9 0 R.
    for (int number : pageNumbers_) {
        line.AppendNumber('1', number, 1);
        line.Append("0 R ");
    }
    line.AppendChar(']');
    AddEntry(line.GetText());
    if (resources_ != nullptr) {
        AddReferenceEntry("/Resources", *resources_);
    }
    for (const char* name : {"/MediaBox [ ", "/CropBox [ "}) {
        line.Assign(name);
        for (int value : mediaBox_) {
            line.AppendNumber('1', value, 1);
        }
        line.AppendChar(']');
        AddEntry(line.GetText());
    }
    AddEntry("/Rotate 0");
    EndBody();
    return body_;
}

int PdfPageTree::Write() {
    LayoutParagraph();
    // A blank page is never followed by another, so only the last page can
    // be blank. A document keeps its one page even when it is blank.
    bool removed = false;
    while (GetPageCount() > 1 && !pages_.empty() && pages_.back()->IsBlank()) {
        // Both lists shrink together, and before WriteSelf, so that /Count and /Kids leave out the
        // removed page.
        pages_.pop_back();
        pageNumbers_.pop_back();
        removed = true;
    }
    int result = WriteSelf();
    // A removed page's predecessor got its footer when the removed page began.
    if (!removed && !pages_.empty()) {
        // NewPage writes a footer only when another page follows, so the last page gets its footer
        // here, before its stream is written.
        pages_.back()->WriteFooter();
    }
    // The call stands on the left of the && so that the spooled pages are written even when the
    // node itself failed. They precede the pages in memory, which keeps page order.
    result = GetDocument()->WriteSpooledPages() && result;
    for (const auto& page : pages_) {
        page->Write();
    }
    return result;
}

} // namespace vpg
