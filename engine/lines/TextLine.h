#pragma once

#include "foundation/String.h"

namespace vpg {

class Context;
class FC;
class LineFile;
class TagWorkArea;

// One line of text on its way through the engine: the current text is the
// line's own String, beside it the text as read, the neighbouring lines, the
// line type code and the length of the first word. The reader passes every
// physical line through the hooks below; the line writers and the page
// layout cut long texts into segments with the wrap-point search.
class TextLine : public String {
public:
    // Empty texts, no neighbours, type 0, first-word length not measured.
    TextLine() = default;
    // As above, then linked after previous (a null previous leaves it unlinked).
    explicit TextLine(TextLine* previous);
    TextLine(const TextLine&) = delete;
    TextLine& operator=(const TextLine&) = delete;
    ~TextLine() override = default;

    // Empties the text unless keepText; type 0 and first-word length -1.
    // RawText and the links stay.
    void Reset(int keepText) {
        if (!keepText) {
            Clear();
        }
        Type = 0;
        FirstWordLength = -1;
    }
    // Links this line after previous: previous->Next (when previous is not
    // null) becomes this line, Previous becomes previous and Next null.
    void LinkAfter(TextLine* previous);
    // Expands tabs with the "TAB size" policy.
    void ExpandTabs(FC& fc);
    // Runs the policy set's text commands on the line: what they leave
    // becomes the current text.
    void ApplyTextCommands(FC& fc, TagWorkArea& workArea);

    // The longest line the class is meant for; nothing calls it.
    virtual int GetLineLimit() const;
    // Page markers, double spacing, character-set counters and soft line
    // breaks of one physical line. 1: the line is complete; 0: the line was
    // dropped or continues, and the reader appends the next physical line to
    // the text and calls again (a joined line stops growing at the line
    // limit of the reader).
    virtual int CountCharsetStatistics(FC& fc);
    virtual void SetType(int type);
    // Classifies the line; a plain text line is type 0.
    virtual void AnalyseLine(FC& fc, Context& context);
    // Removes one trailing carriage return; when it did, the text becomes
    // the text as read too. Returns the resulting length.
    virtual int PrepareRawLine(FC& fc);
    // The reading-time tidying; nothing for a plain text line.
    virtual void TidyLine(LineFile* reader, FC& fc, Context& context);

    // The next segment of the text from start, at most width characters,
    // ending at a wrap point. Each set is a zero-terminated text of
    // characters and may be null: break after any of breakAfter, after any
    // of breakAfterUnlessFullStop unless a '.' follows, before any of
    // breakBefore. 1 with the segment and the start of the next one; 0 when
    // start lies beyond the end of the text.
    virtual int GetWrappedPiece(int width, int start, const char* breakAfter,
                                const char* breakAfterUnlessFullStop, const char* breakBefore,
                                String& segment, int& nextStart, int doubleByte, int markup);

    // The last position (inclusive) of the segment that begins at start.
    // insideTag is always 0 here; markup serves the source-line version.
    virtual int FindWrapPoint(int start, int width, const char* breakAfter,
                              const char* breakAfterUnlessFullStop, const char* breakBefore,
                              int& position, int& insideTag, int doubleByte, int markup);

    String RawText;               // the text as read, before tidying
    TextLine* Previous = nullptr; // not owned
    TextLine* Next = nullptr;     // not owned
    int Type = 0;                 // the line type code; 0 not classified / ordinary text
    int FirstWordLength = -1;     // -1 not measured
};

// The wrap-point search and the cut of TextLine's own versions for a text
// that no line holds: text[0, length), which holds no NUL. Gives the last
// position (inclusive) of the segment that begins at start.
int FindTextWrapPoint(const char* text, int length, int start, int width, const char* breakAfter,
                      const char* breakAfterUnlessFullStop, const char* breakBefore,
                      int doubleByte);
int GetWrappedTextPiece(const char* text, int length, int width, int start, const char* breakAfter,
                        const char* breakAfterUnlessFullStop, const char* breakBefore,
                        String& segment, int& nextStart, int doubleByte);

} // namespace vpg
