#pragma once

#include "foundation/String.h"

namespace vpg {

// Rewrites a UTF-8 text in Windows-1252, the encoding of the standard fonts,
// in place. A box-drawing character becomes its ASCII stand-in and any other
// character that Windows-1252 cannot hold '?'; a byte that does not belong to
// a well-formed UTF-8 sequence stays as it is. 1 when the text changed.
int Utf8ToWindows1252(String& text);

// Rewrites a Windows-1252 text in PDFDocEncoding, the encoding of the text
// strings of outline titles and the document information, in place: the two
// agree from 0xA1 on, but differ at 0x80-0xA0 (Windows-1252 0x93, a left
// double quote, is a fi ligature there). A no-break space becomes a blank, a
// soft hyphen a hyphen, and the five unassigned codes '?'.
int Windows1252ToPdfDocEncoding(String& text);

} // namespace vpg
