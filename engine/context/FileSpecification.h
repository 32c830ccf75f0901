#pragma once

#include "foundation/String.h"

namespace vpg {

// A file specification given with a console qualifier, with the folder, name
// and extension taken from it.
class FileSpecification {
public:
    void Clear();

    String text;
    String folder;
    String name;
    String extension;
};

} // namespace vpg
