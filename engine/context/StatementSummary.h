#pragma once

namespace vpg {

class SourceLine;

// What the statement writers keep of one output statement for their
// look-behind and look-ahead: the line, its type, its columns and lengths,
// the flags and kinds that decide how neighbouring statements join.
// FillLineSummary fills one from a line; no line gives the values below.
struct StatementSummary {
    SourceLine* Line = nullptr; // not owned
    int Type = 1;
    int Indent = -1;         // first non-blank column
    int EndColumn = -1;      // one past the last non-blank character
    int OutputEnd = -1;      // EndColumn less the blanks that end the output text there
    int AnalysisLength = -1; // length of the analysis text
    int Centred = 0;
    int Preformatted = 0;
    int InUserRegion = 0;
    int IsHeading = 0;     // 101-106, 111-116, 120, 121, 131-136
    int IsBullet = 0;      // 210-216, 219
    int IsBulletBlank = 0; // 217, 218
    int IsListItem = 0;    // 1004, 1006, and 1005 while a tagged list is open
    int ShortLine = 0;
    int MailHeader = 0;
    int ChangeBar = 0;
    int RegionFormat = 0; // user-region format code
};

} // namespace vpg
