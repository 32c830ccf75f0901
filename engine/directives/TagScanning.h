#pragma once

namespace vpg {

class Context;
class FC;
class String;

// Finds the tags of a line between the two delimiters (compared without
// regard to case) and keeps or strips each by its name: with neither list
// every tag is stripped; with an allowed list (comma-separated names) the
// listed tags are kept and the others stripped; with only an excluded list
// the listed tags are stripped and the others kept. out receives the line
// without the stripped tags; the result is the number of tags kept.
int ScanLineForTags(FC& fc, Context* context, const char* startDelimiter, const char* endDelimiter,
                    const char* allowed, const char* excluded, const String& line, String& out);

// ScanLineForTags with the policy set's start and end tag delimiters.
int ScanLineForInlineTags(FC& fc, Context* context, const char* allowed, const char* excluded,
                          const String& line, String& out);

} // namespace vpg
