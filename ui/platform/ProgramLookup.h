#pragma once

#include <string>
#include <string_view>

namespace vpg {

// The executable file a command's program word names: a word with a '/' is
// the path itself, any other word is looked for in the folders of PATH, as
// the shell would. 0 with the path, or the system's error number (ENOENT
// when there is no such file, EACCES when it cannot be run).
int FindProgram(std::string_view word, std::string& path);

} // namespace vpg
