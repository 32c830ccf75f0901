#pragma once

#include "foundation/String.h"

namespace vpg {

// Splits a path into its folder (up to and including the last '/'), its name
// and its extension (from the last '.' of the rest, with the '.'). A name
// that ends in '.' has no extension and loses that '.'. 1.
int SplitPath(const String& path, String& folder, String& name, String& extension);

// The path up to and including its last '/'; empty when it has none. 1.
int GetFolderPart(const char* path, String& out);
int GetFolderPartOf(const String& path, String& out);

// The path resolved against a base folder: an absolute path stays as it is,
// a bare name is put after the base, and a relative path with folders is
// joined to the base and normalised segment by segment ("." dropped, ".."
// climbing one folder). 1.
int ResolveRelativePath(const String& baseFolder, const String& path, String& out);

} // namespace vpg
