#pragma once

namespace vpg {

// The output types of the engine, as a context holds its own.
inline constexpr int kHtmlLikeOutput = 0;
inline constexpr int kRtfLikeOutput = 1;
inline constexpr int kPlainTextOutput = 2;
inline constexpr int kPdfOutput = 3;

} // namespace vpg
