#pragma once

#include "engine/context/Context.h"
#include "foundation/String.h"
#include "foundation/StringList.h"
#include "foundation/TextFile.h"
#include "policies/FC.h"

#include <vector>

namespace vpg {

class PdfConverter;

// The console edition: it takes qualifiers, input file specifications and a
// policy file from the command line and converts the files, reporting
// through the standard streams. Exit status 0 when every file was
// converted, 1 when a file failed, a named file was not found or none was
// converted, 2 for a usage error.
class ConsoleApplication {
public:
    enum ExitStatus { kConverted = 0, kFailed = 1, kUsageError = 2 };

    ConsoleApplication();
    ConsoleApplication(const ConsoleApplication&) = delete;
    ConsoleApplication& operator=(const ConsoleApplication&) = delete;

    int Run(int argumentCount, const char* const* arguments);

    Context context{3, 3};

private:
    // What one command-line argument is.
    void TakeArgument(const String& argument);
    void TakeQualifier(const String& argument);
    void TakeFileSpecification(const String& argument);
    // Converts the files named on the command line; 1 when none failed.
    int StartConversion();
    int LoadPolicyFile(FC& policies);
    // 0 when the specification gives no file, else 1 (the failure flag
    // tells whether a file failed).
    int ConvertFileList(FC& batch, int& failed);
    void QuietLargeBatches();
    int ConvertOneFile(int index, FC& batch, PdfConverter& converter);
    int RunConversion(const String& inputName, const String& inputSpecification,
                      PdfConverter& converter);
    void ReportConsoleMessage(const char* text, const char* placeholder, const String& value);

    // The sets of a run, in their roles.
    FC filePolicies;
    FC outputPassPolicies;
    FC contentsPassPolicies;
    FC analysisPassPolicies;
    FC overridePolicies;

    // A file specification of the command line, or the name of an existing
    // file, which stands for that file alone.
    struct InputArgument {
        String text;
        int namesAFile;
    };
    std::vector<InputArgument> inputs;
    String policyFileName;
    String outputDirectory; // where a log file without a folder goes
    int usageError = 0;
    int missingFile = 0; // a named file was not found
    int policyFileLoaded = 0;
    TextFile logFile;
};

} // namespace vpg
