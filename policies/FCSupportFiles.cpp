/*
 * Loads the link dictionary, definitions and text command files that the policies name, then the
 * context styles. A policy that names no file is skipped without error. A failed load of
 * definitions or text commands makes the result 0, yet the remaining steps still run.
 */
#include "engine/context/Context.h"
#include "engine/context/DefinitionsFile.h"
#include "engine/directives/TextCommandFile.h"
#include "engine/lines/LinkDictionary.h"
#include "foundation/PathHelpers.h"
#include "policies/FC.h"

namespace vpg {
namespace {

// The file a policy names, resolved against the folder; 0 when the policy
// is not set or empty.
int NamedFile(const TextPolicy& policy, const String& folder, String& name) {
    if (!policy.IsSet() || policy.GetText().GetLength() == 0) {
        return 0;
    }
    ResolveRelativePath(folder, policy.GetText(), name);
    return 1;
}

} // namespace

int FC::LoadSupportFiles(const String& folder, String* errorText) {
    int result = 1;
    String name;
    if (NamedFile(linkDictionaryFile, folder, name)) {
        linkDictionary_->LoadFile(*this, name, errorText);
        // The entry count, not the outcome of LoadFile, decides the flag, and the result stays 1
        // either way.
        if (linkDictionary_->GetCount() > 0) {
            linkDictionaryLoaded = 1;
        }
    }
    if (NamedFile(definitionsFile, folder, name) && context_ != nullptr) {
        int& location = context_->trackers.codeLocation;
        const int previous = location;
        // A missing location is set to the output one just for this load. The reference writes
        // straight into the tracker, so the old value must go back even after a failure.
        if (location == NoCodeLocation) {
            location = OutputLocation;
        }
        if (!LoadDefinitionsFile(context_->definitionRegistry, *this, name, 1, errorText)) {
            result = 0;
        }
        location = previous;
    }
    if (NamedFile(textCommandFile, folder, name)) {
        textCommands.Clear();
        if (context_ != nullptr && !LoadTextCommandFile(*this, name, errorText)) {
            result = 0;
        }
    }
    LoadContextStylesFile();
    return result;
}

} // namespace vpg
