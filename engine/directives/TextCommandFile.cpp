/*
 * Feeds the lines of a file to the policy set's command list, one command per line. Each line is
 * given the lead that the parser demands, and the list itself reports a line it refuses, so a bad
 * line does not stop the reading. For the length of the call the context's code location names the
 * reader.
 */
#include "engine/directives/TextCommandFile.h"

#include "engine/context/Context.h"
#include "foundation/TextFile.h"
#include "policies/FC.h"
#include "policies/PolicySectionHeaders.h"

namespace vpg {

namespace {

// The reader's code location while a file is read; the old one afterwards.
class ReadingLocation {
public:
    explicit ReadingLocation(Context* context) : context_(context) {
        if (context_ != nullptr) {
            previous_ = context_->trackers.codeLocation;
            context_->trackers.codeLocation = ReaderLocation;
        }
    }
    // Restoring in the destructor covers both returns of the load, including the one after a
    // failed open. Without a context nothing was saved, so nothing is put back.
    ~ReadingLocation() {
        if (context_ != nullptr) {
            context_->trackers.codeLocation = previous_;
        }
    }
    ReadingLocation(const ReadingLocation&) = delete;
    ReadingLocation& operator=(const ReadingLocation&) = delete;

private:
    Context* context_;
    int previous_ = NoCodeLocation;
};

} // namespace

int LoadTextCommandFile(FC& policies, const String& fileName, String* errorText) {
    const ReadingLocation location(policies.pGetContext());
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
        // The TextCommand constructor rejects a line without this lead.
        line.Insert(0, "Text command : ");
        policies.textCommands.Add(policies, line);
    }
    reader.CloseAll();
    return 1;
}

} // namespace vpg
