#pragma once

namespace vpg {

class Context;
class FC;
class LineFile;
class SourceLine;
class String;

// Numbers a line delivered by the reader (its start and end positions in the
// pass: block and line within the block, and the main-text line) and keeps
// the block, fragment and variable definitions: recorded in the analysis
// pass, their body lines turned into null lines in every pass.
void ProcessBlockTags(FC& fc, Context& context, SourceLine& line);

// Queues the built-in definition lines of the output type and the fragment
// file in the reader, before the first line of the input; nothing for PDF.
void LoadDefaultFragments(FC& fc, LineFile& reader);

// Queues the definitions of the fragment file ("Fragments file") in the
// reader; the text between definitions is dropped.
void ReadFragmentFile(FC& fc, LineFile& reader);

// Runs the LINKPOINT and PAGE_MARKER in-line tags of a line leaving the ring
// of the contents pass.
void ScanInlineTags(FC& fc, Context& context, SourceLine& line);

// The bookmark name of a link-point name for RTF-like output: escaped braces,
// brackets, '/' and blanks become '_', and the rest is made safe for a name.
void MakeBookmarkName(FC& fc, const String& text, String& out);

} // namespace vpg
