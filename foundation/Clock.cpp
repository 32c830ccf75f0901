/*
 * Reads the time from SOURCE_DATE_EPOCH if that is set to a usable number, else from the system;
 * both public functions ask the environment anew on each call.
 */
#include "foundation/Clock.h"

#include <cerrno>
#include <cstdlib>

namespace vpg {

namespace {

// The value of SOURCE_DATE_EPOCH when it holds a plain non-negative number.
bool ReadSourceDateEpoch(std::time_t& epoch) {
    const char* text = std::getenv("SOURCE_DATE_EPOCH");
    // Demanding a leading digit rejects the blanks and signs that strtoll would accept.
    if (text == nullptr || *text < '0' || *text > '9') {
        return false;
    }
    char* end = nullptr;
    // strtoll sets errno on overflow but does not reset it on success.
    errno = 0;
    long long value = std::strtoll(text, &end, 10);
    if (errno != 0 || *end != '\0') {
        return false;
    }
    epoch = static_cast<std::time_t>(value);
    return true;
}

} // namespace

std::time_t CurrentTime() {
    std::time_t epoch;
    if (ReadSourceDateEpoch(epoch)) {
        return epoch;
    }
    return std::time(nullptr);
}

std::tm CurrentCalendarTime() {
    std::tm broken{};
    std::time_t epoch;
    if (ReadSourceDateEpoch(epoch)) {
        gmtime_r(&epoch, &broken);
    } else {
        std::time_t now = std::time(nullptr);
        localtime_r(&now, &broken);
    }
    return broken;
}

} // namespace vpg
