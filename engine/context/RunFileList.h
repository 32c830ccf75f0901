#pragma once

namespace vpg {

class Context;
class String;

// Expands an input specification into the context's batch lists: a file
// name or wildcard specification, or a folder followed by quoted entries
// (each a double quote, one separator character, a file name and a double
// quote), each searched on its own; a name that begins with '/' keeps its
// own folder. An existing file whose name holds a character of a pattern
// ('*', '%', '?', '|') is that file alone. 1.
int RunFileList(const String& specification, const String& policyFileName, Context& context);

// Searches one file specification (with sub-folders when the batch asks for
// them) and appends every file found, in case-insensitive order, with its
// specification, the policy file name and the companion text. Nothing is
// appended when the first file cannot be opened. A file that the batch holds
// already (the same file, under any name) is not appended again.
void ConvertFilespec(Context& context, const String& specification, const String& policyFileName,
                     const String& companion);

// Appends the one existing file of that name, whatever characters its name
// holds (no wildcard, no quoted list), as ConvertFilespec appends a file it
// finds: an empty file is reported and left out.
void ConvertNamedFile(Context& context, const String& name, const String& policyFileName);

} // namespace vpg
