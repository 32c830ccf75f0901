#pragma once

namespace vpg {

class Context;
class FC;
class String;
struct OutputFailure;

// 1 when both names lead to the same existing file (the same file of the
// file system, whatever the texts).
int IsSameFile(const char* first, const char* second);

// 1 when something of that name exists in the file system.
int FileExists(const String& name);

// 1 when the name leads to a regular file (not a folder, pipe or device).
int IsRegularFile(const String& name);

// 1 when writing the file would replace the input file being converted or
// the policy file of the run; the refusal is reported through the policy set.
int RefusesToReplaceSource(FC& fc, Context& context, const String& name);

// The end of a message about a file that could not be written: the reason
// in brackets, when there is one, then " - " and the name.
String DescribeOutputFailure(const OutputFailure& failure, const String& name);

// Reports an existing output file that may not be replaced, with the hint
// that names the way to allow it.
void ReportExistingOutput(FC& fc, const String& name);

} // namespace vpg
