#include "engine/directives/TagArguments.h"

#include "foundation/String.h"

namespace vpg {

int GetTagArgumentText(FC&, TagWorkArea&, const String& list, int n, String& out, int useDefault,
                       const char* defaultText) {
    out.Clear();
    if (list.GetLength() > 0) {
        list.GetField(n + 1, list.GetText()[0], out);
    }
    if (out.GetLength() > 0) {
        if (out.EndsWith("\"", 1)) {
            out.Truncate(out.GetLength() - 1);
        }
        if (out.StartsWith("\"", 1)) {
            out.KeepFrom(1);
        }
        out.ReplaceAll("\"\"", "\"", 0, 1);
        return 1;
    }
    if (useDefault) {
        out.Assign(defaultText);
        return 1;
    }
    return 0;
}

} // namespace vpg
