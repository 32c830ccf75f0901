#pragma once

namespace vpg {

class Context;
class FC;
class SourceLine;
class String;

// The name and extension of the output file that begins at the current
// position (at the start of the contents pass: the first output file of the
// document): the file of the nearest FILENAME or NEWFILE tag, else of the
// preceding one, else the output base name (the name the run asked for, or
// the input file's), else the input file's name; its eight-character short name
// with "Use DOS filenames"; the tag file's extension, else the output
// extension. line and kind are not used: the position is the output's.
void GetSplitFileName(SourceLine* line, int kind, FC& fc, Context& context, String& name,
                      String& extension);

} // namespace vpg
