/*
 * Builds the tree of outline entries and writes each entry as one PDF dictionary. AppendChild and
 * LinkAfter only set pointers; BuildText later turns these into object references, so an item's
 * links must be complete before it is written.
 */
#include "output/pdf/PdfOutlineItem.h"

#include "output/pdf/PdfDocument.h"
#include "output/pdf/PdfOutlines.h"
#include "output/pdf/PdfString.h"

namespace vpg {

PdfOutlineItem::PdfOutlineItem(PdfDocument* document, PdfOutlines* root, const char* title,
                               const char* destination, int level, PdfOutlineItem* parent)
    : PdfObject(document), title_(title), destination_(destination), root_(root), parent_(parent),
      level_(level) {}

void PdfOutlineItem::AppendChild(PdfOutlineItem* child) {
    if (firstChild_ == nullptr) {
        firstChild_ = child;
    } else {
        // The new child is tied to the old last child first; setting lastChild_ earlier would link
        // the child to itself.
        child->LinkAfter(lastChild_);
    }
    lastChild_ = child;
    ++childCount_;
}

void PdfOutlineItem::LinkAfter(PdfOutlineItem* previous) {
    previous->next_ = this;
    previous_ = previous;
}

const CountedText& PdfOutlineItem::BuildText() {
    BeginBody();
    String line("/Title (");
    // A copy is escaped, so title_ keeps the plain text that GetTitle returns.
    String title(title_.GetText());
    GetDocument()->EscapeTextString(title);
    line.Append(title.GetText());
    line.AppendChar(')');
    AddEntry(line.GetText());
    if (parent_ != nullptr) {
        AddReferenceEntry("/Parent", *parent_);
    } else {
        AddReferenceEntry("/Parent", *root_);
    }
    if (previous_ != nullptr) {
        AddReferenceEntry("/Prev", *previous_);
    }
    if (next_ != nullptr) {
        AddReferenceEntry("/Next", *next_);
    }
    if (firstChild_ != nullptr) {
        AddReferenceEntry("/First", *firstChild_);
    }
    if (lastChild_ != nullptr) {
        AddReferenceEntry("/Last", *lastChild_);
    }
    if (childCount_ > 0) {
        // Closed: when opened, only the children (themselves closed) show.
        line.Assign("/Count ");
        // The sign marks the item as closed: three direct children give -3, and deeper descendants
        // are not counted.
        line.AppendNumber('1', -childCount_, 0);
        AddEntry(line.GetText());
    }
    line.Assign("/Dest ");
    line.Append(destination_.GetText());
    AddEntry(line.GetText());
    EndBody();
    return body_;
}

} // namespace vpg
