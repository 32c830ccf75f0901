#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

namespace vpg {

// Reads a whole file as bytes. 0, or the system's error number.
int ReadWholeFile(const std::string& path, std::string& contents);

// Replaces a file's contents safely: writes a temporary file in the same
// folder, flushes it to the disk and renames it over the file, so that the
// file is either the old one or the complete new one. A new file gets the
// mode (0666 for files anyone may read, 0600 for private ones) less the
// umask; an existing one keeps its mode. 0, or the system's error number.
int WriteWholeFile(const std::string& path, std::string_view contents, mode_t newFileMode);

} // namespace vpg
