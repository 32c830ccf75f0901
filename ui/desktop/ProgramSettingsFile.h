#pragma once

#include "ui/desktop/ProgramSettings.h"

namespace vpg {

class Platform;

// Reads the settings file into the record: every field first takes its
// initial value, then the value of its key; a missing key or an unusable
// value gives the field's value for a missing key. Without a browser
// command of the user's, the browser settings follow whether the desktop
// has a browser. Nothing is shown; a status-window line tells of lines that
// were skipped or of a file that could not be read. 1.
int ReadProgramSettings(Platform& platform, ProgramSettings& settings);

// Writes every field to its key and saves the settings file; a failed save
// is told in a status-window line. 1.
int WriteProgramSettings(Platform& platform, ProgramSettings& settings);

} // namespace vpg
