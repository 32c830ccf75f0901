#pragma once

#include "foundation/StackedFile.h"
#include "foundation/String.h"
#include "foundation/StringList.h"

#include <cstdio>
#include <vector>

namespace vpg {

class MessageSink;

// The engine's line-oriented text file. One object holds a stack of open
// files: reading takes the next line of the innermost file, and when a
// nested (included) file is exhausted, reading continues in the same call
// with the enclosing file. Each file opened for reading is decoded by its own
// byte-order mark (UTF-16 little- or big-endian, converted to UTF-8, or UTF-8;
// 8-bit text without one). Lines arrive without their line ends and are kept
// in a short history of recent lines. Output goes to a regular file (written
// under a temporary name beside it and put in place, on the disk, when
// closed), to the standard output, or to an in-memory list; input may come
// from an in-memory list instead of a file.
class TextFile {
public:
    // Files nested deeper than this are refused.
    static constexpr int kMaxDepth = 32;
    static constexpr int kHistoryLimit = 100;
    static constexpr int kHistoryDropIndex = 90;

    TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    virtual ~TextFile();

    // Closes every stacked file, then Clear; 0 when a file could not be
    // completed (a write or close failed: an output keeps its old contents).
    virtual int CloseAll();
    virtual int OpenWrite(const char* name, int toStandardOutput, int binary);
    virtual int OpenAppend(const char* name, int createIfMissing);
    // Pushes the file as the current input; 0 for an empty name, a file that
    // is already open on this object, or one that cannot be read.
    virtual int OpenRead(const char* name);
    // Replaces the innermost file by another; refused from the tenth call on.
    virtual int SwitchFile(const char* name);
    // Forgets every stacked file without closing it and detaches the
    // in-memory lists; 1.
    virtual int Clear();
    // Closes and removes the innermost file; 0 when an output could not be
    // completed.
    virtual int Pop();
    // Gives up what is being written: closing then keeps every existing file
    // as it was and leaves no new one. A system error number above 0 gives
    // the reason of the failure.
    void AbandonOutput(int error = 0);
    // Whether a file opened for writing from now on may replace a file that
    // takes its name while it is written (1 after construction). When not,
    // closing it fails with EEXIST and keeps that file.
    void SetMayReplace(int mayReplace) { mayReplace_ = mayReplace ? 1 : 0; }
    // Why the last file opened for writing or appending could not be opened
    // or completed; no error and no reason when nothing failed.
    const OutputFailure& GetOutputFailure() const { return outputFailure_; }
    void ClearOutputFailure() { outputFailure_ = OutputFailure(); }
    virtual int Push(std::FILE* stream, const char* name);
    // 1 when the name, or the file it names, is already on the stack.
    virtual int IsOpenName(const char* name);
    virtual int ReadLineInto(String& out, int* truncated);
    // Reads the next line into the history; 0 at the end of input.
    // *truncated (may be null) is 1 when the line was cut at 10,000 bytes.
    virtual int ReadLine(int* truncated);
    virtual int WriteString(const String& text);
    virtual int WriteLine(const char* text);
    virtual int IsOpen();

    std::FILE* pGetTopFile() const;
    // The name under which the innermost file was opened; null when none is.
    const char* pGetTopFileName() const;
    long Tell() const;
    // History line n, 1-based from the oldest kept line; null outside.
    const char* pGetHistoryLine(int n) const;
    // The line read last (the newest history line); null when none is kept.
    const String* pGetLastLine() const;
    int AddToHistory(const char* text);
    // Writes exactly the first n characters of the text, with no line end.
    int WriteChars(const char* text, int n);

    // Where this file reports what it meets in its input (include loops,
    // nesting too deep, NUL bytes, odd UTF-16 files, read errors); may be null.
    void SetMessageSink(MessageSink* sink) { sink_ = sink; }
    MessageSink* pGetMessageSink() const { return sink_; }
    int GetDepth() const { return static_cast<int>(files_.size()); }
    int IsReading() const { return reading_; }
    int IsWritingToStandardOutput() const { return toStandardOutput_; }
    // The last file opened for writing was opened in binary mode.
    int IsBinary() const { return binary_; }
    int GetLineCount() const { return lineCount_; }
    // The kept lines, oldest first.
    const StringList& GetHistory() const;
    // Set once a file with such a byte-order mark has been read; kept until
    // the object is destroyed.
    int IsUtf16LittleEndian() const { return utf16LittleEndian_; }
    int IsUtf16BigEndian() const { return utf16BigEndian_; }
    int IsUtf8() const { return utf8_; }

    // In-memory input and output, attached by the user of the object.
    int inMemoryInput = 0;
    int inMemoryOutput = 0;
    StringList* pInMemoryInputList = nullptr;
    StringList* pInMemoryOutputList = nullptr;

private:
    int ReadInMemoryLine(int* truncated);
    int ReadFromStack(int* truncated);
    void NoteEncoding(FileEncoding encoding);
    void ReportFileProblems(StackedFile& file);
    void Report(const char* kind, const char* what, const char* name, int level);
    int FailToOpen(const char* name);
    std::FILE* OpenForAppending(const char* name);
    // The slot that the next history line is read into, and taking it in.
    String& NextHistorySlot();
    void KeepHistorySlot();

    friend int WriteTextFileLine(TextFile* file, const char* text);

    int toStandardOutput_ = 0;
    std::vector<StackedFile> files_;
    int open_ = 0;
    int reading_ = 0;
    int utf16LittleEndian_ = 0;
    int utf16BigEndian_ = 0;
    int utf8_ = 0;
    int switchCount_ = 0;
    int lineCount_ = 0;
    // The history is a ring of strings reused from line to line (a line is
    // read straight into its slot): historyCount_ lines from historyStart_
    // on. history_ is the list GetHistory makes of them.
    std::vector<String> historyRing_;
    int historyStart_ = 0;
    int historyCount_ = 0;
    mutable StringList history_;
    int inMemoryInputIndex_ = 0;
    int binary_ = 0;
    int mayReplace_ = 1;
    OutputFailure outputFailure_;
    MessageSink* sink_ = nullptr;
};

// Writes a text and a line end to the file's target; 0 on failure.
int WriteTextFileLine(TextFile* file, const char* text);

} // namespace vpg
