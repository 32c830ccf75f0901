/*
 * Recognises a file by its device and inode, so two names or links of one file match.
 */
#include "engine/context/BatchFileLists.h"

#include <sys/stat.h>

namespace vpg {

int BatchFileLists::TakeFileIdentity(const String& name) {
    struct stat status;
    if (stat(name.GetText(), &status) != 0) {
        return 1;
    }
    return identities_.emplace(status.st_dev, status.st_ino).second ? 1 : 0;
}

} // namespace vpg
