#pragma once

#include "foundation/LinePosition.h"
#include "foundation/String.h"

namespace vpg {

class SourceLine;

// The eleven switches of what the analysis may recognise; ALLOW and DISALLOW
// directives change them.
enum AllowSwitch {
    AllowNumberedHeadings,
    AllowUnderlinedHeadings,
    AllowCapitalisedHeadings,
    AllowNumberedBullets,
    AllowAlphabeticBullets,
    AllowRomanBullets,
    AllowCharacterBullets,
    AllowSpare,
    AllowDefinitions,
    AllowCodeLines,
    AllowQuotedText,
    kAllowSwitches
};
inline constexpr int kHeadingSwitches = 3;
inline constexpr int kListSwitches = 4;

// Which source line and position one part of the engine (reader, analysis or
// output) is working on, with the recognition switches in force there.
class Tracker {
public:
    Tracker() { Reset(); }

    // Back to the start values: switches 1, positions unset, no current line.
    void Reset();

    int listDepth;
    int workFlag;
    int allow[kAllowSwitches];
    int firstWorkValue;
    LinePosition position;
    // A position set aside by the directive code; META entries use it while
    // the position lies in an included block.
    LinePosition savedPosition;
    SourceLine* currentLine; // not owned
    int insideContentsList;
    int insideHtmlSection;
    int insideEmbeddedBlock;
    int secondWorkValue;
    String workText;
    int listValue;    // the result of the last LIST_ITEM tag
    int holdMessages; // messages are not attached to the current line
};

// ALLOW and DISALLOW change the switches and flags of a tracker.
using AllowState = Tracker;

} // namespace vpg
