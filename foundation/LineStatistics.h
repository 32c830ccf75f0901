#pragma once

namespace vpg {

// The kinds of characters in one line. A blank is the space character only;
// a tab counts as a symbol.
struct LineCharacterCounts {
    int characters = 0;      // every character
    int trimmedLength = 0;   // from the first to the last non-blank, inner blanks included
    int blanks = 0;          //
    int innerBlanks = 0;     // blanks with a non-blank character on either side
    int separators = 0;      // _ - = ~ *
    int symbols = 0;         // non-blanks that are neither digits nor ASCII letters
    int letters = 0;         // ASCII letters
    int digits = 0;          //
    int transitions = 0;     // blank after letter, letter after blank, letter after another letter
    int urlPunctuation = 0;  // < > : / ? & .
    int repeatedLetters = 0; // letters equal (case-sensitive) to the character before them
};

// Counts the characters of the line; an empty or null line gives all 0.
void CountLineCharacters(const char* line, LineCharacterCounts& counts);

class String;

// 1 when the line is made mostly of symbols (a rule, a box, a row of stars).
int IsSymbolLine(const char* line);
// The same for a line whose length is known.
int IsSymbolLine(const String& line);
// The same judgement from the line's counts (IsSymbolLine counts only the
// symbols, URL punctuation, inner blanks, repeated letters and lengths).
int IsSymbolLineByCounts(const LineCharacterCounts& counts);

// 1 when the line underlines another: runs of one of '-', '_' or '=' with
// single blanks between them, as "----", "== ==" or " ___ ".
int IsUnderlineLine(const char* line);

// Codes of ClassifyNumberCell.
enum NumberCellCode {
    kOtherCell = 1,
    kNumberCell = 2,
    kCurrencyCell = 3,
    kDateCell = 4,
    kTimeCell = 5,
    kFractionCell = 6,
    kCurrencyWithSlashCell = 7,
    kDottedNumberCell = 8, // four groups, as an address or a version
};

// The kind of number a table cell holds, emptyCode for an empty cell. Rule
// sets 1 and 2 ask for stricter evidence and accept more decoration
// (blanks, brackets, signs).
int ClassifyNumberCell(int ruleSet, int emptyCode, const char* cell);

} // namespace vpg
