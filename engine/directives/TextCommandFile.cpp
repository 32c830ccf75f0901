#include "engine/directives/TextCommandFile.h"

#include "foundation/TextFile.h"
#include "policies/FC.h"
#include "policies/PolicySectionHeaders.h"

namespace vpg {

int LoadTextCommandFile(FC& policies, const String& fileName, String* errorText) {
    TextFile reader;
    if (!reader.OpenRead(fileName.GetText())) {
        policies.messageBuffer.Assign("** Failed to open text Command file ");
        policies.messageBuffer += fileName;
        policies.messageBuffer.Append(" ***");
        policies.Message(policies.messageBuffer.GetText(), 10);
        if (errorText != nullptr) {
            *errorText = policies.messageBuffer;
        }
        return 0;
    }
    String line;
    while (reader.ReadLineInto(line, nullptr)) {
        if (line.GetLength() == 0 || line.StartsWith("!", 1) || IsPolicySectionHeader(line)) {
            continue;
        }
        line.Insert(0, "Text command : ");
        policies.textCommands.Add(policies, line);
    }
    reader.CloseAll();
    return 1;
}

} // namespace vpg
