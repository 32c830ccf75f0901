#pragma once

namespace vpg {

class Context;
class FC;
class LineFile;
class SourceLine;

// Numbers a line delivered by the reader (its start and end positions in the
// pass) and records the block, fragment and variable definitions.
void ProcessBlockTags(FC& fc, Context& context, SourceLine& line);

// Queues the built-in definition lines of the output type and the fragment
// file in the reader, before the first line of the input.
void LoadDefaultFragments(FC& fc, LineFile& reader);

// Runs the LINKPOINT and PAGE_MARKER in-line tags of a line leaving the ring
// of the contents pass.
void ScanInlineTags(FC& fc, Context& context, SourceLine& line);

} // namespace vpg
