/*
 * Filters messages and passes them to a callback, or to stderr for reports and stdout for
 * information when no callback is set. Both paths keep the message in text_, which ReportText and
 * InfoText send again. Reports must reach a level and information needs only a reporting level
 * above 0; display and the suppress switches govern both.
 */
#include "foundation/MessageSink.h"

#include "foundation/Ascii.h"

#include <algorithm>
#include <cstdio>

namespace vpg {

namespace {

// True for a plain error: "ERROR: " at the start, or behind "Line N - ".
bool IsPlainError(std::string_view text) {
    if (text.starts_with("Line ")) {
        std::size_t p = 5;
        while (p < text.size() && IsDecimalDigit(text[p])) {
            ++p;
        }
        if (p == 5 || text.substr(p, 3) != " - ") {
            return false;
        }
        text.remove_prefix(p + 3);
    }
    return text.starts_with("ERROR: ");
}

// True when kind occurs in text, the ASCII letters compared without regard to case.
bool ContainsNoCase(std::string_view text, std::string_view kind) {
    const auto same = [](char a, char b) { return AsciiToLower(a) == AsciiToLower(b); };
    return std::search(text.begin(), text.end(), kind.begin(), kind.end(), same) != text.end();
}

void WriteLineTo(std::FILE* stream, const char* text) {
    std::fputs(text, stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

} // namespace

void MessageSink::CopySettings(const MessageSink& other) {
    // Reset is virtual, so a derived sink also drops its own state here, such as an attached log
    // file. Passing the sink itself as other would lose its settings before they are copied.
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
    // With reporting level 3 the threshold is 7: level 7 is shown, level 6 is not.
    return level < 10 - reportingLevel_ || !display_;
}

int MessageSink::IsSuppressed(std::string_view text) {
    // Plain errors pass whatever the switches say: "ERROR: bad URL: x" is kept even with
    // suppressUrl_ on.
    if (IsPlainError(text)) {
        return 0;
    }
    const struct {
        int on;
        std::string_view kind;
    } switches[] = {
        {suppressUrl_, "URL:"},
        {suppressInfo_, "INFO:"},
        {suppressWarning_, "WARNING:"},
        {suppressProgramError_, "PROGRAM ERROR:"},
        {suppressTagError_, "TAG ERROR:"},
    };
    for (const auto& s : switches) {
        // The kind may stand anywhere in the text, not just at its start.
        if (s.on && ContainsNoCase(text, s.kind)) {
            return 1;
        }
    }
    return 0;
}

void MessageSink::Report(const char* text, int level) {
    text_.Assign(text);
    if (!IsBelowLevel(level) && !IsSuppressed(text_.GetText())) {
        Show(text_.GetText());
    }
}

void MessageSink::Info(const char* text) {
    // Returning before the assignment leaves the previous message in text_, whereas Report
    // replaces it even when nothing is shown.
    if (reportingLevel_ <= 0) {
        return;
    }
    text_.Assign(text);
    if (IsSuppressed(text_.GetText()) || !display_) {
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
