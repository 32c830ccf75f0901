#pragma once

#include <csignal>

namespace vpg {

// The temporary files that are being written, so that a program ended by
// SIGINT, SIGTERM or SIGHUP leaves none of them behind. A file is known by
// its folder (an open descriptor) and its name in that folder.

// Holds SIGINT, SIGTERM and SIGHUP back while it lives (they arrive when it
// goes), so that a file is made and recorded, or forgotten and removed,
// without a signal between the two.
class EndingSignalsHeldBack {
public:
    EndingSignalsHeldBack();
    ~EndingSignalsHeldBack();
    EndingSignalsHeldBack(const EndingSignalsHeldBack&) = delete;
    EndingSignalsHeldBack& operator=(const EndingSignalsHeldBack&) = delete;

private:
    sigset_t before_;
};

// Records a temporary file; returns the slot that forgets it again, or -1
// when every slot is taken (the file is then simply not removed on a
// signal).
int RememberTemporaryFile(int folder, const char* name);
// Forgets the file of the slot (-1 does nothing).
void ForgetTemporaryFile(int slot);

// From now on SIGINT, SIGTERM and SIGHUP remove the temporary files being
// written and then end the program as the signal would have. A signal that
// the program was started to ignore stays ignored.
void RemoveTemporaryFilesOnSignals();

} // namespace vpg
