#pragma once

namespace vpg {

class SourceLine;
class TagWorkArea;

// The scratch line of the tag work area (the current word of the word
// conversions, the code test's work line), made on first use; the context
// deletes it.
SourceLine& GetScratchLine(TagWorkArea& workArea);

} // namespace vpg
