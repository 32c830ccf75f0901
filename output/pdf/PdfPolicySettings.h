#pragma once

namespace vpg {

class FC;
struct PdfSettings;

// Fills the settings of a PDF document from a policy set and its conversion
// context (geometry, fonts, typesetting, headers and footers, the texts of the
// document information). The texts are taken as UTF-8, and those of the
// settings transcoded to Windows-1252, when the conversion found the input to
// be UTF-8 (FileState::utf8Input), or, outside a conversion, when "Character
// encoding" is UTF-8. The geometry and the font sizes take effect when the
// document is reset; the other values whenever they are used. 1.
int ReadPdfSettings(FC& fc, PdfSettings& settings);

} // namespace vpg
