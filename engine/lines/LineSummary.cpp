/*
 * Condenses a line into the summary through which classification looks at its neighbours. The
 * values are copies taken at the time of the call, so a flag or type changed on the line
 * afterwards shows only when the summary is filled again, while Line still points to the line
 * itself.
 */
#include "engine/lines/LineSummary.h"

#include "engine/context/Tracker.h"
#include "engine/lines/LinePassState.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/SourceLine.h"

namespace vpg {

namespace {

constexpr int kStartListTagType = 1004;
constexpr int kEndListTagType = 1005;
constexpr int kListItemTagType = 1006;

int IsListItemType(FC& fc, int type) {
    if (type == kStartListTagType || type == kListItemTagType) {
        return 1;
    }
    if (type != kEndListTagType) {
        return 0;
    }
    // The end of a list counts as a list item only while the tracker still has a list open, as
    // after an inner list.
    const Tracker* tracker = pGetCurrentTracker(fc);
    return tracker != nullptr && tracker->listDepth > 0 ? 1 : 0;
}

int OutputEndOf(const SourceLine& line) {
    int end = line.EndColumn;
    const char* text = line.OutputText.GetText();
    // An EndColumn beyond OutputText is returned unchanged. Otherwise trailing blanks are dropped:
    // "abcd  " with EndColumn 6 gives 4.
    while (end > 0 && end <= line.OutputText.GetLength() && text[end - 1] == ' ') {
        --end;
    }
    return end;
}

} // namespace

void FillLineSummary(FC& fc, StatementSummary& summary, SourceLine* line) {
    if (line == nullptr) {
        summary = StatementSummary();
        return;
    }
    // Every field is set below.
    const int type = line->Type;
    summary.Line = line;
    summary.Type = type;
    summary.Indent = line->Indent;
    summary.EndColumn = line->EndColumn;
    summary.OutputEnd = OutputEndOf(*line);
    summary.AnalysisLength = line->AnalysisText.GetLength();
    summary.Centred = line->HasFlag(Centred);
    summary.Preformatted = line->HasFlag(Preformatted);
    summary.InUserRegion = line->HasFlag(InUserRegion);
    summary.IsHeading = IsHeadingType(type);
    summary.IsBullet = IsBulletFamilyType(type);
    summary.IsBulletBlank = IsBulletBlankType(type);
    summary.IsListItem = IsListItemType(fc, type);
    summary.ShortLine = line->HasFlag(ShortLine);
    summary.MailHeader = line->HasFlag(MailHeader);
    summary.ChangeBar = line->HasFlag(ChangeBar);
    summary.RegionFormat = line->RegionFormat;
}

} // namespace vpg
