#pragma once

#include "foundation/String.h"

#include <memory>

namespace vpg {

class Context;
class FC;
class SourceLine;
class TextFile;

// Honours one directive line as the pass reads it: ignored and plain-text
// sections, document sections, include files, policy changes, document
// texts, META entries, data definitions, table regions and settings,
// contents lists, HTML sections, block definitions and marked commands.
// text is the copy of the line's TagText that the tests run on; the line
// receives its tagged-line type. reader is the file stack of the pass, on
// which an include file is opened; privatePolicies is the reader's policy
// set that classifies policy lines (made on first use). htmlLine becomes 1
// for an HTML_LINE directive and is left alone otherwise. 1 when the line is
// consumed, 0 when it is to be delivered.
int Preprocess(SourceLine& line, FC& policies, Context& context, const String& text, int& htmlLine,
               TextFile& reader, std::unique_ptr<FC>& privatePolicies);

// Records a directive in the file's tag list for the contents handling: its
// arguments, at the current tracker's next main-text line (block 0, line 0
// inside a block).
void RecordDirectiveTag(FC& policies, const char* tagName, const String& text);

} // namespace vpg
