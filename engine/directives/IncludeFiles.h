#pragma once

namespace vpg {

class FC;
class String;
class TextFile;

// Opens a file named in a directive or a policy for reading on the file
// object (nested when another file of it is open): the name resolved against
// the "Input directory" policy, else against the folder of the last policy
// file read. 1 when one of them opened.
int OpenIncludeFile(FC& fc, TextFile& file, const String& name);

// Opens one resolved path for reading on the file object. Only an ordinary
// file is read: a device or a pipe named by a document could block the
// conversion or never end, and is refused (0).
int OpenIncludePath(TextFile& file, const String& path);

} // namespace vpg
