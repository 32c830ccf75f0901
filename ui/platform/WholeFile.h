#pragma once

#include <string>
#include <string_view>

namespace vpg {

// Reads a whole file as bytes. 0, or the system's error number.
int ReadWholeFile(const std::string& path, std::string& contents);

// Replaces a file's contents safely (foundation/ReplacementFile.h): the
// file is either the old one or the complete new one, and an existing one
// keeps its mode. 0, or the system's error number (EINVAL for a target that
// is not a regular file).
int WriteWholeFile(const std::string& path, std::string_view contents);

} // namespace vpg
