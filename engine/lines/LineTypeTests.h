#pragma once

namespace vpg {

class FC;
class SourceLine;
class String;
struct StatementSummary;

// The longest line that the end-of-analysis check leaves pre-formatted:
// a longer line is never set in the fixed-pitch font of a found region.
constexpr int kLongestPreformattedLine = 110;

// After a bullet (210-215): up to three blank lines between it and an
// earlier line of the bullet family become bullet blank lines (217).
// Returns the line.
SourceLine* FixBulletBlanks(FC& fc, SourceLine* line);

// The end-of-analysis pre-formatted check of a classified line (analysis
// only): too long and HTML lines are switched off; text-like lines are
// switched on by a positive score or an earlier candidacy; continuation
// lines and every other type are switched off. other is the line the score
// compares with (may be null).
void CheckPreformattedAtEnd(FC& fc, SourceLine* line, SourceLine* other);

// A heading run into the text, such as a capitalised lead-in that ends at a
// full stop: 1 with the lead-in (10 characters or more) in out, else 0.
int FindEmbeddedHeading(FC& fc, SourceLine* line, String& out);

// A term followed by a definition separator near the start of the line: 230
// when the line is a definition (DefinitionTerm is set), else -3.
int FindDefinitionTerm(FC& fc, SourceLine* line, int previousType);

// Whether line, a rule of '-', '=', '*', '_' and the like, underlines the
// line before it: -2 when it does (the caller makes it a null line of the
// heading; an ordinary line above it may have become an underlined heading),
// 4 for a rule line of its own, -3 when it is no rule. The summaries are
// those of the line two back, the line before, the line itself and the next
// line; firstWordLength is the line's. A rule of mixed characters becomes
// pre-formatted. scratch lends its work strings.
int TestUnderline(FC& fc, SourceLine& scratch, SourceLine* line, const StatementSummary& previous2,
                  const StatementSummary& previous, const StatementSummary& self,
                  const StatementSummary& next, int firstWordLength);

} // namespace vpg
