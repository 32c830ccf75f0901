/*
 * Chooses the name and extension of an output file by falling through from the tags to the run's
 * own names. Outside the contents pass the tag details come back empty, so the fallbacks decide.
 */
#include "engine/lines/SplitFileName.h"

#include "engine/context/Context.h"
#include "engine/lines/TaggedFileDetails.h"
#include "foundation/FileNameHelpers.h"
#include "policies/FC.h"

namespace vpg {

void GetSplitFileName(SourceLine*, int, FC& fc, Context& context, String& name, String& extension) {
    TaggedFileDetails details;
    GetTaggedFileDetails(fc, context.tagWorkArea, details);
    if (details.nearestName.GetLength() > 0) {
        name = details.nearestName;
    } else if (details.precedingName.GetLength() > 0) {
        name = details.precedingName;
    } else if (context.fileState.outputBaseName.GetLength() > 0) {
        name = context.fileState.outputBaseName;
    } else {
        name = context.fileState.inputNamePart;
    }
    // Shortening comes before the extension is chosen and so never touches it.
    if (fc.useDosFilenames.GetValue()) {
        ShortName(name);
    }
    extension =
        details.nearestExtension.GetLength() > 0 ? details.nearestExtension : fc.outputExtension;
}

} // namespace vpg
