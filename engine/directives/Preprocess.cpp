/*
 * Passes one directive line to a Preprocessor built just for it, and files directives in the
 * context's tag list, doing nothing when the policy set has no context.
 */
#include "engine/directives/Preprocess.h"

#include "engine/context/Context.h"
#include "engine/directives/Preprocessor.h"
#include "engine/directives/TagParser.h"
#include "policies/FC.h"

namespace vpg {

int Preprocess(SourceLine& line, FC& policies, Context& context, const String& text, int& htmlLine,
               TextFile& reader, std::unique_ptr<FC>& privatePolicies) {
    Preprocessor preprocessor(line, policies, context, text, htmlLine, reader, privatePolicies);
    return preprocessor.Run();
}

void RecordDirectiveTag(FC& policies, const char* tagName, const String& text) {
    Context* context = policies.pGetContext();
    if (context == nullptr) {
        return;
    }
    String arguments(text);
    PrepareTagArguments(policies, arguments, tagName);
    const LinePosition& current = context->pGetTracker()->position;
    const LinePosition position =
        current.block == 0 ? LinePosition(0, current.line + 1) : LinePosition(0, 0);
    context->fileState.tags.Add(policies, String(tagName), arguments, 0, position, 0);
}

} // namespace vpg
