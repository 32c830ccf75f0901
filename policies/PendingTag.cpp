/*
 * Puts a PendingTag back to its starting state, dropping the previous heading's texts and
 * positions.
 */
#include "policies/PendingTag.h"

namespace vpg {

void PendingTag::Reset() {
    collectedText.Clear();
    collectedTextAsRead.Clear();
    level = 1;
    startPosition.Reset();
    linkText.Clear();
    contentsText.Clear();
    asReadPosition.Reset();
    asReadCursor = 0;
    asReadStart = -1;
}

} // namespace vpg
