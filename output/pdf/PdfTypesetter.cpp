#include "output/pdf/PdfTypesetter.h"

#include "output/pdf/PdfDocument.h"

#include <csignal>
#include <cstring>
#include <malloc.h>
#include <mutex>
#include <pthread.h>

namespace vpg {
namespace {

// A batch is handed on when it holds this many tasks or this much text;
// each hand-over may have to wake the thread, which takes tens of
// microseconds.
constexpr int kBatchTasks = 2048;
constexpr long kBatchTextBytes = 1024 * 1024;
// Batches that may wait for the thread before the caller waits in turn.
constexpr std::size_t kBatchesWaiting = 4;
// A longer statement text moves to the thread with its storage: a long line
// is never held twice.
constexpr int kLongestCopiedText = 4096;
// Blocks from this size on are mapped on their own.
constexpr int kMappedBlockSize = 1024 * 1024;

// Each thread's allocator keeps the memory freed in it for itself, and the
// allocator raises the size from which it maps blocks to the largest block
// freed so far: a long line freed on one thread would stay held there while
// the other asks for as much again. Mapped blocks go back when freed.
void MapLargeBlocks() {
    static std::once_flag once;
    std::call_once(once, [] { mallopt(M_MMAP_THRESHOLD, kMappedBlockSize); });
}

} // namespace

PdfTypesetter::PdfTypesetter(PdfDocument& document) : document_(document) {
    MapLargeBlocks();
}

PdfTypesetter::~PdfTypesetter() {
    Settled();
    if (!thread_.joinable()) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = 1;
    }
    workArrived_.notify_one();
    thread_.join();
}

void PdfTypesetter::AddStatement(const TextStyle& style, const char* text, int paragraphEnd) {
    Task& task = NextTask(TaskKind::Statement, paragraphEnd);
    task.style = style;
    AddText(task, text, std::strlen(text));
}

void PdfTypesetter::TakeStatement(const TextStyle& style, String& text, int paragraphEnd) {
    Task& task = NextTask(TaskKind::Statement, paragraphEnd);
    task.style = style;
    if (text.GetLength() > kLongestCopiedText) {
        task.longText = std::make_unique<String>();
        task.longText->Swap(text);
        text.Clear();
        filling_->textBytes += task.longText->GetLength();
    } else {
        AddText(task, text.GetText(), static_cast<std::size_t>(text.GetLengthBeforeNul()));
    }
}

void PdfTypesetter::AddFollowingStatement(int statementType, const char* text, int paragraphEnd) {
    Task& task = NextTask(TaskKind::FollowingStatement, paragraphEnd);
    task.style.statementType = statementType;
    AddText(task, text, std::strlen(text));
}

void PdfTypesetter::AddText(Task& task, const char* text, std::size_t length) {
    std::string& texts = filling_->texts;
    task.textStart = texts.size();
    texts.append(text, length);
    texts.push_back('\0');
    filling_->textBytes += static_cast<long>(length);
}

void PdfTypesetter::BeginPreformattedBlock(const TextStyle& style, int lineCount) {
    Task& task = NextTask(TaskKind::PreformattedBlock, lineCount);
    task.style = style;
}

void PdfTypesetter::TakeUpSettings(const PdfSettings& settings) {
    Task& task = NextTask(TaskKind::Settings, 0);
    task.value = static_cast<int>(filling_->settings.size());
    filling_->settings.push_back(settings);
}

int PdfTypesetter::GetUsableWidth() const {
    return document_.GetLayout().usableWidth;
}

int PdfTypesetter::GetMinimumFontSize() const {
    return document_.GetLayout().minimumFontSize;
}

PdfDocument& PdfTypesetter::Settled() {
    if (!thread_.joinable()) {
        // Until a batch fills up, the caller sets what it handed in.
        if (filling_) {
            SetBatch(*filling_);
        }
        return document_;
    }
    HandOn();
    std::unique_lock<std::mutex> lock(mutex_);
    workDone_.wait(lock, [this] { return waiting_.empty() && !busy_; });
    return document_;
}

PdfTypesetter::Task& PdfTypesetter::NextTask(TaskKind kind, int value) {
    if (filling_ && (filling_->used == kBatchTasks || filling_->textBytes >= kBatchTextBytes)) {
        HandOn();
    }
    if (!filling_) {
        // Made at its full size at once (the texts with the NUL of each
        // task), so that nothing in it moves while it fills.
        filling_ = std::make_unique<Batch>();
        filling_->tasks.reserve(kBatchTasks);
        filling_->texts.reserve(kBatchTextBytes + kLongestCopiedText + kBatchTasks);
    }
    Batch& batch = *filling_;
    if (batch.used == static_cast<int>(batch.tasks.size())) {
        batch.tasks.emplace_back();
    }
    Task& task = batch.tasks[static_cast<std::size_t>(batch.used++)];
    task.kind = kind;
    task.value = value;
    return task;
}

void PdfTypesetter::HandOn() {
    if (!filling_ || filling_->used == 0) {
        return;
    }
    // The thread starts with the first full batch: a short document is set
    // without one.
    if (!thread_.joinable()) {
        StartThread();
    }
    {
        std::unique_lock<std::mutex> lock(mutex_);
        workDone_.wait(lock, [this] { return waiting_.size() < kBatchesWaiting; });
        waiting_.push_back(std::move(filling_));
        if (!spare_.empty()) {
            filling_ = std::move(spare_.back());
            spare_.pop_back();
        }
    }
    workArrived_.notify_one();
}

// The thread takes no signals: those that end the program are handled on
// the thread that owns the files to clean up.
void PdfTypesetter::StartThread() {
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &before);
    thread_ = std::thread(&PdfTypesetter::Run, this);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

void PdfTypesetter::Run() {
    for (;;) {
        std::unique_ptr<Batch> batch;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            workArrived_.wait(lock, [this] { return !waiting_.empty() || stopping_; });
            if (waiting_.empty()) {
                return;
            }
            batch = std::move(waiting_.front());
            waiting_.pop_front();
            busy_ = 1;
        }
        SetBatch(*batch);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            spare_.push_back(std::move(batch));
            busy_ = 0;
        }
        workDone_.notify_all();
    }
}

void PdfTypesetter::SetBatch(Batch& batch) {
    for (int i = 0; i < batch.used; ++i) {
        Task& task = batch.tasks[static_cast<std::size_t>(i)];
        SetTask(task, batch);
        task.longText.reset();
    }
    batch.texts.clear();
    batch.used = 0;
    batch.textBytes = 0;
    batch.settings.clear();
}

void PdfTypesetter::SetTask(Task& task, const Batch& batch) {
    switch (task.kind) {
    case TaskKind::Statement:
        lastStyle_ = task.style;
        document_.AddStatement(lastStyle_, GetText(task, batch), task.value);
        break;
    case TaskKind::FollowingStatement:
        lastStyle_.statementType = task.style.statementType;
        document_.AddStatement(lastStyle_, GetText(task, batch), task.value);
        break;
    case TaskKind::PreformattedBlock:
        document_.BeginPreformattedBlock(task.style, task.value);
        break;
    case TaskKind::Settings:
        document_.GetSettings() = batch.settings[static_cast<std::size_t>(task.value)];
        break;
    }
}

const char* PdfTypesetter::GetText(const Task& task, const Batch& batch) const {
    return task.longText ? task.longText->GetText() : batch.texts.data() + task.textStart;
}

} // namespace vpg
