#pragma once

#include "foundation/String.h"

namespace vpg {

class FC;

// Reads a text-command file (one command per line, without the "Text
// command : " lead; '!' comments in the first column, policy section
// headers and empty lines skipped) into the policy set's text commands.
// 1 when the file was read, whatever its lines held; 0 (reported, and copied
// into errorText when given) when it cannot be opened.
int LoadTextCommandFile(FC& policies, const String& fileName, String* errorText);

} // namespace vpg
