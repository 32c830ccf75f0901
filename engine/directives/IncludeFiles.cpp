#include "engine/directives/IncludeFiles.h"

#include "engine/context/Context.h"
#include "foundation/PathHelpers.h"
#include "foundation/TextFile.h"
#include "policies/FC.h"

namespace vpg {

int OpenIncludeFile(FC& fc, TextFile& file, const String& name) {
    String path;
    ResolveRelativePath(fc.inputDirectory.GetText(), name, path);
    if (file.OpenRead(path.GetText())) {
        return 1;
    }
    Context* context = fc.pGetContext();
    if (context == nullptr || context->options.policyFolder.GetLength() == 0) {
        return 0;
    }
    ResolveRelativePath(context->options.policyFolder, name, path);
    return file.OpenRead(path.GetText());
}

} // namespace vpg
