#pragma once

namespace vpg {

class FC;
class SourceLine;
class String;
class TagWorkArea;

// Expands the output tags of a replacement text in place, left to right
// (navigation, rules, document data, text headers and a few ordinary tags);
// a text that a tag inserts is not examined again. Unless keepEscapes is
// set, the escaped brackets "[-[-" and "-]-]" then become "[[" and "]]". An
// annotation of the line is reported.
void RestoreEscapedBrackets(FC& fc, TagWorkArea& workArea, SourceLine& text, int keepEscapes);

// Replaces the first occurrence of the tag text in the text by what the
// output tag stands for; 1 when the tag's name is an output tag, else 0 and
// the text unchanged. tableFlag selects the table forms of the OUTPUT tag.
int ExpandOutputTag(FC& fc, TagWorkArea& workArea, SourceLine& text, int tableFlag,
                    const String& tagText);

// The neighbours of an output file (the current one when the name is empty)
// in the list of output files, each with the output extension: next,
// current, previous, the contents file and the contents link (with the link
// name of the line's heading). An index below -1 asks for the name to be
// looked up; a neighbour that does not exist is the file itself.
void GetNavigationFiles(FC& fc, const String& fileName, SourceLine* line, int& index, String& next,
                        String& current, String& previous, String& contents, String& contentsLink);

} // namespace vpg
