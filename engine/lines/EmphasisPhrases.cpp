/*
 * Turns phrases between two markers, such as *so much more*, into markup, one convention per call.
 * The finder goes through the text from marker to marker: a start with a valid end after it is
 * converted at once, while an end without a start makes it walk back through the earlier lines. A
 * usable start found there is replaced in that line, and both lines note a pending phrase with
 * marker, markup and position. The text given is not changed during the search, as the offsets
 * refer to it; the result is built aside and assigned at the end.
 */
#include "engine/lines/ConversionText.h"
#include "engine/lines/Emphasis.h"
#include "engine/lines/OutputTypes.h"
#include "engine/lines/SourceLine.h"
#include "engine/lines/UrlWord.h"
#include "policies/FC.h"

#include <cstring>
#include <memory>

namespace vpg {

namespace {

// WalkBack takes at most this many steps, blank lines included.
constexpr int kMostLinesBack = 20;
// The line types that WalkBack may cross; a line of any other type ends the walk.
constexpr int kTextType = 0;
constexpr int kBlankType = 1;
constexpr int kNewParagraphType = 3;

bool MayPrecedeStart(char c) {
    return c == ' ' || c == ',' || c == '"' || c == '\'' || c == '-' || c == '(' || c == '[' ||
           c == '{' || c == '<' || c == '\xA1' || c == '\xBF';
}

bool MayFollowEnd(char c) {
    // strchr also finds the terminator of the list, so NUL has to be ruled out first.
    return c != '\0' && std::strchr(" \t!\"')-,.:;>?]}", c) != nullptr;
}

bool IsMarkerCharacter(char c) {
    return c == '$' || c == '*' || c == '_';
}

// A marker at position that may open a phrase: at the start or after a
// blank, bracket or quote, and not followed by '$', '*' or '_'.
bool IsStartAt(const String& text, int position, int markerLength) {
    const char* p = text.GetText();
    // A doubled marker is refused: in "**note" the first '*' is followed by another, and the
    // second is not preceded by an allowed character. For a marker that ends the text the second
    // test reads the terminator.
    return (position == 0 || MayPrecedeStart(p[position - 1])) &&
           !IsMarkerCharacter(p[position + markerLength]);
}

// A marker at position that may close a phrase: at the end or before a
// blank or punctuation, and not after '$', '*' or '_'.
bool IsEndAt(const String& text, int position, int markerLength) {
    const char* p = text.GetText();
    const int after = position + markerLength;
    return (after >= text.GetLength() || MayFollowEnd(p[after])) &&
           (position == 0 || !IsMarkerCharacter(p[position - 1]));
}

bool HoldsMarkup(const String& text, const String& markup) {
    // Empty markup counts as not held, so that it never stops a conversion.
    return markup.GetLength() > 0 && text.Contains(markup.GetText());
}

void ReplaceOwned(std::unique_ptr<String>& owned, const String& text) {
    owned = std::make_unique<String>(text);
}

// Where a phrase that ends in this line began in an earlier one.
struct PhraseStart {
    // Null when no earlier line has a usable start; it is set only when the finder has a line of
    // its own.
    SourceLine* line = nullptr;
    int position = -1;
    // A blank line lies between start and end; such a start is reported, not used.
    bool blankPassed = false;
};

// The phrases of one convention in a text. The text is read as it was
// given and rebuilt behind the search, so that neither the search for an
// end after many unclosed starts nor many conversions in a long line
// grow with the square of its length.
class PhraseFinder {
public:
    // The strings are kept as references and must outlive the finder.
    PhraseFinder(FC& fc, const String& startMarker, const String& endMarker,
                 const String& startMarkup, const String& endMarkup, const String& text,
                 SourceLine* line)
        : fc_(fc), startMarker_(startMarker), endMarker_(endMarker), startMarkup_(startMarkup),
          endMarkup_(endMarkup), text_(text), line_(line),
          sameMarkers_(startMarker.Equals(endMarker, 1, 0) != 0), urls_(fc) {
        text.Find(0, startMarker.GetText(), firstStart_, 1, 0);
    }

    // The number of phrases converted; rebuilt holds the text when above 0.
    int Run(String& rebuilt);

private:
    int Find(const String& marker, int from) const {
        int position = -1;
        text_.Find(from, marker.GetText(), position, 1, 0);
        return position;
    }
    // A marker inside a URL neither opens nor closes a phrase.
    bool IsStart(const String& text, int position) {
        return IsStartAt(text, position, startMarker_.GetLength()) &&
               !urls_.Contains(text, position);
    }
    bool IsEnd(const String& text, int position) {
        return IsEndAt(text, position, endMarker_.GetLength()) && !urls_.Contains(text, position);
    }
    int NextValidEnd(int from);
    void HandleStart(int start);
    void HandlePhrase(int start, int end);
    void HandleLoneEnd(int end);
    const PhraseStart& WalkBack();
    int FindStartInLine(const SourceLine& line);
    void MarkPendingPhrase(const PhraseStart& start, int end);
    void Report(const char* text, int level) { fc_.Message(text, level); }

    FC& fc_;
    const String& startMarker_;
    const String& endMarker_;
    const String& startMarkup_;
    const String& endMarkup_;
    const String& text_;
    SourceLine* line_;
    const bool sameMarkers_;
    // The first start marker of the whole text, valid or not, which tells Run whether an end has
    // any start before it.
    int firstStart_ = -1;
    String* rebuilt_ = nullptr;
    // A trimmed copy of the phrase for the tests only; the rebuilt text gets the blanks as they
    // were.
    String phrase_;
    // Once something is converted, the text before this offset is already in the rebuilt text. It
    // never passes position_, so the ranges appended have no negative length.
    int copied_ = 0;
    int position_ = 0;
    int converted_ = 0;
    // The last search for a valid end, and the last walk back: both stay
    // true until the text or the earlier lines change.
    int endSearchFrom_ = -1;
    int endFound_ = -1;
    bool walked_ = false;
    PhraseStart walk_;
    UrlWordFinder urls_;
};

int PhraseFinder::Run(String& rebuilt) {
    rebuilt_ = &rebuilt;
    rebuilt.Clear();
    if (startMarker_.GetLength() == 0 || endMarker_.GetLength() == 0) {
        return 0;
    }
    for (;;) {
        const int start = Find(startMarker_, position_);
        // Equal markers give one position for both roles. The start is tried first, so the '*' in
        // "a * b", valid as either, is taken as a start.
        const int end = sameMarkers_ ? start : Find(endMarker_, position_);
        if (start < 0 && end < 0) {
            break;
        }
        if (sameMarkers_) {
            if (IsStart(text_, start)) {
                HandleStart(start);
            } else if (IsEnd(text_, end)) {
                HandleLoneEnd(end);
            } else {
                // Neither role fits, as for the '_' between two letters in "snake_case".
                position_ = start + 1;
            }
        } else if (start >= 0 && (end < 0 || start < end)) {
            if (IsStart(text_, start)) {
                HandleStart(start);
            } else {
                position_ = start + 1;
            }
        } else if (firstStart_ < 0 || firstStart_ > end) {
            // No start marker at all stands before this end, so the phrase can only have begun in
            // an earlier line.
            HandleLoneEnd(end);
        } else {
            // A start marker before this end was refused or used already, so the earlier lines are
            // not searched.
            position_ = end + endMarker_.GetLength();
        }
    }
    // With nothing converted the rebuilt text stays empty, and the caller keeps its own.
    if (converted_ > 0) {
        AppendRange(rebuilt, text_.GetText() + copied_, text_.GetLength() - copied_);
    }
    return converted_;
}

int PhraseFinder::NextValidEnd(int from) {
    // The last answer holds for each later start up to the end it found: with an end at 40 found
    // from 10, a search from 25 gives 40 too, and one from 41 is made anew. When none was found
    // from 10, none follows from 25 either.
    if (endSearchFrom_ >= 0 && from >= endSearchFrom_ && (endFound_ < 0 || from <= endFound_)) {
        return endFound_;
    }
    endSearchFrom_ = from;
    endFound_ = -1;
    for (int end = Find(endMarker_, from); end >= 0; end = Find(endMarker_, end + 1)) {
        if (IsEnd(text_, end)) {
            endFound_ = end;
            break;
        }
    }
    return endFound_;
}

void PhraseFinder::HandleStart(int start) {
    const int end = NextValidEnd(start + startMarker_.GetLength());
    if (end < 0) {
        position_ = start + 1; // it may begin a phrase that ends in a later line
        return;
    }
    HandlePhrase(start, end);
}

void PhraseFinder::HandlePhrase(int start, int end) {
    const int inside = start + startMarker_.GetLength();
    phrase_.Clear();
    AppendRange(phrase_, text_.GetText() + inside, end - inside);
    phrase_.Trim(0, nullptr);
    // With only blanks between the markers the end marker is not used up, so with equal markers it
    // may still open a phrase.
    if (phrase_.GetLength() == 0) {
        position_ = start + 1;
        return;
    }
    // Set before the markup test, so that a phrase refused there is passed over whole; it is then
    // copied unchanged with the next range.
    position_ = end + endMarker_.GetLength();
    if (HoldsMarkup(phrase_, startMarkup_) || HoldsMarkup(phrase_, endMarkup_)) {
        Report("INFO: Ignoring potential emphasis phrase because it contains other markup", 7);
        return;
    }
    // In "a *b c* d" start is 2, inside 3 and end 6: "a " and "b c" are copied with the markup
    // around the latter, copied_ becomes 7, and Run adds the last " d".
    AppendRange(*rebuilt_, text_.GetText() + copied_, start - copied_);
    *rebuilt_ += startMarkup_;
    AppendRange(*rebuilt_, text_.GetText() + inside, end - inside);
    *rebuilt_ += endMarkup_;
    copied_ = position_;
    ++converted_;
}

void PhraseFinder::HandleLoneEnd(int end) {
    // Moved on first, so that each refusal below still brings the search forward.
    position_ = end + endMarker_.GetLength();
    const PhraseStart& start = WalkBack();
    // A finder without a line of its own gets no start from the walk and stops here, so
    // MarkPendingPhrase can rely on line_.
    if (start.line == nullptr) {
        Report("INFO: Ignoring potential emphasis because cannot locate start", 1);
    } else if (start.blankPassed) {
        Report("INFO: Ignoring potential emphasis phrase because it spans blank lines", 7);
    } else if (!IsEnd(text_, end)) {
        // With unequal markers Run has not tested this end marker, so that is done only here.
        Report("INFO: Ignoring potential emphasis markup, start not found", 1);
    } else if (line_ != nullptr && line_->HasFlag(Preformatted)) {
        Report("INFO: Ignoring potential emphasis in pre-formatted region", 7);
    } else {
        MarkPendingPhrase(start, end);
    }
}

// The walk is made once and its result reused for further lone ends in this line, until
// MarkPendingPhrase changes an earlier line. One blank line may be passed, but only so that the
// report can name it; a second one, a line of another type or a preformatted line ends the walk.
const PhraseStart& PhraseFinder::WalkBack() {
    if (walked_) {
        return walk_;
    }
    walked_ = true;
    walk_ = PhraseStart();
    SourceLine* earlier = line_ != nullptr ? line_->pGetPrevious() : nullptr;
    for (int steps = 0; earlier != nullptr && steps < kMostLinesBack;
         ++steps, earlier = earlier->pGetPrevious()) {
        const int type = earlier->Type;
        if ((type != kTextType && type != kBlankType && type != kNewParagraphType) ||
            earlier->HasFlag(Preformatted)) {
            break;
        }
        if (type == kBlankType) {
            if (walk_.blankPassed) {
                break;
            }
            walk_.blankPassed = true;
            continue;
        }
        // A line whose start already waits for its end is passed over, not searched.
        if (!earlier->PhraseStartPending) {
            const int position = FindStartInLine(*earlier);
            if (position >= 0) {
                walk_.line = earlier;
                walk_.position = position;
                return walk_;
            }
        }
        if (walk_.blankPassed) {
            break; // the line before a blank line is the last one looked at
        }
    }
    return walk_;
}

// The first valid start marker of an earlier line: after its last tag or
// group when it holds markup of this convention already.
int PhraseFinder::FindStartInLine(const SourceLine& line) {
    // Earlier conversions in that line are skipped by starting at its last '>' or '}', so a marker
    // before that place is not taken. For other output types the search starts at 0.
    int from = 0;
    if (HoldsMarkup(line, startMarkup_) || HoldsMarkup(line, endMarkup_)) {
        const int outputType = fc_.GetOutputType();
        const char* close = outputType == HtmlLikeOutput  ? ">"
                            : outputType == RtfLikeOutput ? "}"
                                                          : nullptr;
        int last = -1;
        for (int p = -1; close != nullptr && line.Find(last + 1, close, p, 1, 0);) {
            last = p;
        }
        from = last >= 0 ? last : 0;
    }
    int position = -1;
    for (int p = from; line.Find(p, startMarker_.GetText(), position, 1, 0); p = position + 1) {
        if (IsStart(line, position)) {
            return position;
        }
    }
    return -1;
}

// Replaces the start marker inside the earlier line and the end marker in the rebuilt text.
// Marker, markup and position are left with each line, since the markers themselves no longer
// stand in the texts.
void PhraseFinder::MarkPendingPhrase(const PhraseStart& start, int end) {
    SourceLine& earlier = *start.line;
    const bool overlapping = earlier.PhraseStartMarker || earlier.PhraseStartReplacement ||
                             line_->PhraseStartMarker || line_->PhraseStartReplacement ||
                             line_->PhraseEndMarker || line_->PhraseEndReplacement;
    // A line has room for one start and one end. Older notes of a start in either line, and of an
    // end in this one, are dropped before the new pair is stored.
    if (overlapping) {
        earlier.PhraseStartMarker.reset();
        earlier.PhraseStartReplacement.reset();
        if (line_->PhraseStartMarker || line_->PhraseStartReplacement) {
            line_->PhraseStartMarker.reset();
            line_->PhraseStartReplacement.reset();
            line_->PhraseStartPending = 0;
            line_->PhraseStartPosition = -1;
        }
        line_->PhraseEndMarker.reset();
        line_->PhraseEndReplacement.reset();
        Report("WARNING: Overlapping emphasis discarded", 10);
    }
    earlier.ReplaceRange(start.position, startMarker_.GetLength(), startMarkup_.GetText());
    earlier.PhraseStartPending = 1;
    earlier.PhraseStartPosition = start.position;
    ReplaceOwned(earlier.PhraseStartMarker, startMarker_);
    ReplaceOwned(earlier.PhraseStartReplacement, startMarkup_);
    AppendRange(*rebuilt_, text_.GetText() + copied_, end - copied_);
    line_->PhraseEndPending = 1;
    // An offset in the rebuilt text, taken before the markup is added; later conversions only
    // append, so it stays valid.
    line_->PhraseEndPosition = rebuilt_->GetLength();
    ReplaceOwned(line_->PhraseEndMarker, endMarker_);
    ReplaceOwned(line_->PhraseEndReplacement, endMarkup_);
    *rebuilt_ += endMarkup_;
    copied_ = end + endMarker_.GetLength();
    ++converted_;
    walked_ = false; // the earlier line has changed
    urls_.Forget();
}

} // namespace

// Returns the number of phrases converted, a pending end counted as one. The line may be null, and
// then no phrase is sought across lines.
int FindEmphasisPhrases(FC& fc, const String& startMarker, const String& endMarker,
                        const String& startMarkup, const String& endMarkup, String& text,
                        SourceLine* line) {
    String rebuilt;
    PhraseFinder finder(fc, startMarker, endMarker, startMarkup, endMarkup, text, line);
    const int converted = finder.Run(rebuilt);
    if (converted > 0) {
        // Assigned only now, since the finder reads text by reference while it runs.
        text = rebuilt;
    }
    return converted;
}

} // namespace vpg
