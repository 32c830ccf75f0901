#pragma once

namespace vpg {

class FC;
struct PdfSettings;

// Fills the settings of a PDF document from a policy set and its conversion
// context (geometry, fonts, typesetting, headers and footers, the texts of the
// document information). The texts are taken as UTF-8, and those of the
// settings transcoded to Windows-1252, when "Character encoding" is UTF-8,
// when the input began with a Unicode byte-order mark, or when the input
// reads as UTF-8 (utf8Evidence, of InputEncoding.h) and the user named no
// other encoding. The geometry and the font sizes take effect when the
// document is reset; the other values whenever they are used. 1.
int ReadPdfSettings(FC& fc, int utf8Evidence, PdfSettings& settings);

} // namespace vpg
