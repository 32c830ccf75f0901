/*
 * Examines files through stat, which follows symbolic links, and words the messages for output
 * that is refused or has failed. The two reporting functions send their text through the policy
 * set at level 10.
 */
#include "engine/context/OutputSafety.h"

#include "engine/context/Context.h"
#include "foundation/ReplacementFile.h"
#include "policies/FC.h"

#include <sys/stat.h>

namespace vpg {

int IsSameFile(const char* first, const char* second) {
    struct stat a;
    struct stat b;
    // A name that is null or cannot be examined matches nothing, so an output file that does not
    // exist yet is never taken for the input.
    if (first == nullptr || second == nullptr || stat(first, &a) != 0 || stat(second, &b) != 0) {
        return 0;
    }
    // An inode number is unique only within its device, so both must agree. "a.txt", "./a.txt" and
    // a hard link to it all count as one file.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino ? 1 : 0;
}

int FileExists(const String& name) {
    struct stat status;
    return stat(name.GetText(), &status) == 0 ? 1 : 0;
}

int IsRegularFile(const String& name) {
    struct stat status;
    return stat(name.GetText(), &status) == 0 && S_ISREG(status.st_mode) ? 1 : 0;
}

int RefusesToReplaceSource(FC& fc, Context& context, const String& name) {
    if (!IsSameFile(name.GetText(), context.fileState.inputName.GetText()) &&
        !IsSameFile(name.GetText(), context.options.policyFileName.GetText())) {
        return 0;
    }
    fc.messageBuffer.Assign("ERROR: Output would replace the input or policy file - ");
    fc.messageBuffer += name;
    fc.Message(fc.messageBuffer.GetText(), 10);
    return 1;
}

String DescribeOutputFailure(const OutputFailure& failure, const String& name) {
    String text;
    if (!failure.reason.empty()) {
        text.Append(" (");
        text.Append(failure.reason.c_str());
        text.Append(")");
    }
    text.Append(" - ");
    text += name;
    return text;
}

void ReportExistingOutput(FC& fc, const String& name) {
    fc.Message((String("ERROR: File already exists - ") + name).GetText(), 10);
    fc.Message("======: Enable 'May overwrite existing files' (qualifier /OVERWRITE) or change "
               "output file name",
               10);
}

} // namespace vpg
