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

} // namespace vpg
