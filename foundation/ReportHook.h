#pragma once

namespace vpg {

// Where a foundation operation hands a message that belongs in the
// conversion's messages: a plain function with a context pointer. The policy
// set supplies one that forwards to its message operation (which also knows
// whether the current pass reports such messages at all); an empty hook
// drops the message.
struct ReportHook {
    void (*report)(void* context, const char* text, int level) = nullptr;
    void* context = nullptr;

    void Report(const char* text, int level) const {
        if (report != nullptr) {
            report(context, text, level);
        }
    }
};

} // namespace vpg
