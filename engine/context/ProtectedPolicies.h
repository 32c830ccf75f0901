#pragma once

namespace vpg {

class FC;
class String;

// 1 when a policy line names a policy that chooses a file or a folder to
// read or write (the input and output folders, output names and extension,
// the policy, log, diagnostics, contents and directory files, and the
// support files). Directives embedded in a document may not change them.
int IsProtectedPolicyLine(const String& policyLine);

// "WARNING: Ignored CHANGE_POLICY line" with the line, level 10.
void ReportIgnoredPolicyChange(FC& fc, const String& policyLine);

} // namespace vpg
