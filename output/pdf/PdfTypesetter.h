#pragma once

#include "foundation/String.h"
#include "output/pdf/PdfSettings.h"
#include "output/pdf/TextStyle.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vpg {

class PdfDocument;

// Sets the statements of a document on a thread of its own: the output pass
// hands each statement in and goes on preparing the next while the page
// layout fills the lines and pages of the ones before. The document takes
// the statements, the announcements of pre-formatted blocks and the settings
// in the order they were handed in, so it builds the same pages as when it
// is called directly. They travel in batches, and at most kBatchesWaiting
// batches wait for the thread, which bounds the memory between the two.
// Everything else the document does (reset, spooling choice, finishing,
// reading its pages) happens on the caller's thread after Settled().
class PdfTypesetter {
public:
    explicit PdfTypesetter(PdfDocument& document);
    // Sets what was handed in and stops the thread.
    ~PdfTypesetter();
    PdfTypesetter(const PdfTypesetter&) = delete;
    PdfTypesetter& operator=(const PdfTypesetter&) = delete;

    // One statement for the page layout, its text copied.
    void AddStatement(const TextStyle& style, const char* text, int paragraphEnd);
    // The same, taking a long text's storage instead of copying it: text is
    // then left empty, so a long line is never held twice.
    void TakeStatement(const TextStyle& style, String& text, int paragraphEnd);
    // A statement set in the style that the statement before it left (the
    // page layout turns a heading's style into the heading font), with
    // another statement type: the text that follows a heading on its line.
    void AddFollowingStatement(int statementType, const char* text, int paragraphEnd);
    // Announces a pre-formatted block of lineCount lines.
    void BeginPreformattedBlock(const TextStyle& style, int lineCount);
    // The settings the document reads from the next statement on.
    void TakeUpSettings(const PdfSettings& settings);

    // The usable width of the page and the smallest font size, in points:
    // only a reset of the document changes them, which waits for the
    // thread, so they may be read while statements are being set.
    int GetUsableWidth() const;
    int GetMinimumFontSize() const;

    // Waits until the document has taken everything handed in, and gives
    // it: until the next statement is handed in, it may be read and used.
    PdfDocument& Settled();

private:
    enum class TaskKind { Statement, FollowingStatement, PreformattedBlock, Settings };
    struct Task {
        TaskKind kind = TaskKind::Statement;
        TextStyle style;
        // The paragraph end of a statement, the line count of a block, the
        // index of the settings of a settings task.
        int value = 0;
        // Where a statement's text starts in the batch's texts; a text too
        // long to copy keeps its own storage instead.
        std::size_t textStart = 0;
        std::unique_ptr<String> longText;
    };
    struct Batch {
        std::vector<Task> tasks;
        // The texts of the statements one after another, each ended by a
        // NUL: a short text takes its length, not a buffer of its own.
        std::string texts;
        std::vector<PdfSettings> settings;
        int used = 0;
        long textBytes = 0;
    };

    // The next task of the batch being filled, handed on first when full.
    Task& NextTask(TaskKind kind, int value);
    // Copies the text of a statement task into the batch being filled.
    void AddText(Task& task, const char* text, std::size_t length);
    // The text of a statement task of the batch.
    const char* GetText(const Task& task, const Batch& batch) const;
    void HandOn();
    void StartThread();
    void Run();
    void SetBatch(Batch& batch);
    void SetTask(Task& task, const Batch& batch);

    PdfDocument& document_;
    std::unique_ptr<Batch> filling_;
    // The style the last statement set left, which a following statement
    // takes up; the thread's alone.
    TextStyle lastStyle_;

    std::mutex mutex_;
    std::condition_variable workArrived_;
    std::condition_variable workDone_;
    std::deque<std::unique_ptr<Batch>> waiting_;
    std::vector<std::unique_ptr<Batch>> spare_;
    int busy_ = 0;
    int stopping_ = 0;
    std::thread thread_;
};

} // namespace vpg
