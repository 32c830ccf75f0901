#pragma once

#include "foundation/String.h"
#include "foundation/StringList.h"
#include "foundation/TextFile.h"

namespace vpg {

class Context;
class FC;
class TextLine;

// A text file that delivers source lines into line objects and writes lines
// wrapped at a width. Before the next line of the file it delivers the lines
// of its queue: built-in definition lines, the lines it generates itself and
// the pieces of lines it has split.
class LineFile : public TextFile {
public:
    // Pieces are joined into one line up to this length, so that a file
    // without line ends cannot grow one text beyond what a String holds.
    static constexpr int kLongestJoinedLine = 16 * 1024 * 1024;

    LineFile() = default;
    ~LineFile() override = default;

    using TextFile::WriteLine;
    // 0 while the file is being read; else the line wrapped at the wrap width.
    virtual int WriteLine(TextLine& line);
    // The next line into the line object (whose text the caller has
    // emptied): queued lines first, then the file, with the lines to skip
    // dropped, pieces cut at 10,000 characters joined (up to
    // kLongestJoinedLine characters; a longer run without a line end goes on
    // in the next line), a line split at its
    // first form feed, raw-line preparation, text commands (when asked and
    // with a context), tab expansion and the line's own tidying. 1 and the
    // line, or 0 at the end of the input. The context may be null (a policy
    // set without one): no text commands and no tidying then.
    virtual int ReadSourceLine(TextLine& line, FC& fc, Context* context, int applyTextCommands);

    // Line wrapping: break after any of the first set, after any of the
    // second unless a full stop follows, before any of the third.
    String breakAt = "\n\t ";
    String secondBreakSet = ")]}>,;";
    String thirdBreakSet = "([{<!=+-\"";
    int wrapWidth = 80;
    // Lines to deliver before the next line of the file, from the read index on.
    StringList pendingLines;
    int pendingReadIndex = 0;
    // The end-of-input lines have been queued.
    int endOfInputHandled = 0;
    // Lines of the file still to be dropped at its start.
    int linesToSkip = 0;
    // The rest of a line after its first form feed, delivered by the next read.
    int formFeedRemainderPending = 0;
    String formFeedRemainder;

private:
    // Appends the next queued line to the line; 0 when the queue is empty,
    // else the line's verdict on it.
    int TakePendingLine(TextLine& line, FC& fc);
    // Appends physical lines until the line is complete; 0 at the end.
    int ReadPhysicalLines(TextLine& line, FC& fc);
    void AppendReadLine(TextLine& line);
    static void FitJoinedLine(TextLine& line);
    void SplitAtFormFeed(TextLine& line);
    void BlankControlCharacters(TextLine& line, FC& fc);
    void FinishLine(TextLine& line, FC& fc, Context* context, int applyTextCommands);
};

// Writes the line to the file: whole when it is empty or noWrap is set, else
// cut at the file's wrap width, each piece after the first indented by the
// line's leading blanks. 0 when the file is missing or not open or a write
// failed.
int WriteWrappedLine(LineFile* file, TextLine& line, int noWrap, int japanese, int avoidTagBreaks);

} // namespace vpg
