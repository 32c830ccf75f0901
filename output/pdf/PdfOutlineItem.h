#pragma once

#include "foundation/CompactText.h"
#include "output/pdf/PdfObject.h"

namespace vpg {

class PdfOutlines;

// One entry of the outline: a heading's title and the place it leads to,
// linked to its parent, its siblings and its children. Every item is
// closed: one with children carries a negative /Count.
class PdfOutlineItem : public PdfObject {
public:
    // parent is null for a top-level item.
    PdfOutlineItem(PdfDocument* document, PdfOutlines* root, const char* title,
                   const char* destination, int level, PdfOutlineItem* parent);

    const CompactText& GetTitle() const { return title_; }
    const CompactText& GetDestination() const { return destination_; }
    int GetLevel() const { return level_; }
    PdfOutlineItem* pGetParent() const { return parent_; }
    PdfOutlineItem* pGetPrevious() const { return previous_; }
    PdfOutlineItem* pGetNext() const { return next_; }
    PdfOutlineItem* pGetFirstChild() const { return firstChild_; }
    PdfOutlineItem* pGetLastChild() const { return lastChild_; }
    int GetChildCount() const { return childCount_; }

    // Links the item after the last child of this item.
    void AppendChild(PdfOutlineItem* child);
    // Links this item after the given sibling.
    void LinkAfter(PdfOutlineItem* previous);

    const CountedText& BuildText() override;

private:
    CompactText title_;
    CompactText destination_;
    PdfOutlines* root_;
    PdfOutlineItem* parent_;
    PdfOutlineItem* previous_ = nullptr;
    PdfOutlineItem* next_ = nullptr;
    PdfOutlineItem* firstChild_ = nullptr;
    PdfOutlineItem* lastChild_ = nullptr;
    int level_;
    int childCount_ = 0;
};

} // namespace vpg
