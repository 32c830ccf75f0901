/*
 * Reads and writes text line by line through a stack of open files, or through in-memory lists or
 * standard output in place of files. An Open call chooses the source or target and sets the
 * reading or writing state, which ReadLine checks before it does anything. Each line read lands in
 * a ring of recent lines, from which ReadLineInto and the history getters take it. When a nested
 * file is exhausted it is popped and reading goes on in the file below. Write failures are noted
 * on the stacked file and come out through Pop and CloseAll when it is closed.
 */
#include "foundation/TextFile.h"

#include "foundation/MessageSink.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace vpg {

namespace {

constexpr int kSwitchLimit = 10;

bool IsEmptyName(const char* name) {
    return name == nullptr || *name == '\0';
}

// Why a file that exists could not be opened for reading; null when the
// file is simply missing, which the caller reports in its own words.
const char* ReasonForFailedOpen(const char* name, int error) {
    struct stat status;
    if (stat(name, &status) == 0 && S_ISDIR(status.st_mode)) {
        return "it is a folder";
    }
    // A path that runs through something other than a folder (ENOTDIR) counts as missing too.
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return nullptr;
    case EACCES:
    case EPERM:
        return "permission denied";
    default:
        return "the system refused to open it";
    }
}

} // namespace

TextFile::TextFile() = default;

TextFile::~TextFile() {
    // The results of closing are dropped here; a caller who must know whether the output was
    // completed calls CloseAll first.
    while (!files_.empty()) {
        Pop();
    }
    Clear();
}

int TextFile::CloseAll() {
    int closed = 1;
    while (!files_.empty()) {
        // Pop stands first so that it runs even after a failure; the other way round, the first
        // failure would stop the popping and the loop would never end.
        closed = Pop() && closed;
    }
    // Standard output is flushed but not closed, and ferror also catches a write that failed
    // earlier. This must come before Clear, which resets the switch.
    if (toStandardOutput_ && (std::fflush(stdout) != 0 || std::ferror(stdout) != 0)) {
        closed = 0;
    }
    Clear();
    return closed;
}

int TextFile::OpenWrite(const char* name, int toStandardOutput, int binary) {
    if (toStandardOutput) {
        toStandardOutput_ = 1;
        reading_ = 0;
        open_ = 1;
        return 1;
    }
    if (pInMemoryOutputList != nullptr) {
        reading_ = 0;
        open_ = 1;
        return 1;
    }
    binary_ = binary; // Linux makes no difference between text and binary writing
    ClearOutputFailure();
    // The file is written under a temporary name beside its target, so that
    // an existing file is replaced only by a complete one.
    std::unique_ptr<ReplacementFile> file =
        IsEmptyName(name) ? nullptr : ReplacementFile::Open(name, mayReplace_, outputFailure_);
    if (file == nullptr) {
        open_ = 0;
        return 0;
    }
    Push(file->pGetStream(), name);
    // The stream is taken before the move; from here on the stack entry owns the replacement file.
    // The entry must be the one just pushed, hence back().
    files_.back().SetReplacement(std::move(file));
    open_ = 1;
    reading_ = 0;
    return 1;
}

// Opens an existing regular file for appending, or a new one; null, with the
// reason kept, when that is not possible.
std::FILE* TextFile::OpenForAppending(const char* name) {
    ClearOutputFailure();
    struct stat status;
    // A missing name makes stat fail and goes on to fopen, whose append mode creates the file. A
    // folder, pipe or device is refused before it is opened.
    if (stat(name, &status) == 0 && !S_ISREG(status.st_mode)) {
        outputFailure_ = S_ISDIR(status.st_mode) ? OutputFailure{EISDIR, std::strerror(EISDIR)}
                                                 : OutputFailure{0, "Not a regular file"};
        return nullptr;
    }
    std::FILE* stream = std::fopen(name, "ab");
    if (stream == nullptr) {
        outputFailure_ = OutputFailure{errno, std::strerror(errno)};
    }
    return stream;
}

int TextFile::OpenAppend(const char* name, int createIfMissing) {
    if (pInMemoryOutputList != nullptr) {
        reading_ = 0;
        open_ = 1;
        return 1;
    }
    if (IsEmptyName(name) || IsOpenName(name)) {
        return 0;
    }
    lineCount_ = 0;
    std::FILE* stream = OpenForAppending(name);
    if (stream != nullptr) {
        Push(stream, name);
        open_ = 1;
        reading_ = 0;
        return 1;
    }
    // OpenWrite clears the failure kept by OpenForAppending and records its own, so the append
    // reason survives only when createIfMissing is 0.
    open_ = createIfMissing ? OpenWrite(name, 0, 0) : 0;
    return open_;
}

int TextFile::OpenRead(const char* name) {
    if (pInMemoryInputList != nullptr) {
        open_ = 1;
        reading_ = 1;
        return 1;
    }
    if (IsEmptyName(name)) {
        return 0;
    }
    // Only files still on the stack count, so a nested file may be read again once it has ended,
    // but not from within itself.
    if (IsOpenName(name)) {
        Report("ERROR: ", "File is already open, an include loop is refused: ", name, 10);
        return 0;
    }
    if (GetDepth() >= kMaxDepth) {
        Report("ERROR: ", "Files are nested too deeply, not opened: ", name, 10);
        return 0;
    }
    struct stat status;
    // On Linux fopen in read mode succeeds on a folder and only the reading fails, so folders are
    // turned away here.
    if (stat(name, &status) == 0 && S_ISDIR(status.st_mode)) {
        errno = EISDIR;
        return FailToOpen(name);
    }
    std::FILE* stream = std::fopen(name, "rb");
    if (stream == nullptr) {
        return FailToOpen(name);
    }
    Push(stream, name);
    open_ = 1;
    reading_ = 1;
    lineCount_ = 0;
    return 1;
}

// A failed open for reading: files still on the stack stay open and readable.
int TextFile::FailToOpen(const char* name) {
    // errno must be read first, since building the message could change it. A missing file yields
    // no reason and so no message.
    const char* reason = ReasonForFailedOpen(name, errno);
    if (reason != nullptr) {
        String text("Can't read file ");
        text.Append(name);
        text.Append(" (");
        text.Append(reason);
        text.Append(")");
        Report("ERROR: ", text.GetText(), "", 10);
    }
    open_ = files_.empty() ? 0 : 1;
    lineCount_ = 0;
    return 0;
}

int TextFile::SwitchFile(const char* name) {
    if (!files_.empty()) {
        Pop();
    }
    // The count goes up before the test and Clear does not reset it: counting from 0, nine calls
    // get as far as OpenRead and the tenth returns 0.
    ++switchCount_;
    if (switchCount_ >= kSwitchLimit) {
        return 0;
    }
    return OpenRead(name);
}

int TextFile::Clear() {
    // Entries dropped here bypass Pop, so their failures are not kept; that is why the destructor
    // and CloseAll empty the stack first. The lists belong to the caller and are only let go. The
    // history and the line count survive.
    files_.clear();
    toStandardOutput_ = 0;
    inMemoryInput = 0;
    inMemoryOutput = 0;
    pInMemoryInputList = nullptr;
    pInMemoryOutputList = nullptr;
    inMemoryInputIndex_ = 0;
    open_ = 0;
    return 1;
}

int TextFile::Pop() {
    int closed = 1;
    if (!files_.empty()) {
        closed = files_.back().Close();
        if (!closed) {
            // The reason has to be copied out before pop_back destroys the entry that holds it.
            outputFailure_ = files_.back().GetFailure();
        }
        files_.pop_back();
    }
    return closed;
}

void TextFile::AbandonOutput(int error) {
    if (reading_) {
        return;
    }
    // Marks the files as a failed write would, but closes none of them; the outcome shows at the
    // next Pop or CloseAll.
    for (StackedFile& file : files_) {
        file.NoteWriteFailure(error);
    }
}

int TextFile::Push(std::FILE* stream, const char* name) {
    files_.emplace_back(stream, name);
    return 1;
}

int TextFile::IsOpenName(const char* name) {
    if (IsEmptyName(name)) {
        return 0;
    }
    char resolved[PATH_MAX];
    // Resolving the path lets "a.txt" and "./a.txt" count as one file. For a file that does not
    // exist realpath gives null, and only the spelling is compared.
    const char* canonical = realpath(name, resolved);
    for (const StackedFile& file : files_) {
        if (file.GetName() == name ||
            (canonical != nullptr && file.GetCanonicalPath() == canonical)) {
            return 1;
        }
    }
    return 0;
}

int TextFile::ReadLineInto(String& out, int* truncated) {
    if (!ReadLine(truncated)) {
        return 0;
    }
    // A history line holds no NUL: its length is its text's.
    const String* last = pGetLastLine();
    out.AssignBytes(last != nullptr ? last->GetText() : "",
                    last != nullptr ? last->GetLength() : 0);
    return 1;
}

int TextFile::ReadLine(int* truncated) {
    if (truncated != nullptr) {
        *truncated = 0;
    }
    if (!reading_) {
        return 0;
    }
    if (pInMemoryInputList != nullptr) {
        return ReadInMemoryLine(truncated);
    }
    return ReadFromStack(truncated);
}

int TextFile::ReadInMemoryLine(int*) {
    if (inMemoryInputIndex_ >= pInMemoryInputList->GetCount()) {
        return 0;
    }
    // OpenRead does not rewind the index; Clear does.
    AddToHistory(pInMemoryInputList->GetItem(inMemoryInputIndex_)->GetText());
    ++inMemoryInputIndex_;
    return 1;
}

// The next line of the innermost file; an exhausted nested file is closed
// and reading goes on in the file that encloses it.
int TextFile::ReadFromStack(int* truncated) {
    int cut = 0;
    // Loops because the enclosing file may itself be at its end: one call can close several nested
    // files before it finds a line.
    for (;;) {
        if (files_.empty()) {
            ++lineCount_;
            return 0;
        }
        StackedFile& file = files_.back();
        NoteEncoding(file.DetectByteOrderMark());
        // The reader turns NULs into blanks: the slot holds a plain text.
        int got = file.ReadLine(NextHistorySlot(), &cut);
        // Must come before Pop, which destroys the entry and its name; problems met at the very
        // end of a file are reported too.
        ReportFileProblems(file);
        if (got) {
            break;
        }
        // The outermost file stays on the stack at its end, so its name and position can still be
        // asked for. The line count goes up here as well: after 5 lines, the call that finds the
        // end leaves it at 6.
        if (files_.size() == 1) {
            ++lineCount_;
            return 0;
        }
        Pop();
    }
    // The slot counts as history only now; after a failed read it is simply filled again.
    KeepHistorySlot();
    ++lineCount_;
    if (truncated != nullptr) {
        *truncated = cut;
    }
    return 1;
}

void TextFile::NoteEncoding(FileEncoding encoding) {
    // Flags are set and not cleared here, so nested files of different encodings can leave several
    // set.
    switch (encoding) {
    case FileEncoding::Utf16LittleEndian:
        utf16LittleEndian_ = 1;
        break;
    case FileEncoding::Utf16BigEndian:
        utf16BigEndian_ = 1;
        break;
    case FileEncoding::Utf8:
        utf8_ = 1;
        break;
    case FileEncoding::Bytes:
        break;
    }
}

void TextFile::ReportFileProblems(StackedFile& file) {
    if (!file.HasNewProblems()) {
        return;
    }
    int problems = file.TakeNewProblems();
    const char* name = file.GetName().c_str();
    // Several problem bits can be set at once, hence separate tests instead of a switch.
    if (problems & StackedFile::NulBytes) {
        Report("WARNING: ", "File holds NUL bytes (is it a binary file?), read as blanks: ", name,
               7);
    }
    if (problems & StackedFile::OddByte) {
        Report("WARNING: ", "UTF-16 file ends in half a character, the last byte is ignored: ",
               name, 7);
    }
    if (problems & StackedFile::ReadError) {
        Report("ERROR: ", "Read error, the rest of the file is skipped: ", name, 10);
    }
}

void TextFile::Report(const char* kind, const char* what, const char* name, int level) {
    if (sink_ == nullptr) {
        return;
    }
    String text(kind);
    text.Append(what);
    text.Append(name);
    sink_->Report(text.GetText(), level);
}

int TextFile::WriteString(const String& text) {
    // The text passes as a C string and so ends at its first NUL; WriteChars writes such bytes
    // too.
    return WriteLine(text.GetText());
}

int TextFile::WriteLine(const char* text) {
    return WriteTextFileLine(this, text);
}

int TextFile::IsOpen() {
    return open_;
}

std::FILE* TextFile::pGetTopFile() const {
    return files_.empty() ? nullptr : files_.back().pGetStream();
}

const char* TextFile::pGetTopFileName() const {
    return files_.empty() ? nullptr : files_.back().GetName().c_str();
}

long TextFile::Tell() const {
    std::FILE* stream = pGetTopFile();
    return stream ? std::ftell(stream) : -1;
}

const char* TextFile::pGetHistoryLine(int n) const {
    if (n < 1 || n > historyCount_) {
        return nullptr;
    }
    return historyRing_[(historyStart_ + n - 1) % historyRing_.size()].GetText();
}

const String* TextFile::pGetLastLine() const {
    if (historyCount_ == 0) {
        return nullptr;
    }
    // Points into the ring, so the text changes once later lines reuse the slot.
    return &historyRing_[(historyStart_ + historyCount_ - 1) % historyRing_.size()];
}

const StringList& TextFile::GetHistory() const {
    // The list is rebuilt on each call, which also changes what an earlier caller's reference
    // shows.
    history_.RemoveAll();
    for (int n = 1; n <= historyCount_; ++n) {
        history_.Add(pGetHistoryLine(n));
    }
    return history_;
}

int TextFile::AddToHistory(const char* text) {
    NextHistorySlot().Assign(text);
    KeepHistorySlot();
    return 1;
}

String& TextFile::NextHistorySlot() {
    if (historyRing_.empty()) {
        // One slot more than the limit keeps the slot after the newest line free even when the
        // history is full, so a read that finds no line overwrites nothing.
        historyRing_.resize(kHistoryLimit + 1);
    }
    return historyRing_[(historyStart_ + historyCount_) % historyRing_.size()];
}

// Past the limit, the oldest lines up to the drop index go at once.
void TextFile::KeepHistorySlot() {
    ++historyCount_;
    if (historyCount_ > kHistoryLimit) {
        const int dropped = kHistoryDropIndex + 1;
        // Only the start moves; no text is copied. With a limit of 10 and a drop index of 3, the
        // 11th line moves the start from 0 to 4 and leaves 7 lines.
        historyStart_ = (historyStart_ + dropped) % static_cast<int>(historyRing_.size());
        historyCount_ -= dropped;
    }
}

int TextFile::WriteChars(const char* text, int n) {
    if (text == nullptr || n < 0) {
        return 0;
    }
    // Every one of the n bytes is written, a NUL among them included; an
    // entry of the in-memory list ends at its first NUL like any text.
    size_t count = static_cast<size_t>(n);
    if (pInMemoryOutputList != nullptr) {
        String entry;
        entry.AssignBytes(text, n);
        pInMemoryOutputList->Add(entry.GetText());
        return 1;
    }
    std::FILE* stream = toStandardOutput_ ? stdout : pGetTopFile();
    if (stream == nullptr) {
        return 0;
    }
    // With n of 0 both counts are 0 and the call succeeds.
    if (std::fwrite(text, 1, count, stream) != count) {
        if (!toStandardOutput_) {
            // The stream came from the top of the stack, so back() exists here.
            files_.back().NoteWriteFailure(errno);
        }
        return 0;
    }
    return 1;
}

int WriteTextFileLine(TextFile* file, const char* text) {
    if (file == nullptr) {
        return 0;
    }
    // A null text is written as an empty line.
    if (text == nullptr) {
        text = "";
    }
    if (file->pInMemoryOutputList != nullptr) {
        file->pInMemoryOutputList->Add(text);
        return 1;
    }
    std::FILE* stream = file->toStandardOutput_ ? stdout : file->pGetTopFile();
    if (stream == nullptr) {
        return 0;
    }
    if (std::fputs(text, stream) < 0 || std::fputc('\n', stream) == EOF) {
        if (!file->toStandardOutput_) {
            file->files_.back().NoteWriteFailure(errno);
        }
        return 0;
    }
    // Each line is flushed at once, whereas WriteChars leaves its bytes to the stream's buffering.
    std::fflush(stream);
    return 1;
}

} // namespace vpg
