/*
 * Parses a command line into the settings that the apply methods use. The constructor checks the
 * lead, takes the keyword, replaces the escapes, splits the rest at its double quotes in the
 * layout of the keyword's kind and then checks the parts. Escapes must go before the split,
 * because a quote inside a text would otherwise end it; a marker character stands in for such
 * quotes until the split is done. Once the keyword is known, an error no longer ends the parsing,
 * so one line can bring several reports.
 */
#include "engine/directives/TextCommand.h"
#include "foundation/MessageSink.h"
#include "policies/FC.h"

namespace vpg {
namespace {

// Stands for escaped characters while a command is split into fields.
constexpr char kMarker = '\x1B';
constexpr const char* kMarkerText = "\x1B";

struct Word {
    const char* word;
    int code;
};

const Word kKinds[] = {{"ignore_line", kIgnoreLine},    {"treat_line", kTreatLine},
                       {"meta_tag_line", kMetaTagLine}, {"remove_text", kRemoveText},
                       {"replace_text", kReplaceText},  {"replace_line", kReplaceLine}};

// The codes must stay equal to the match type constants of the header, with which the apply
// methods compare them. The same goes for the position and replacement mode tables below.
const Word kMatchTypes[] = {
    {"exact_string", 1}, {"string", 2}, {"exact_phrase", 3}, {"phrase", 4}, {"wildcard", 6}};

const Word kPositions[] = {{"starting_with", 1}, {"containing", 2}};

const Word kReplacementModes[] = {{"by_string", 1}, {"by_character", 5}};

const Word kLineKinds[] = {
    {"as_Heading_1", 111},    {"as_Heading_2", 112},       {"as_Heading_3", 113},
    {"as_Heading_4", 114},    {"as_Heading_5", 115},       {"as_Heading_6", 116},
    {"as_bullet", 210},       {"as_number_bullet", 211},   {"as_alpha_bullet", 212},
    {"as_roman_bullet", 213}, {"as_capalpha_bullet", 214}, {"as_caproman_bullet", 215},
    {"as_new_page", 2},       {"as_quoted", 235},
};

// The code of a word of a table (whole word, any case); 0 for none.
template <int N> int CodeOf(const Word (&table)[N], const String& word) {
    for (const Word& entry : table) {
        if (word.Equals(entry.word, 0, 0)) {
            return entry.code;
        }
    }
    // No table holds the code 0, so callers can take it as "unknown word".
    return 0;
}

// Fields count from 1. With the quote as separator, the words outside the quotes get the odd
// numbers and the quoted texts the even ones: in starting_with string "abc" field 1 holds the two
// words and field 2 is abc.
String Field(const String& text, int n) {
    String field;
    text.GetField(n, '"', field);
    return field;
}

String Trimmed(const String& text) {
    String result(text);
    result.Trim(0, nullptr);
    return result;
}

// Trimmed, with runs of blanks and tabs reduced to their first character.
String Reduced(const String& text) {
    String result = Trimmed(text);
    result.CollapseBlanks();
    return result;
}

String WordOf(const String& text, int n) {
    String word;
    text.GetField(n, ' ', word);
    return word;
}

// Backslash escapes and doubled quotes of a command, with the marker
// standing for the quotes that belong to the texts.
void ReplaceEscapes(String& text) {
    if (text.Contains("\\\\")) {
        text.ReplaceAll("\\\\", kMarkerText, 0, 1);
    }
    text.ReplaceAll("\\n", "\n", 0, 1);
    text.ReplaceAll("\\t", "\t", 0, 1);
    text.ReplaceAll(kMarkerText, "\\", 0, 1);
    if (text.Contains("\"\"")) {
        // Three quotes after a blank are an opening quote and a doubled one. They go before the
        // plain pairs, which would otherwise take the opening quote as half of a pair; the next
        // step does the same for a closing quote. So "say ""hi"" now" stays one field and later
        // reads say "hi" now.
        text.ReplaceAll(" \"\"\"", " \"\x1B", 0, 1);
        text.ReplaceAll("\"\"\" ", "\x1B\" ", 0, 1);
        text.ReplaceAll("\"\"", kMarkerText, 0, 1);
    }
}

// A message as shown: the quotes that the marker stands for as written.
String Shown(const String& commandText) {
    String shown(commandText);
    shown.ReplaceAll(kMarkerText, "\"\"", 0, 1);
    return shown;
}

// Removes the first occurrence (exact case) of a text.
void RemoveFirst(String& text, const String& part) {
    // A word or text that the command lacks arrives here empty, and there is nothing to search
    // for.
    if (part.GetLength() > 0) {
        text.Replace(0, part.GetText(), "", 1, 1, nullptr, nullptr);
    }
}

// The words and texts of a command before they are checked.
struct CommandParts {
    String positionWord;
    String typeWord;
    String matchText;
    String lineKindWord;
    String applyToWord;
    String applyToNumber;
    String metaName;
    String optionWord;
    String modeWord;
    String replacement;
    String trailing;
};

void SplitReplaceLine(String& commandText, CommandParts& parts) {
    const String first = Reduced(Field(commandText, 1));
    parts.positionWord = WordOf(first, 1);
    parts.typeWord = WordOf(first, 2);
    parts.matchText = Field(commandText, 2);
    // The pieces are cut from left to right, since each cut takes the first occurrence: with the
    // type word string gone, a match text "string" is found in its own place. From containing
    // string "abc" by_string "new" the cuts leave a pair of quotes, then by_string "new".
    // KeepFrom(2) drops that pair, and the fields are counted afresh from the mode word.
    RemoveFirst(commandText, parts.positionWord);
    RemoveFirst(commandText, parts.typeWord);
    RemoveFirst(commandText, parts.matchText);
    commandText.Trim(0, nullptr);
    if (commandText.StartsWith("\"", 1)) {
        commandText.KeepFrom(2);
        commandText.Trim(0, nullptr);
    }
    parts.modeWord = Trimmed(Field(commandText, 1));
    parts.replacement = Field(commandText, 2);
    parts.trailing = Field(commandText, 3);
}

void SplitFields(int kind, String& commandText, CommandParts& parts) {
    switch (kind) {
    case kIgnoreLine:
    case kTreatLine: {
        const String first = Reduced(Field(commandText, 1));
        parts.positionWord = WordOf(first, 1);
        parts.typeWord = WordOf(first, 2);
        parts.matchText = Field(commandText, 2);
        if (kind == kIgnoreLine) {
            parts.trailing = Field(commandText, 3);
            break;
        }
        const String rest = Reduced(Field(commandText, 3));
        parts.lineKindWord = WordOf(rest, 1);
        const String second = WordOf(rest, 2);
        // Only the beginning is compared, so a misspelt word such as apply_tox is kept as the
        // apply_to word and reported as invalid by the constructor, not taken for trailing text.
        if (second.StartsWith("apply_to", 0)) {
            parts.applyToWord = second;
            parts.applyToNumber = WordOf(rest, 3);
            parts.trailing = WordOf(rest, 4);
        } else {
            parts.trailing = second;
        }
        break;
    }
    case kMetaTagLine: {
        // This layout starts with a quoted name, so field 1 is what precedes the first quote and
        // the words come third.
        parts.metaName = Field(commandText, 2);
        const String words = Trimmed(Field(commandText, 3));
        parts.positionWord = WordOf(words, 1);
        parts.typeWord = WordOf(words, 2);
        parts.matchText = Field(commandText, 4);
        parts.optionWord = Trimmed(Field(commandText, 5));
        parts.trailing = Field(commandText, 6);
        break;
    }
    case kRemoveText:
    case kReplaceText:
        parts.typeWord = Trimmed(Field(commandText, 1));
        parts.matchText = Field(commandText, 2);
        if (kind == kRemoveText) {
            parts.trailing = Field(commandText, 3);
            break;
        }
        parts.modeWord = Trimmed(Field(commandText, 3));
        parts.replacement = Field(commandText, 4);
        parts.trailing = Field(commandText, 5);
        break;
    default:
        SplitReplaceLine(commandText, parts);
        break;
    }
}

} // namespace

TextCommand::TextCommand(FC& policies, const String& line) : CommandText(line) {
    // Reports and clears Valid but does not leave the constructor; a caller that cannot go on has
    // to return itself.
    auto reject = [&](const String& message) {
        policies.messageBuffer = Shown(message);
        policies.Message(policies.messageBuffer.GetText(), kErrorLevel);
        Valid = 0;
    };
    int colon = -1;
    String lead(line);
    // The lead runs up to the first colon. Without a colon the whole line becomes the lead; with
    // the colon added it is not found in the line, nothing is removed, and the line's first word
    // is then checked as the keyword.
    if (lead.FindChar(0, ':', colon, 1)) {
        lead.Truncate(colon);
    }
    lead.AppendChar(':');
    if (lead.FindNoCase("Text command") == nullptr) {
        reject(String("POLICY: This is not a text command"));
        return;
    }
    String commandText(line);
    RemoveFirst(commandText, lead);
    commandText.Trim(0, nullptr);
    const String keyword = WordOf(commandText, 1);
    RemoveFirst(commandText, keyword);
    commandText.Trim(0, nullptr);
    // Runs are collapsed before the escapes are replaced, so tabs written as \t are not yet blanks
    // and survive.
    commandText.CollapseBlanks();
    ReplaceEscapes(commandText);
    Kind = CodeOf(kKinds, keyword);
    if (Kind == 0) {
        reject(String("POLICY: Unknown text command \"") + keyword + "\"");
        return;
    }
    // Splitting a replace_line command cuts pieces out of commandText; this copy keeps the text
    // whole for the messages of the other kinds.
    const String escapedText(commandText);
    CommandParts parts;
    SplitFields(Kind, commandText, parts);
    // The quotes can return only now, when no more splitting at quotes follows.
    parts.matchText.ReplaceChar(0, kMarker, '"', 0);
    parts.replacement.ReplaceChar(0, kMarker, '"', 0);
    // Valid from here on unless a check below rejects; each check runs whatever the earlier ones
    // found.
    Valid = 1;
    if (parts.matchText.ContainsChar('\n')) {
        reject(String("POLICY: \n not allowed in match expression"));
    }
    MatchType = CodeOf(kMatchTypes, parts.typeWord);
    if (MatchType == 0) {
        reject(String("POLICY: Unknown text data type \"") + parts.typeWord + "\"");
    }
    MatchText = parts.matchText;
    if (MatchType == 2 || MatchType == 3) {
        MatchText.Trim(0, nullptr);
    }
    // Tested after the trimming, so a match text of blanks alone counts as missing for the two
    // types trimmed above.
    if (MatchText.GetLength() == 0) {
        reject(String("POLICY: No Match expression supplied"));
    }
    if (Kind == kReplaceText || Kind == kReplaceLine) {
        ReplacementMode = CodeOf(kReplacementModes, parts.modeWord);
        if (ReplacementMode == 0) {
            reject(String("POLICY: Unknown text data type \"") + parts.modeWord + "\"");
        }
        // A fill character may be written in quotes of its own: '*' has length 3 and is reduced to
        // the *. Otherwise the apply methods, which take the first character, would fill with the
        // quote.
        if (ReplacementMode == 5 && parts.replacement.GetLength() == 3 &&
            (parts.replacement.StartsWith("\"", 1) || parts.replacement.StartsWith("'", 1))) {
            parts.replacement.KeepSubstring(1, 1);
        }
        Replacement = parts.replacement;
        if (Replacement.GetLength() == 0) {
            reject(String("POLICY: No replacement text supplied"));
        }
    }
    if (Kind == kMetaTagLine) {
        MetaName = parts.metaName;
        if (MetaName.GetLength() == 0) {
            reject(String("POLICY: No META tag name supplied"));
        }
    }
    // Only these kinds look at Position when applied; for the others it stays 0.
    if (Kind == kIgnoreLine || Kind == kTreatLine || Kind == kMetaTagLine) {
        Position = CodeOf(kPositions, parts.positionWord);
        if (Position == 0) {
            reject(String("POLICY: Text command error.  Unexpected keyword \"") +
                   parts.positionWord + "\"");
        }
    }
    if (Kind == kTreatLine) {
        const int lineKind = CodeOf(kLineKinds, parts.lineKindWord);
        if (lineKind == 0) {
            reject(String("POLICY: text command - unknown line type \"") + escapedText + "\"");
        } else {
            LineKind = lineKind;
        }
        if (parts.applyToWord.GetLength() > 0) {
            int offset = 0;
            if (parts.applyToWord.Equals("apply_to", 0, 0) &&
                parts.applyToNumber.ParseNumber('1', &offset)) {
                ApplyTo = offset;
            } else {
                reject(String("POLICY: text command - invalid apply_to \"") + escapedText + "\"");
            }
        }
    }
    if (Kind == kMetaTagLine) {
        // The option may be left out; any other word in its place is an error.
        if (parts.optionWord.Equals("remove_match_text", 0, 0)) {
            RemoveMatchText = 1;
        } else if (parts.optionWord.GetLength() > 0) {
            reject(String("POLICY: Text command error.  Unexpected keyword \"") + parts.optionWord +
                   "\"");
        }
    }
    parts.trailing.Trim(0, nullptr);
    if (!Valid || parts.trailing.GetLength() > 0) {
        // The closing report goes through reject, which clears Valid, so the state is saved and
        // put back. Trailing words alone are therefore reported but leave the command valid, and
        // the list keeps it.
        const int valid = Valid;
        reject(String("POLICY: text command not processed \"") +
               (Kind == kReplaceLine ? commandText : escapedText) + "\"");
        Valid = valid;
    }
}

} // namespace vpg
