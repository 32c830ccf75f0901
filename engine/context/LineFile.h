#pragma once

#include "foundation/String.h"
#include "foundation/StringList.h"
#include "foundation/TextFile.h"

namespace vpg {

class Context;
class FC;
class TextLine;

// A text file that delivers source lines into line objects: a raw line cut
// at the file's 10,000-character limit is joined again, a form feed starts a
// line of its own, and each line passes through the line's reading hooks
// (character-set counting, raw-line preparation, tab expansion, tidying). Lines queued as pending
// are delivered before the next line of the file.
class LineFile : public TextFile {
public:
    LineFile() = default;

    // 1 and the next source line appended to the line's text (the caller
    // passes an empty line); 0 at the end of the input. The context may be
    // null (the line's tidying is then left out). Text commands are not
    // applied here yet.
    int ReadSourceLine(TextLine& line, FC& policies, Context* context);

    // Lines to deliver before the next line of the file, and the next one
    // to deliver.
    StringList pendingLines;
    int pendingReadIndex = 0;
    // The end of the file has been met.
    int endOfInputHandled = 0;
    // Lines of the file still to be skipped at its start.
    int linesToSkip = 0;
    // The part of a line after its first form feed, delivered by the next read.
    int formFeedRemainderPending = 0;
    String formFeedRemainder;

private:
    // Appends the next pending line; 0 when none is left.
    int TakePendingLine(TextLine& line, FC& policies);
    void SplitAtFormFeed(TextLine& line);
    void PrepareLine(TextLine& line, FC& policies, Context* context);

    String rawText_;
};

} // namespace vpg
