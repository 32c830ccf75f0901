#pragma once

namespace vpg {

class FC;
struct PdfSettings;

// Fills the settings of a PDF document from a policy set and its conversion
// context (geometry, fonts, typesetting, headers and footers, the texts of the
// document information). unicodeInput tells that the input began with a
// Unicode byte-order mark; with it, or with "Character encoding" UTF-8, the
// texts are taken as UTF-8 and those of the settings are transcoded to
// Windows-1252. The geometry and the font sizes take effect when the document
// is reset; the other values whenever they are used. 1.
int ReadPdfSettings(FC& fc, int unicodeInput, PdfSettings& settings);

} // namespace vpg
