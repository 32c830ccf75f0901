#include "foundation/TemporaryFileCleanup.h"

#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace vpg {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Output files are written a few at a time (the PDF, a listing, a policy
// file); the slots are plain data, so the signal handler reads them safely.
struct Slot {
    volatile sig_atomic_t used;
    int folder;
    char name[NAME_MAX + 1];
};
constexpr int kSlotCount = 16;
Slot slots[kSlotCount];

// Only calls that are safe in a signal handler. The handler was installed to
// be reset on entry, so the signal raised again takes its default action as
// soon as the handler returns.
void RemoveTemporaryFilesAndEnd(int signal) {
    for (const Slot& slot : slots) {
        if (slot.used) {
            unlinkat(slot.folder, slot.name, 0);
        }
    }
    raise(signal);
}

} // namespace

EndingSignalsHeldBack::EndingSignalsHeldBack() {
    sigset_t held;
    sigemptyset(&held);
    for (int signal : kSignals) {
        sigaddset(&held, signal);
    }
    sigprocmask(SIG_BLOCK, &held, &before_);
}

EndingSignalsHeldBack::~EndingSignalsHeldBack() {
    sigprocmask(SIG_SETMASK, &before_, nullptr);
}

int RememberTemporaryFile(int folder, const char* name) {
    if (std::strlen(name) > NAME_MAX) {
        return -1;
    }
    // The handler never sees a slot half written.
    EndingSignalsHeldBack held;
    for (int i = 0; i < kSlotCount; ++i) {
        if (!slots[i].used) {
            slots[i].folder = folder;
            std::strcpy(slots[i].name, name);
            slots[i].used = 1;
            return i;
        }
    }
    return -1;
}

void ForgetTemporaryFile(int slot) {
    if (slot < 0 || slot >= kSlotCount) {
        return;
    }
    EndingSignalsHeldBack held;
    slots[slot].used = 0;
}

void RemoveTemporaryFilesOnSignals() {
    for (int signal : kSignals) {
        struct sigaction current;
        if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction removal {};
        removal.sa_handler = RemoveTemporaryFilesAndEnd;
        sigemptyset(&removal.sa_mask);
        for (int other : kSignals) {
            sigaddset(&removal.sa_mask, other);
        }
        removal.sa_flags = SA_RESETHAND;
        sigaction(signal, &removal, nullptr);
    }
}

} // namespace vpg
