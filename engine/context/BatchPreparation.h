#pragma once

namespace vpg {

class Context;
class FC;
class String;
class TextFile;

// The steps that prepare a batch of conversions, shared by the console and
// the desktop programs.

// Reads the policy file into the set afresh: the set and its family
// sections reset, the definition lists emptied, the file state in its
// analysis state and the code location on the policy file while it is read
// (without its support files), then the styles file its policies name. A
// file that cannot be opened leaves the set at its defaults. 1 when the
// file was read.
int ReloadPolicyFileInto(FC& policies, Context& context, const String& name);

// Loads the support files that the batch set's policies name, those
// without a folder from the policy file's folder, with the code location on
// the support files; an error is reported through the set at level 10.
void LoadBatchSupportFiles(FC& batch, Context& context, const String& policyFileName);

// Opens the log file that the LOG qualifier asked for (in the output folder
// when its name has no folder), attaches it to the context's log sink and
// says so through the batch set, followed by the session messages kept so
// far. One that cannot be opened is told through the session messages
// (failedText and insteadText, with "ffffff" for the name) and
// "velupage.log" in the output folder is tried instead. The log is never
// the input or the policy file, nor a pipe, device or folder of that name;
// a regular file of that name is replaced, and the log is written as the
// run goes on.
void OpenRunLogFile(TextFile& file, FC& batch, Context& context, const String& outputDirectory,
                    const char* failedText, const char* insteadText);

} // namespace vpg
