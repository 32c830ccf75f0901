/*
 * Captions the box with the product name and moves the focus after the message box call; the
 * version strings are there because GetProductDetails takes all three.
 */
#include "ui/desktop/sheets/RefusalMessage.h"

#include "engine/context/ProductConstants.h"
#include "ui/desktop/sheets/PageExchange.h"
#include "ui/platform/Platform.h"
#include "ui/platform/View.h"

namespace vpg {

void ShowRefusal(Platform& platform, View& view, const Refusal& refusal) {
    String name;
    String shortVersion;
    String fullVersion;
    GetProductDetails(name, shortVersion, fullVersion);
    platform.ShowMessageBox(&view, name.GetText(), refusal.message, MessageBoxKind::Warning);
    view.FocusControl(refusal.controlId);
}

} // namespace vpg
