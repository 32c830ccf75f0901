#pragma once

#include <ctime>

namespace vpg {

// The program's one clock. Every date and time the program shows or writes
// comes from here, so that SOURCE_DATE_EPOCH (seconds since 1970, UTC) makes
// output reproducible and dates testable.
std::time_t CurrentTime();

// CurrentTime broken down in UTC when SOURCE_DATE_EPOCH is set (so a fixed
// epoch reads the same everywhere), else in local time.
std::tm CurrentCalendarTime();

} // namespace vpg
