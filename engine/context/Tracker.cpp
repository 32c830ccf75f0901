/*
 * Gives every field of a tracker its start value; the constructor relies on it too, as the plain
 * integers have no initialisers of their own.
 */
#include "engine/context/Tracker.h"

namespace vpg {

void Tracker::Reset() {
    listDepth = 0;
    workFlag = 1;
    for (int& value : allow) {
        value = 1;
    }
    firstWorkValue = 0;
    position.Reset();
    savedPosition.Reset();
    currentLine = nullptr;
    insideContentsList = 0;
    insideHtmlSection = 0;
    insideEmbeddedBlock = 0;
    secondWorkValue = 0;
    workText.Clear();
    listValue = 0;
    holdMessages = 0;
}

} // namespace vpg
