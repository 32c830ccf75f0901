#pragma once

namespace vpg {

// The output types that the engine's conversions switch on; this program
// always writes PDF.
enum OutputType : int {
    HtmlLikeOutput = 0,
    RtfLikeOutput = 1,
    PlainTextOutput = 2,
    PdfOutput = 3,
};

// Web links (http, www, ftp, gopher, telnet hosts) are written by the
// marked-up outputs alone.
inline bool WritesWebLinks(int outputType) {
    return outputType != PlainTextOutput && outputType != PdfOutput;
}

} // namespace vpg
