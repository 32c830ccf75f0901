#pragma once

#include "foundation/String.h"

#include <string_view>

namespace vpg {

// The levels of the engine's error and warning messages, which the level
// filter of a sink compares with its reporting level.
inline constexpr int kErrorLevel = 10;
inline constexpr int kWarningLevel = 7;

// Receives a reported or information message text.
using MessageCallback = void (*)(const char* text);

// Where every engine message ends. A sink applies the level filter and the
// five suppress-by-kind switches and passes what survives to a callback that
// the user interface installs, or, without one, to the standard error
// stream (reported messages) or the standard output stream (information
// messages). The kind of a message ("ERROR: ", "WARNING: ", ...) is part of
// its text. The sink also serves as a small buffer for composing a message.
class MessageSink {
public:
    MessageSink() = default;
    virtual ~MessageSink() = default;

    // Resets this sink, then takes the callbacks, the level and the switches
    // of the other one (not its text).
    virtual void CopySettings(const MessageSink& other);
    // No callbacks, level 0, display on, nothing suppressed; keeps the text.
    virtual void Reset();
    virtual void ReportText(int level);
    virtual void Report(const char* text, int level);
    virtual void InfoText();
    virtual void Info(const char* text);
    // Non-zero when a suppress switch drops the text, which is read where
    // it stands. A plain error ("ERROR: ", also behind a "Line N - " prefix)
    // is never dropped.
    virtual int IsSuppressed(std::string_view text);
    // 1 when a message of that level is not to be shown.
    virtual int IsBelowLevel(int level);

    void SetReportingLevel(int level) { reportingLevel_ = level; }
    void SetFilters(int display, int suppressUrl, int suppressInfo, int suppressWarning,
                    int suppressProgramError, int suppressTagError);
    void SetReportCallback(MessageCallback callback) { reportCallback_ = callback; }
    void SetInfoCallback(MessageCallback callback) { infoCallback_ = callback; }
    void SetText(const char* text) { text_.Assign(text); }
    void AppendText(const char* text) { text_.Append(text); }

    const String& GetText() const { return text_; }
    int GetReportingLevel() const { return reportingLevel_; }
    int IsDisplayOn() const { return display_; }

protected:
    // Shows a reported message through the callback or the standard error.
    void Show(const char* text);
    // Shows an information message through the callback or the standard output.
    void ShowInfo(const char* text);

    MessageCallback reportCallback_ = nullptr;
    MessageCallback infoCallback_ = nullptr;
    String text_;
    int reportingLevel_ = 0;
    int display_ = 1;
    int suppressUrl_ = 0;
    int suppressInfo_ = 0;
    int suppressWarning_ = 0;
    int suppressProgramError_ = 0;
    int suppressTagError_ = 0;
};

} // namespace vpg
