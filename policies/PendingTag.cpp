#include "policies/PendingTag.h"

namespace vpg {

void PendingTag::Reset() {
    collectedText.Clear();
    collectedTextAsRead.Clear();
    level = 1;
    startPosition.Reset();
    linkText.Clear();
    contentsText.Clear();
}

} // namespace vpg
