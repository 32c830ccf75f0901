/*
 * Reduces the path given in a tag to its bare file name, or refuses it with an error message. The
 * name is cleared on refusal, so a caller never sees a half-accepted one.
 */
#include "engine/lines/TaggedFileName.h"

#include "foundation/String.h"
#include "policies/FC.h"

namespace vpg {

namespace {

constexpr int kTagErrorLevel = 10;

// A ".." step anywhere in the path.
bool HasParentStep(const String& path) {
    String step;
    for (int n = 1; path.GetField(n, '/', step); ++n) {
        step.Trim(0, nullptr);
        // Whole steps are compared, after trimming: "a/ .. /b" is caught, "a..b" is not.
        if (step.Equals("..", 1, 0)) {
            return true;
        }
    }
    return false;
}

} // namespace

int TakeTaggedFileName(FC& fc, const String& text, String& name) {
    name.Clear();
    String path(text);
    path.Trim(0, nullptr);
    int slash = -1;
    // Leaves slash at the last '/': "docs/part.html" gives 4, and the name starts at 5. Without a
    // '/' it stays -1 and the whole text is the name.
    for (int from = 0; path.FindChar(from, '/', from, 1); ++from) {
        slash = from;
    }
    const bool absolute = path.StartsWith("/", 1);
    name.AssignSubstring(path.GetText(), slash + 1, -1);
    if (absolute || HasParentStep(path) || name.GetLength() == 0) {
        name.Clear();
        fc.messageBuffer = "TAG ERROR: File name must lie inside the output folder - \"";
        fc.messageBuffer += text;
        fc.messageBuffer.Append("\" ignored");
        fc.Message(fc.messageBuffer.GetText(), kTagErrorLevel);
        return 0;
    }
    return 1;
}

} // namespace vpg
