#pragma once

namespace vpg {

class LinePosition;
class PreForm;
class SourceLine;
class String;

// The conversion of a table cell's or a region line's text for output: the
// markup escapes of the output type, the word conversions with references
// and emphasis as asked, then (when asked) the link dictionary of table
// cells over the columns first..last of the line. work is the scratch line;
// it stands where the text came from, so that its messages name that line.
// In the PDF every line of a region was converted as a statement before the
// region took it, and that conversion reported what its words hold: the word
// conversions here report nothing again.
void ConvertRegionText(PreForm& region, SourceLine& work, String& text, const LinePosition& where,
                       int words, int references, int emphasis, int trim);
// The learned anchors of the policy set's link dictionary put back into a
// cell's text, for the anchors of its columns first to last of the source
// line (first -1: a whole line and every anchor of the position).
void ApplyCellLinks(PreForm& region, const LinePosition& where, String& text, int first, int last);
// The policy set's link dictionary applied to a whole line of text.
void ApplyLineLinks(PreForm& region, SourceLine& work, String& text);
// The escapes of the markup: entities with HTML markup, RTF escapes with RTF
// markup.
void EscapeRegionText(PreForm& region, String& text);

// The text of a cell with its in-line tagged parts handed to the
// converter's tag handling, for measuring.
void ExtractTaggedText(PreForm& region, String& text);
// Writes one line of the region's output through the converter.
void WriteRegionLine(PreForm& region, const char* text);
// Executes the in-line tags of the line in a mode through the converter;
// message and level receive what the tags reported.
void ExecuteLineTags(PreForm& region, SourceLine& line, int mode, String& message, int& level);
// Whether ExecuteLineTags can do anything in the modes that do not always
// check: the converter looks for in-line tags once the file has used one.
int MayExecuteLineTags(const PreForm& region);
// Cuts the CHANGE_POLICY directive out of a policy line's text.
void RemoveChangePolicyDirective(PreForm& region, String& text);
// Executes an in-line tag of a region line for its effects only.
void ExpandTagForEffects(PreForm& region, const String& tagText);

// Whether the region's cells convert cross-references and emphasis.
int ConvertsReferences(const PreForm& region);
int ConvertsEmphasis(const PreForm& region);

} // namespace vpg
