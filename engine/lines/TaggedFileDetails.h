#pragma once

#include "foundation/String.h"

namespace vpg {

class FC;
class TagWorkArea;

// The files that the FILENAME and NEWFILE tags around the output position
// name: the nearest tag's file (when it is within 9 lines and names a new
// file) and the preceding tag's file, each as folder, name and extension.
// Tag names keep only their name part, so the folder parts stay empty.
struct TaggedFileDetails {
    String nearestFolder;
    String nearestName;
    String nearestExtension;
    String precedingFolder;
    String precedingName;
    String precedingExtension;
};

// Contents pass only; elsewhere the policy set's message buffer gets a
// PROGRAM ERROR text and the details stay empty.
void GetTaggedFileDetails(FC& fc, TagWorkArea& workArea, TaggedFileDetails& details);

} // namespace vpg
