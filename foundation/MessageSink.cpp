#include "foundation/MessageSink.h"

#include "foundation/Ascii.h"

#include <cstdio>

namespace vpg {

namespace {

// True for a plain error: "ERROR: " at the start, or behind "Line N - ".
bool IsPlainError(const String& text) {
    const char* p = text.GetText();
    if (text.StartsWith("Line ", 1)) {
        p += 5;
        const char* digits = p;
        while (IsDecimalDigit(*p)) {
            ++p;
        }
        if (p == digits || p[0] != ' ' || p[1] != '-' || p[2] != ' ') {
            return false;
        }
        p += 3;
    }
    return String(p).StartsWith("ERROR: ", 1);
}

void WriteLineTo(std::FILE* stream, const char* text) {
    std::fputs(text, stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

} // namespace

void MessageSink::CopySettings(const MessageSink& other) {
    Reset();
    reportCallback_ = other.reportCallback_;
    infoCallback_ = other.infoCallback_;
    reportingLevel_ = other.reportingLevel_;
    display_ = other.display_;
    suppressUrl_ = other.suppressUrl_;
    suppressInfo_ = other.suppressInfo_;
    suppressWarning_ = other.suppressWarning_;
    suppressProgramError_ = other.suppressProgramError_;
    suppressTagError_ = other.suppressTagError_;
}

void MessageSink::Reset() {
    reportCallback_ = nullptr;
    infoCallback_ = nullptr;
    reportingLevel_ = 0;
    SetFilters(1, 0, 0, 0, 0, 0);
}

void MessageSink::SetFilters(int display, int suppressUrl, int suppressInfo, int suppressWarning,
                             int suppressProgramError, int suppressTagError) {
    display_ = display;
    suppressUrl_ = suppressUrl;
    suppressInfo_ = suppressInfo;
    suppressWarning_ = suppressWarning;
    suppressProgramError_ = suppressProgramError;
    suppressTagError_ = suppressTagError;
}

// Assigning the sink's own text to itself changes nothing.
void MessageSink::ReportText(int level) {
    Report(text_.GetText(), level);
}

void MessageSink::InfoText() {
    Info(text_.GetText());
}

int MessageSink::IsBelowLevel(int level) {
    return level < 10 - reportingLevel_ || !display_;
}

int MessageSink::IsSuppressed(const String& text) {
    if (IsPlainError(text)) {
        return 0;
    }
    const struct {
        int on;
        const char* kind;
    } switches[] = {
        {suppressUrl_, "URL:"},
        {suppressInfo_, "INFO:"},
        {suppressWarning_, "WARNING:"},
        {suppressProgramError_, "PROGRAM ERROR:"},
        {suppressTagError_, "TAG ERROR:"},
    };
    for (const auto& s : switches) {
        if (s.on && text.Contains(s.kind)) {
            return 1;
        }
    }
    return 0;
}

void MessageSink::Report(const char* text, int level) {
    text_.Assign(text);
    if (!IsBelowLevel(level) && !IsSuppressed(text_)) {
        Show(text_.GetText());
    }
}

void MessageSink::Info(const char* text) {
    if (reportingLevel_ <= 0) {
        return;
    }
    text_.Assign(text);
    if (IsSuppressed(text_) || !display_) {
        return;
    }
    ShowInfo(text_.GetText());
}

void MessageSink::Show(const char* text) {
    if (reportCallback_ != nullptr) {
        reportCallback_(text);
    } else {
        WriteLineTo(stderr, text);
    }
}

void MessageSink::ShowInfo(const char* text) {
    if (infoCallback_ != nullptr) {
        infoCallback_(text);
    } else {
        WriteLineTo(stdout, text);
    }
}

} // namespace vpg
