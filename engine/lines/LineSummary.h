#pragma once

namespace vpg {

class FC;
class SourceLine;

// What the classification takes of one neighbouring line, or of none.
struct LineSummary {
    SourceLine* Line = nullptr;
    int Type = 1;
    int Indent = -1;
    int EndColumn = -1;
    int OutputEnd = -1;      // EndColumn less the blanks that end the output text there
    int AnalysisLength = -1; // length of the analysis text
    int Centred = 0;
    int Preformatted = 0;
    int InUserRegion = 0;
    int IsHeading = 0;     // 101-106, 111-116, 120, 121, 131-136
    int IsBullet = 0;      // 210-216, 219
    int IsBulletBlank = 0; // 217, 218
    int IsListItem = 0;    // 1004, 1006, or 1005 inside a tagged list
    int ShortLine = 0;
    int MailHeader = 0;
    int ChangeBar = 0;
    int RegionFormat = 0;
};

// Fills the summary from the line, or with the values of no line.
void FillLineSummary(FC& fc, LineSummary& summary, SourceLine* line);

} // namespace vpg
