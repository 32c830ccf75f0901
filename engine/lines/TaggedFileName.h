#pragma once

namespace vpg {

class FC;
class String;

// The file name that a FILENAME or NEWFILE tag gives, made safe for the
// output folder: only its name part is kept (the text after its last '/').
// An absolute path, a ".." step or a text without a name part is refused
// with a TAG ERROR message: 0 with name empty. 1 with the name part.
int TakeTaggedFileName(FC& fc, const String& text, String& name);

} // namespace vpg
