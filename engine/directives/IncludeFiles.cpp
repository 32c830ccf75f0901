/*
 * Opens the files that documents and policies name, trying two folders in turn and checking the
 * kind of file before an attempt to read it.
 */
#include "engine/directives/IncludeFiles.h"

#include "engine/context/Context.h"
#include "foundation/PathHelpers.h"
#include "foundation/TextFile.h"
#include "policies/FC.h"

#include <sys/stat.h>

namespace vpg {

int OpenIncludePath(TextFile& file, const String& path) {
    // A failed stat is no refusal: the path still goes to OpenRead. stat follows links, so a link
    // to a device counts as the device.
    struct stat status;
    // A folder is left to the file object, which tells why it cannot be read.
    if (stat(path.GetText(), &status) == 0 && !S_ISREG(status.st_mode) &&
        !S_ISDIR(status.st_mode)) {
        return 0;
    }
    return file.OpenRead(path.GetText());
}

int OpenIncludeFile(FC& fc, TextFile& file, const String& name) {
    String path;
    ResolveRelativePath(fc.inputDirectory.GetText(), name, path);
    if (OpenIncludePath(file, path)) {
        return 1;
    }
    Context* context = fc.pGetContext();
    if (context == nullptr || context->options.policyFolder.GetLength() == 0) {
        return 0;
    }
    ResolveRelativePath(context->options.policyFolder, name, path);
    return OpenIncludePath(file, path);
}

} // namespace vpg
