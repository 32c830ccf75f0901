#pragma once

namespace vpg {

class Context;
class FC;
class String;
class TextFile;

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
