#pragma once

namespace vpg {

class MarkupTables;
class String;
class StringList;
class TagDictionary;
class TextOutputOptions;

// Decides what becomes of one complete tag ("<td width=50>"): 1 when it is to
// be replaced by out (an empty out removes it), 0 when it is to stay as it
// is (comments, declarations, numbers). Messages go to the list.
int FilterTag(const MarkupTables& tables, const TextOutputOptions& options,
              const TagDictionary& dictionary, StringList& messages, const String& tagText,
              String& out);

} // namespace vpg
