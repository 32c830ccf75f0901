#pragma once

namespace vpg {

class Context;
class FC;
class String;

// 1 when both names lead to the same existing file (the same file of the
// file system, whatever the texts).
int IsSameFile(const char* first, const char* second);

// 1 when something of that name exists in the file system.
int FileExists(const String& name);

// 1 when writing the file would replace the input file being converted or
// the policy file of the run; the refusal is reported through the policy set.
int RefusesToReplaceSource(FC& fc, Context& context, const String& name);

} // namespace vpg
