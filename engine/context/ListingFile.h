#pragma once

namespace vpg {

class Context;
class FC;
class SourceLine;
class TextFile;

// Writes one line of an analysis listing: its annotation (between empty
// lines, then deleted from the line), then a 20-character prefix of flags,
// position and type, followed by the first 60 characters of the line's
// tidied text. The define-block and fragment flags of the file state follow
// every line, also without a listing. 1 when the line was written or no
// listing is open; 0 when a write failed.
int WriteListFile(TextFile* listing, SourceLine& line, FC& fc, Context& context);

// Writes the legend that explains the prefix and names every line type
// code, when the listing is open.
void WriteListFileLegend(TextFile* listing);

} // namespace vpg
