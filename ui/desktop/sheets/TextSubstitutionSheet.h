#pragma once

#include "ui/desktop/sheets/BaseSheet.h"
#include "ui/desktop/sheets/TextSubsPage.h"

namespace vpg {

// The configuration files sheet: the text command file in one page. It
// opens 30 pixels from the desktop's lower left corner, or where it was last
// closed.
class SheetConfig : public BaseSheet {
public:
    explicit SheetConfig(BaseDialog& owner);
    ~SheetConfig() override;

    TextSubsPage page;
};

} // namespace vpg
