#pragma once

#include "foundation/String.h"

namespace vpg {

class FC;
class LineFile;

// Reads a policy file into a policy set line by line: comments and section
// headers are passed over, every other line goes to FC::LoadPolicyLine, and
// the lines that nothing takes are either file directives ("Switch to file",
// "include file", "Link Dictionary File", recognised by their name part) or
// errors. Reading goes on to the end of the input whatever fails.
class PolicyFileReader {
public:
    PolicyFileReader(FC& policies, LineFile& reader, String* errorText);

    // 1 when every line was taken (and, with loadSupportFiles, the files
    // that the policies name were loaded).
    int Read(int loadSupportFiles);

private:
    void ReadLines();
    void HandleLine(String& text);
    // 1 when the line was a file directive (done or failed).
    int HandleFileDirective(const String& text);
    void SwitchToFile(const String& name);
    void IncludeFile(const String& name);
    void LoadLinkDictionary(const String& name);
    void Fail(const String& message);

    FC& policies_;
    LineFile& reader_;
    String* errorText_;
    // The folder of the policy file, for the names it gives.
    String folder_;
    int result_ = 1;
};

} // namespace vpg
