/*
 * Keeps the console's fixed wording in one place; the marks ffffff and xxxxxx are replaced before
 * display, so a text and the code filling it must agree on the mark.
 */
#pragma once

namespace vpg {

// The messages of the console edition (English interface texts).
inline constexpr const char* kUnableToLocateFileText = "Unable to locate file \"ffffff\"";
inline constexpr const char* kSteeringFilesText = "Steering files not yet supported";
inline constexpr const char* kNoFilesFoundText = "No files found \"xxxxxx\"";
// This text has no mark, so the replacement of xxxxxx leaves it unchanged.
inline constexpr const char* kFilesAllEmptyText = "Files are all empty";
inline constexpr const char* kFailedToOpenLogText = "*** Failed to open log file : ffffff ***";
inline constexpr const char* kOpeningInsteadText = "    Opening ffffff instead";
inline constexpr const char* kConversionCompleteText =
    "%%%%%%%%%%%%%%%%%%% Conversion complete %%%%%%%%%%%%%%%%%%";
inline constexpr const char* kConversionFailedText = "Conversion failed";

} // namespace vpg
