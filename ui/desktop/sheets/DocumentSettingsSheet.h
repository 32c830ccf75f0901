#pragma once

#include "ui/desktop/sheets/BaseSheet.h"
#include "ui/desktop/sheets/PDFSettingsPage.h"

namespace vpg {

// The document settings sheet: the page format of the PDF in one page. It
// opens 30 pixels from the desktop's lower right corner, or where it was
// last closed.
class Sheet : public BaseSheet {
public:
    explicit Sheet(BaseDialog& owner);
    ~Sheet() override;

    PDFSettingsPage page;

protected:
    Point DefaultPosition(const Rect& desktop, Size size) const override;
};

} // namespace vpg
