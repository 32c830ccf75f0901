#pragma once

#include "foundation/MessageSink.h"

namespace vpg {

class TextFile;

// A message sink that also copies messages to a log file: every message
// that no suppress switch drops goes to the log, whatever its level and
// whether or not display is on. The sink neither opens nor closes the log.
class LogMessageSink : public MessageSink {
public:
    LogMessageSink() = default;

    // Also empties the log name and detaches the log file.
    void Reset() override;
    void Report(const char* text, int level) override;
    void Info(const char* text) override;
    // 1 when a log file is attached and open.
    virtual int HasLogFile();
    // 0 without an open log file, else the result of writing the line.
    virtual int WriteLog(const char* text);

    int SetLogFileName(const char* name);
    // Attaches the open log file (null detaches it); 1.
    int SetLogFile(TextFile* file);
    const String& GetLogFileName() const { return logFileName_; }

private:
    String logFileName_;
    TextFile* logFile_ = nullptr;
};

} // namespace vpg
