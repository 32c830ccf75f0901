#pragma once

namespace vpg {

class FC;
class SourceLine;
class String;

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

} // namespace vpg
