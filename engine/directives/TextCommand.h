#pragma once

#include "foundation/String.h"

namespace vpg {

class FC;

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
};

} // namespace vpg
