/*
 * Recognises policy lines that a document may not change, by comparing the name before the colon
 * with a fixed table, and words the warning for a line that was ignored. A policy missing from the
 * table is not held back, so a new policy that names a file or folder needs an entry here.
 */
#include "engine/context/ProtectedPolicies.h"

#include "foundation/String.h"
#include "policies/FC.h"

namespace vpg {
namespace {

// The policies that name a file or folder or decide an output file's name.
constexpr const char* kProtectedPolicies[] = {
    "Input directory",
    "Output directory",
    "Output file extension",
    "Use DOS filenames",
    "DOS filename root",
    "Use numbered sequence in file names",
    "Number of words to include in filename",
    "Output frame name",
    "Output policy file",
    "Output policy filename",
    "Create a log file",
    "Output log filename",
    "Generate diagnostics files",
    "Generate external contents file",
    "External contents list filename",
    "Make Directory",
    "Directory filename",
    "Directory Script file",
    "Directory header file",
    "Directory footer file",
    "Definitions file",
    "Fragments file",
    "HTML Script file",
    "HTML header file",
    "HTML footer file",
    "Style file",
    "Link Dictionary file",
    "Text command file",
};

} // namespace

int IsProtectedPolicyLine(const String& policyLine) {
    String name;
    // Works on a copy, since the steps below cut and tidy the text.
    name.Assign(policyLine.GetText());
    int colon = -1;
    // Only the name counts: "Output  directory : out" becomes "Output directory". A line without a
    // colon is compared whole.
    if (name.FindChar(0, ':', colon, 1)) {
        name.Truncate(colon);
    }
    name.CollapseBlanks();
    name.Trim(0, nullptr);
    for (const char* protectedName : kProtectedPolicies) {
        if (name.Equals(protectedName, 0, 0)) {
            return 1;
        }
    }
    return 0;
}

void ReportIgnoredPolicyChange(FC& fc, const String& policyLine) {
    fc.messageBuffer.Assign("WARNING: Ignored CHANGE_POLICY line \"");
    fc.messageBuffer += policyLine;
    fc.messageBuffer.AppendChar('"');
    fc.Message(fc.messageBuffer.GetText(), 10);
}

} // namespace vpg
