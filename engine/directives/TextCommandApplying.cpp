/*
 * Runs parsed commands over one text. ApplyAll hands the text from command to command through two
 * buffers. ApplyTextCommand first copies its input to the output, then either edits that copy or,
 * for the kinds that act on a line, marks the line or records an entry and leaves the copy alone.
 * The phrase match types branch off to ApplyPhrase, which does the same work with whole-word
 * searches. Each command keeps its intermediate results in its own WorkTexts: the trimmed text in
 * 0, the expanded replacement in 1, the META content in 2.
 */
#include "engine/context/Context.h"
#include "engine/directives/OutputTags.h"
#include "engine/directives/TextCommand.h"
#include "engine/directives/TextCommandList.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/ScratchLine.h"
#include "engine/lines/SourceLine.h"
#include "foundation/Ascii.h"
#include "policies/FC.h"

namespace vpg {
namespace {

constexpr int kNotFound = -1;

// The place of match in text at or after start, or kNotFound.
int FindMatch(const String& text, const String& match, int start, int caseSensitive) {
    int position = kNotFound;
    text.Find(start, match.GetText(), position, caseSensitive, 0);
    return position;
}

// Only letters join a word: "cat" stands alone in "cat9" and "(cat)" but not in "cats". The edges
// of the text count as word ends, and the bounds are tested before a neighbour is read.
bool StandsAlone(const String& text, int position, int length) {
    const char* chars = text.GetText();
    const bool letterBefore = position > 0 && IsAsciiLetter(chars[position - 1]);
    const bool letterAfter =
        position + length < text.GetLength() && IsAsciiLetter(chars[position + length]);
    return !letterBefore && !letterAfter;
}

// The first occurrence at or after start that stands as a whole word: no
// ASCII letter directly before or after it; kNotFound when there is none.
int FindWholeWord(const String& text, const String& match, int start, int caseSensitive) {
    // A rejected place moves the search on by one character, not by the match length, so that an
    // overlapping occurrence is still tried. In "cats cat" the match "cat" fails at 0 and is found
    // at 5.
    for (int at = FindMatch(text, match, start, caseSensitive); at != kNotFound;
         at = FindMatch(text, match, at + 1, caseSensitive)) {
        if (StandsAlone(text, at, match.GetLength())) {
            return at;
        }
    }
    return kNotFound;
}

// Replaces every whole-word occurrence (replacement null: overwritten by
// the fill character), scanning on after each inserted text.
void ReplaceWholeWords(String& text, const String& match, const String* replacement, char fill,
                       int caseSensitive) {
    const int matchLength = match.GetLength();
    for (int at = FindWholeWord(text, match, 0, caseSensitive); at != kNotFound;) {
        int next = at + matchLength;
        if (replacement != nullptr) {
            text.ReplaceRange(at, matchLength, replacement->GetText());
            // Going on behind the inserted text keeps a replacement that contains the match from
            // being replaced again without end: "cat" at 4 replaced by "cat food" continues at 12.
            next = at + replacement->GetLength();
        } else {
            // Overwriting keeps the length of the text, so next already stands right behind the
            // match.
            for (int i = 0; i < matchLength; ++i) {
                text.pGetBuffer()[at + i] = fill;
            }
        }
        at = FindWholeWord(text, match, next, caseSensitive);
    }
}

// The text with its leading and trailing blanks and tabs removed.
void Trimmed(const String& text, String& out) {
    out = text;
    out.Trim(0, nullptr);
}

} // namespace

const String& TextCommand::ExpandedReplacement(FC& policies, TagWorkArea& workArea) {
    // The tag expansion works on a line, so the replacement goes through the work area's scratch
    // line. The result is copied out into WorkTexts[1], and the returned reference holds until
    // this command expands its replacement again.
    SourceLine& scratch = GetScratchLine(workArea);
    scratch.Reset(0);
    scratch.Assign(Replacement.GetText());
    RestoreEscapedBrackets(policies, workArea, scratch, 0);
    WorkTexts[1] = scratch;
    return WorkTexts[1];
}

const String& TextCommand::LineText(SourceLine* line, const String& input) const {
    return line != nullptr ? static_cast<const String&>(*line) : input;
}

void TextCommand::ApplyToLine(FC& policies, SourceLine* line, const String& text) {
    switch (Kind) {
    case kIgnoreLine:
        if (line != nullptr) {
            line->Type = kIgnoredType;
        }
        break;
    case kTreatLine: {
        SourceLine* target = line;
        // A negative ApplyTo walks back through the earlier lines: -2 takes two steps. When the
        // lines run out on the way, target becomes null and no line is typed.
        for (int step = ApplyTo; step < 0 && target != nullptr; ++step) {
            target = target->pGetPrevious();
        }
        if (target != nullptr) {
            target->Type = LineKind;
            target->FirstWordLength = LineKind;
        }
        break;
    }
    case kMetaTagLine: {
        Context* context = policies.pGetContext();
        // Entries are recorded only while the analysis state is set, so applying the command to
        // the same line in another pass adds no second entry.
        if (context == nullptr || !context->fileState.analysisState) {
            break;
        }
        String& content = WorkTexts[2];
        // The work is done on a copy, because removing the match text must not show in the line's
        // own text.
        content = text;
        if (RemoveMatchText) {
            content.Replace(0, MatchText.GetText(), "", 1, 1, nullptr, nullptr);
            content.Trim(0, nullptr);
        }
        context->fileState.AddMetaTag(*context, MetaName.GetText(), content.GetText());
        break;
    }
    default:
        break;
    }
}

int TextCommand::ApplyTextCommand(FC& policies, TagWorkArea& workArea, SourceLine* line,
                                  const String& input, String& out) {
    // Copied before any test, so every early return leaves the caller with the unchanged text.
    out = input;
    if (!Valid) {
        return 0;
    }
    if (MatchType == kExactPhraseMatch || MatchType == kPhraseMatch) {
        return ApplyPhrase(policies, workArea, line, input, out);
    }
    // The phrase types have left by now; of the types that remain only kStringMatch disregards
    // case.
    const int caseSensitive = MatchType == kStringMatch ? 0 : 1;
    // Replacing by character uses just the first character of the replacement, and a blank when
    // there is none.
    const char fill = Replacement.GetLength() > 0 ? Replacement.GetText()[0] : ' ';
    String& trimmed = WorkTexts[0];
    switch (Kind) {
    case kRemoveText:
        return out.Replace(0, MatchText.GetText(), "", 0, caseSensitive, nullptr, nullptr);
    case kReplaceText:
        if (ReplacementMode == kByString) {
            const String& replacement = ExpandedReplacement(policies, workArea);
            return out.Replace(0, MatchText.GetText(), replacement.GetText(), 0, caseSensitive,
                               nullptr, nullptr);
        }
        return out.Replace(0, MatchText.GetText(), nullptr, 0, caseSensitive, &fill, nullptr);
    case kReplaceLine: {
        Trimmed(out, trimmed);
        if (FindMatch(trimmed, MatchText, 0, caseSensitive) == kNotFound) {
            return 0;
        }
        const String& lineText = LineText(line, input);
        if (ReplacementMode == kByString) {
            const String& replacement = ExpandedReplacement(policies, workArea);
            return out.Replace(0, lineText.GetText(), replacement.GetText(), 0, 1, nullptr,
                               nullptr);
        }
        return out.Replace(0, lineText.GetText(), nullptr, 0, 1, &fill, nullptr);
    }
    // The three line kinds share this test. The position is judged on the trimmed text, so an
    // indented line can still satisfy starting_with; the text passed on is the untrimmed one.
    default: {
        Trimmed(out, trimmed);
        const int at = FindMatch(trimmed, MatchText, 0, caseSensitive);
        if (at == kNotFound || (Position == kStartingWith && at != 0)) {
            return 0;
        }
        ApplyToLine(policies, line, out);
        return 1;
    }
    }
}

int TextCommand::ApplyPhrase(FC& policies, TagWorkArea&, SourceLine* line, const String& input,
                             String& out) {
    out = input;
    const int caseSensitive = MatchType == kExactPhraseMatch ? 1 : 0;
    const char fill = Replacement.GetLength() > 0 ? Replacement.GetText()[0] : ' ';
    const String* replacement = ReplacementMode == kByString ? &Replacement : nullptr;
    String& trimmed = WorkTexts[0];
    Trimmed(out, trimmed);
    // This one search decides for every kind whether the command acts. Its result is also the
    // first whole-word place, which the starting_with test below compares with 0.
    const int at = FindWholeWord(trimmed, MatchText, 0, caseSensitive);
    if (at == kNotFound) {
        return 0;
    }
    switch (Kind) {
    case kRemoveText: {
        // An empty but non-null replacement deletes the words; a null one would make
        // ReplaceWholeWords overwrite them with the fill character.
        const String nothing;
        ReplaceWholeWords(out, MatchText, &nothing, fill, caseSensitive);
        return 1;
    }
    case kReplaceText:
        ReplaceWholeWords(out, MatchText, replacement, fill, caseSensitive);
        return 1;
    case kReplaceLine: {
        const String& lineText = LineText(line, input);
        return out.Replace(0, lineText.GetText(), replacement ? replacement->GetText() : nullptr, 1,
                           1, &fill, nullptr);
    }
    default:
        // For "cat" the text "cats cat" is refused here: the first whole word lies at 5, although
        // the text begins with the same letters.
        if (Position == kStartingWith && at != 0) {
            return 0;
        }
        ApplyToLine(policies, line, out);
        return 1;
    }
}

int TextCommandList::ApplyAll(FC& policies, TagWorkArea& workArea, SourceLine* line,
                              const String& source, String& out) {
    // The source is copied first and out is written last, so a caller may pass the same String for
    // both.
    workText_ = source;
    for (const std::unique_ptr<TextCommand>& command : commands_) {
        // Add keeps valid commands only, but Append copies a command in whatever state it is, so
        // validity is tested here as well.
        if (!command->Valid) {
            continue;
        }
        command->ApplyTextCommand(policies, workArea, line, workText_, appliedText_);
        // Two texts are needed because a command may not write into its own input. The command's
        // return value is not used: later commands run whether or not this one acted.
        workText_ = appliedText_;
    }
    out = workText_;
    return 1;
}

} // namespace vpg
