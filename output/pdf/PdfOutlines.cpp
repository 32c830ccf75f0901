/*
 * Collects headings in document order and nests them by level under one outline root. AddItem
 * finds the parent, then links the item either to it or into the top-level chain that first_ and
 * last_ delimit; Write puts out the root and its items.
 */
#include "output/pdf/PdfOutlines.h"

namespace vpg {

PdfOutlines::PdfOutlines(PdfDocument* document) : PdfObject(document) {}

PdfOutlines::~PdfOutlines() = default;

// Climbs from the newest item, not from last_, which is only the last top-level one. After levels
// 1, 2, 3, a new level 2 passes 3 and 2 and lands under 1.
PdfOutlineItem* PdfOutlines::FindParent(int level) const {
    if (last_ == nullptr) {
        return nullptr;
    }
    for (PdfOutlineItem* item = items_.back().get(); item != nullptr; item = item->pGetParent()) {
        if (item->GetLevel() < level) {
            return item;
        }
    }
    return nullptr;
}

int PdfOutlines::AddItem(const char* title, const char* destination, int level) {
    PdfOutlineItem* parent = FindParent(level);
    items_.push_back(
        std::make_unique<PdfOutlineItem>(GetDocument(), this, title, destination, level, parent));
    PdfOutlineItem* item = items_.back().get();
    if (parent != nullptr) {
        parent->AppendChild(item);
        return 1;
    }
    if (first_ == nullptr) {
        first_ = item;
    } else {
        item->LinkAfter(last_);
    }
    last_ = item;
    ++topLevelCount_;
    return 1;
}

const CountedText& PdfOutlines::BuildText() {
    BeginBody();
    AddEntry("/Type /Outlines");
    if (first_ != nullptr) {
        AddReferenceEntry("/First", *first_);
    }
    if (last_ != nullptr) {
        AddReferenceEntry("/Last", *last_);
    }
    String line("/Count ");
    line.AppendNumber('1', topLevelCount_, 0);
    AddEntry(line.GetText());
    EndBody();
    return body_;
}

int PdfOutlines::Write() {
    int result = WriteSelf();
    for (const auto& item : items_) {
        item->Write();
    }
    return result;
}

} // namespace vpg
