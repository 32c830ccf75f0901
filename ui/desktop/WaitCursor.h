#pragma once

#include "ui/platform/Platform.h"

namespace vpg {

// Shows the wait cursor while it lives.
class WaitCursor {
public:
    explicit WaitCursor(Platform& platform) : platform_(platform) { platform_.BeginWaitCursor(); }
    ~WaitCursor() { platform_.EndWaitCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    Platform& platform_;
};

} // namespace vpg
