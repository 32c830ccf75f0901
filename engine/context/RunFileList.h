#pragma once

namespace vpg {

class Context;
class String;

// Expands an input specification into the context's batch lists: a file
// name or wildcard specification, or a folder followed by quoted entries
// (each a double quote, one separator character, a file name and a double
// quote), each searched on its own. 1.
int RunFileList(const String& specification, const String& policyFileName, Context& context);

// Searches one file specification (with sub-folders when the batch asks for
// them) and appends every file found, in case-insensitive order, with its
// specification, the policy file name and the companion text. Nothing is
// appended when the first file cannot be opened.
void ConvertFilespec(Context& context, const String& specification, const String& policyFileName,
                     const String& companion);

} // namespace vpg
