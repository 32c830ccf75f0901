#pragma once

namespace vpg {

class FC;
class SourceLine;
class String;
class TagWorkArea;

// Converts the *bold*, _italic_, *_bold italic_* and _several_words_
// conventions of a text in place, single words and phrases, for the output
// type (PDF keeps the text without its markers). Acts only in an output
// pass. line (may be null) gives the earlier lines in which a phrase ending
// in text may have begun and receives the end of such a phrase; a line of
// code, a diagram or a table is left as written.
void TidyEmphasisLine(FC& fc, TagWorkArea& workArea, String& text, SourceLine* line);

// 1 for a line of code, a diagram or a table: its emphasis markers stay
// as written.
int KeepsEmphasisMarkers(const SourceLine* line);

// Converts one word written in an emphasis convention: sets done and puts
// the converted word in out. Nothing when done is already set. Returns done.
int TidyEmphasisWord(FC& fc, const String& word, int& done, String& out);

// Converts the phrases of one convention (its markers and markup) in text;
// a phrase may begin in an earlier line of line's ring. Returns the number
// of phrases converted.
int FindEmphasisPhrases(FC& fc, const String& startMarker, const String& endMarker,
                        const String& startMarkup, const String& endMarkup, String& text,
                        SourceLine* line);

} // namespace vpg
