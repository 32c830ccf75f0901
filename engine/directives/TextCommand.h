#pragma once

#include "foundation/String.h"

namespace vpg {

class FC;
class SourceLine;
class TagWorkArea;

// The kinds of text command.
inline constexpr int kIgnoreLine = 1;
inline constexpr int kTreatLine = 2;
inline constexpr int kMetaTagLine = 3;
inline constexpr int kRemoveText = 4;
inline constexpr int kReplaceText = 5;
inline constexpr int kReplaceLine = 6;

// The match types; the phrase types count whole words only.
inline constexpr int kExactStringMatch = 1;
inline constexpr int kStringMatch = 2; // without regard to case
inline constexpr int kExactPhraseMatch = 3;
inline constexpr int kPhraseMatch = 4; // without regard to case
inline constexpr int kWildcardMatch = 6;

inline constexpr int kStartingWith = 1;
inline constexpr int kByString = 1;
inline constexpr int kByCharacter = 5;

// One text command of a text-command file or of a table format: what to
// look for in an input line (a match text, a match type and where it may
// stand) and what to do with the line (drop it, give it a line type, make a
// META entry of it, delete or replace the text, replace the line).
class TextCommand {
public:
    TextCommand() = default;
    // Parses a command line ("Text command : " and the command); Valid tells
    // the outcome, and every error is reported through the policy set.
    TextCommand(FC& policies, const String& line);
    virtual ~TextCommand() = default;
    // Copies every member but the work texts.
    TextCommand(const TextCommand& other);
    TextCommand& operator=(const TextCommand&) = delete;

    // Applies the command to the input text (out may not be the input): the
    // text kinds change the text; ignore_line and treat_line act on the line
    // (nothing without one) and meta_tag_line records a META entry in the
    // analysis pass, leaving the text as it is. An invalid command changes
    // nothing. 1 when the command acted.
    int ApplyTextCommand(FC& policies, TagWorkArea& workArea, SourceLine* line, const String& input,
                         String& out);
    // ApplyTextCommand of the phrase match types: only whole-word
    // occurrences count, and replacements are inserted as written.
    int ApplyPhrase(FC& policies, TagWorkArea& workArea, SourceLine* line, const String& input,
                    String& out);

    // 1 when the command parsed without error.
    int Valid = 0;
    // The command line as given to the parser.
    String CommandText;
    // 1 ignore_line, 2 treat_line, 3 meta_tag_line, 4 remove_text,
    // 5 replace_text, 6 replace_line; 0 until the keyword is known.
    int Kind = 0;
    // 1 exact_string, 2 string, 3 exact_phrase, 4 phrase, 6 wildcard.
    int MatchType = 0;
    // 1 starting_with, 2 containing.
    int Position = 0;
    String MatchText;
    String MetaName;
    int RemoveMatchText = 0;
    // 1 by_string, 5 by_character, 0 none.
    int ReplacementMode = 0;
    String Replacement;
    // The line type that treat_line gives; -3 for none.
    int LineKind = -3;
    // treat_line's line offset.
    int ApplyTo = 0;
    // Scratch texts of the apply operations.
    String WorkTexts[5];

private:
    // The replacement of replace_text and replace_line by_string, with its
    // output tags expanded (into WorkTexts[1]).
    const String& ExpandedReplacement(FC& policies, TagWorkArea& workArea);
    // ignore_line, treat_line and meta_tag_line once their match was found.
    void ApplyToLine(FC& policies, SourceLine* line, const String& text);
    // The text of the line that replace_line replaces.
    const String& LineText(SourceLine* line, const String& input) const;
};

} // namespace vpg
