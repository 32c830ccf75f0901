/*
 * Splits a table directive into name and arguments, then hands out single arguments as text,
 * number or alignment code. A parse must come before the readers, which work on the stored
 * argument text. Both steps need the context of the policy set; without it they return 0.
 */
#include "engine/tables/TableDirective.h"

#include "engine/context/Context.h"
#include "engine/directives/TagArguments.h"
#include "engine/directives/TagParser.h"
#include "engine/lines/SourceLine.h"
#include "foundation/MessageSink.h"
#include "policies/FC.h"

namespace vpg {
TableDirective::TableDirective(FC& policies) : policies_(policies) {}

int TableDirective::ParseNamed(const String& text, const char* directive) {
    String tag(text);
    if (tag.FindNoCase(directive) == nullptr) {
        // The blank goes in first and the name then lands before it: "3" becomes "TABLE_LAYOUT 3".
        tag.Insert(0, " ");
        tag.Insert(0, directive);
    }
    if (Parse(tag)) {
        return 1;
    }
    policies_.messageBuffer.Assign("TAG ERROR: Failed to parse ");
    policies_.messageBuffer.Append(directive);
    policies_.Message(policies_.messageBuffer.GetText(), kErrorLevel);
    return 0;
}

int TableDirective::Parse(const String& text) {
    // Cleared before the context check, so a failed call cannot leave arguments of an earlier text
    // behind.
    name_.Clear();
    arguments_.Clear();
    Context* context = policies_.pGetContext();
    if (context == nullptr) {
        return 0;
    }
    String message;
    int level = -1;
    return ParseTag(policies_, *context, text, name_, arguments_, message, level);
}

int TableDirective::GetArgumentCount() const {
    // An empty argument text counts as 0 arguments, which keeps loops over the arguments from
    // running at all.
    return arguments_.GetLength() == 0 ? 0 : CountListItems(arguments_);
}

int TableDirective::GetText(int n, String& out) {
    Context* context = policies_.pGetContext();
    out.Clear();
    return context != nullptr &&
           GetTagArgument(policies_, context->tagWorkArea, arguments_, n, out);
}

int TableDirective::GetNumber(int n, int& out) {
    Context* context = policies_.pGetContext();
    // Preset to -1, so without a context the caller sees a value that is not a valid count.
    out = -1;
    return context != nullptr && GetTagNumber(policies_, context->tagWorkArea, arguments_, n, out);
}

int TableDirective::GetAlignment(int n, int& out) {
    Context* context = policies_.pGetContext();
    out = 0;
    return context != nullptr &&
           GetTagAlignment(policies_, context->tagWorkArea, arguments_, n, out);
}

int IsTableBeginTag(const String& name) {
    return name.Equals("BEGIN_DELIMITED_TABLE", 1, 0) ||
           name.Equals("BEGIN_COMMA_DELIMITED_TABLE", 1, 0) ||
           name.Equals("BEGIN_USER_TABLE", 1, 0);
}

// With both a line and a context the message goes through the line; if either is absent it goes to
// the policy set, so it is reported in both cases.
void ReportTableTagNotUsed(FC& policies, SourceLine* line, const String& tagName,
                           const String& directiveText) {
    String message("TAG ERROR: Setting table config from tag ");
    message += tagName;
    message.Append("\n\t");
    message += directiveText;
    Context* context = policies.pGetContext();
    if (line != nullptr && context != nullptr) {
        line->ReportMessage(*context, message.GetText(), kErrorLevel);
        return;
    }
    policies.Message(message.GetText(), kErrorLevel);
}

} // namespace vpg
