#pragma once

namespace vpg {

class Context;
class FC;
class String;

// Reads the policy file of a run into the set, which starts again from its
// defaults, with the definitions of an earlier file forgotten; the styles
// file follows. 0, with nothing read, when the file cannot be opened (the
// caller reports it).
int LoadRunPolicyFile(Context& context, FC& policies, const String& name);

// Loads the support files that the set's policies name (link dictionary,
// definitions, text commands), resolved against the folder; a failure is
// reported through the set.
void LoadRunSupportFiles(Context& context, FC& policies, const String& folder);

} // namespace vpg
