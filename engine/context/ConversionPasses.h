#pragma once

namespace vpg {

class Context;
class FC;
class OutputConverter;
class String;
class StringList;

// The three passes over one input file. Each reads the whole input afresh
// into a ring of forty source lines; a line is analysed right after its
// successor has been read and leaves the ring 39 lines after it was read.
// Each returns 1 when every hand-over succeeded, 0 when the input (or the
// output) could not be opened or a write failed. input, when not null,
// replaces the file as the source of lines.

// Types every line and gathers the statistics; writes the first listing and
// the statistics file when their names are not empty.
int AnalysisPass(FC& fc, Context& context, const String& inputName, const String& listingName,
                 const String& statisticsName, StringList* input);

// Collects the headings and the contents-list lines into the context.
int ContentsPass(FC& fc, Context& context, const String& inputName, StringList* input);

// Hands every line to the converter as a statement and has the converter
// write its document; writes the second listing when its name is not empty.
// An existing output file is replaced only when the batch allows it, and
// never when it is the input file. outputList, when not null, receives the
// converter's lines.
int OutputPass(FC& fc, Context& context, const String& inputName, const String& listingName,
               OutputConverter& converter, StringList* input, StringList* outputList);

} // namespace vpg
