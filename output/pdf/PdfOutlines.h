#pragma once

#include "output/pdf/PdfOutlineItem.h"

#include <memory>
#include <vector>

namespace vpg {

// The root of the outline, which holds every outline item ever added in
// order of addition. A smaller level number is a higher level (1 above 2).
class PdfOutlines : public PdfObject {
public:
    explicit PdfOutlines(PdfDocument* document);
    ~PdfOutlines() override;

    // Appends an item below the nearest earlier item of a smaller level on
    // the path up from the most recent item, or at the top level.
    int AddItem(const char* title, const char* destination, int level);

    PdfOutlineItem* pGetFirst() const { return first_; }
    PdfOutlineItem* pGetLast() const { return last_; }
    int GetItemCount() const { return static_cast<int>(items_.size()); }
    PdfOutlineItem* pGetItem(int index) const { return items_[index].get(); }
    int GetTopLevelCount() const { return topLevelCount_; }

    const CountedText& BuildText() override;
    // Writes the root, then every item in order of addition.
    int Write() override;

private:
    PdfOutlineItem* FindParent(int level) const;

    PdfOutlineItem* first_ = nullptr;
    PdfOutlineItem* last_ = nullptr;
    std::vector<std::unique_ptr<PdfOutlineItem>> items_;
    int topLevelCount_ = 0;
};

} // namespace vpg
