/*
 * Empties all four texts together, so that no part outlives its specification.
 */
#include "engine/context/FileSpecification.h"

namespace vpg {

void FileSpecification::Clear() {
    text.Clear();
    folder.Clear();
    name.Clear();
    extension.Clear();
}

} // namespace vpg
