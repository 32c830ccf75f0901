#pragma once

namespace vpg {

class String;

// Creates the folder with every missing parent folder. 1 when the folder
// exists afterwards.
int CreateDirectoryPath(const String& folder);

} // namespace vpg
