#pragma once

#include "engine/context/StyleOverride.h"
#include "engine/context/Tracker.h"
#include "foundation/LinePosition.h"
#include "foundation/String.h"
#include "foundation/StringList.h"

namespace vpg {

// The code locations: which part of the engine is running.
enum CodeLocation {
    NoCodeLocation = 0,
    ReaderLocation = 1,
    AnalysisLocation = 2,
    OutputLocation = 3
};
inline constexpr int kTrackers = 3;

// The three line trackers (reader, analysis, output), the current code
// location and the work state of one pass, reset at the start of each pass.
class TrackerSet {
public:
    TrackerSet() { Reset(); }

    // The start state of a pass: every tracker reset, code location 0.
    void Reset();

    Tracker trackers[kTrackers];
    int codeLocation;
    int stateFlags[4];
    StringList workList;
    // Work of the line analysis and the table code.
    String firstLineHeading;
    String fontTagColour; // the colour of the current FONT tag
    String pendingStyle;  // a STYLE text not yet written
    int indentLeft;       // the indent pair of CHANGE_INDENT
    int indentRight;
    int splitFileCounter;
    int blockCounter; // the number of the last block or variable defined in the pass
    // The definition entry that takes the body lines of the block or fragment
    // being read; -1 when none does (also after a start line that failed).
    int definitionEntry;
    LinePosition workPosition;
    // What the RULEWIDTH, RULEWIDTHPC, RULEHEIGHT and RULEALIGN tags show.
    String ruleWidth;
    String ruleWidthPercent;
    String ruleHeight;
    String ruleAlign;
    // The From, Date and Subject of a mail header block and whether each is held.
    String mailFrom;
    String mailDate;
    String mailSubject;
    int mailFromHeld;
    int mailDateHeld;
    int mailSubjectHeld;
    int fileLoopValue;
    StyleOverride styleOverrides[2];
    String analysisWorkText;
};

} // namespace vpg
