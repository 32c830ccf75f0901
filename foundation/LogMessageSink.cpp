/*
 * Adds a log file to the message sink: Report and Info copy the text into the sink, test the
 * suppress switches, then write to the log before showing the text. In Report the level and
 * display settings hold back only the showing, but in Info they hold back the log line too.
 */
#include "foundation/LogMessageSink.h"

#include "foundation/TextFile.h"

namespace vpg {

void LogMessageSink::Reset() {
    MessageSink::Reset();
    logFileName_.Clear();
    logFile_ = nullptr;
}

int LogMessageSink::SetLogFileName(const char* name) {
    logFileName_.Assign(name);
    return 1;
}

int LogMessageSink::SetLogFile(TextFile* file) {
    logFile_ = file;
    return 1;
}

int LogMessageSink::HasLogFile() {
    return logFile_ != nullptr && logFile_->IsOpen();
}

int LogMessageSink::WriteLog(const char* text) {
    return HasLogFile() ? logFile_->WriteLine(text) : 0;
}

void LogMessageSink::Report(const char* text, int level) {
    if (text == nullptr) {
        return;
    }
    // The text may be the sink's own buffer, handed back in by ReportText.
    text_.Assign(text);
    int suppressed = IsSuppressed(text_.GetText());
    if (!suppressed) {
        WriteLog(text_.GetText()); // a failed write to the log is no reason to stop
    }
    if (!IsBelowLevel(level) && !suppressed) {
        Show(text_.GetText());
    }
}

void LogMessageSink::Info(const char* text) {
    if (text == nullptr || reportingLevel_ <= 0) {
        return;
    }
    text_.Assign(text);
    if (IsSuppressed(text_.GetText()) || !display_) {
        return;
    }
    WriteLog(text_.GetText());
    ShowInfo(text_.GetText());
}

} // namespace vpg
