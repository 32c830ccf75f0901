#pragma once

namespace vpg {

class FC;
class LineFile;
class SourceLine;
class String;

// Cuts the first occurrence of the directive out of the text, without
// regard to case (directives are recognised that way); a
// miss is reported only by HTML-like and RTF-like passes.
void RemoveDirective(FC& fc, String& text, const char* directive);
// When a table is open: reports the missing end of the table on the line and
// closes it.
void ReportMissingEndTable(FC& fc, SourceLine& line, const char* tagName);
// Queues the end of the pre-formatted file structure at the end of the input.
void AppendEndPreDirective(FC& fc, LineFile& reader);

} // namespace vpg
