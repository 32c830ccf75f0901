/*
 * Turns the raw text of a heading into the form that the heading lists keep. ExpandTagsInText
 * escapes a copy of the text for the output type, builds one pattern from the two tag delimiters
 * and lets the matcher call TagInTextCallback for a tag that it finds. The callback gets the
 * policy set as user data, reaches the context through it, parses the tag itself and tells the
 * matcher whether it replaced the span.
 */
#include "engine/context/Context.h"
#include "engine/directives/HeadingTags.h"
#include "engine/directives/TagExecution.h"
#include "engine/directives/TagParser.h"
#include "engine/lines/OutputEscapes.h"
#include "engine/lines/SourceLine.h"
#include "foundation/CharBuffer.h"
#include "foundation/MatchPattern.h"
#include "foundation/MatchState.h"
#include "foundation/PatternMatcher.h"
#include "policies/FC.h"

namespace vpg {
namespace {

// A delimiter as literal characters of a pattern.
void AppendLiteral(String& pattern, const String& text) {
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text.GetText()[i];
        // These four characters have a meaning in patterns, so a '|' goes before them: the
        // delimiter <* becomes <|* and matches only itself.
        if (c == '|' || c == '*' || c == '%' || c == '?') {
            pattern.AppendChar('|');
        }
        pattern.AppendChar(c);
    }
}

bool IsName(const String& name, const char* wanted) {
    return name.Equals(wanted, 0, 0) != 0;
}

} // namespace

void ExpandTagsInText(FC& fc, Context& context, int noEscape, const String& text, String& out) {
    String pattern;
    AppendLiteral(pattern, fc.startTagDelimiter.GetText());
    pattern.Append("**");
    AppendLiteral(pattern, fc.endTagDelimiter.GetText());
    String work(text);
    // Escaping comes before the scan, so markup that a tag leaves in its place is not escaped in
    // turn. For other output types the text stays as it is.
    if (!noEscape) {
        if (context.outputType == 0) {
            EncodeEntities(fc, context, work);
        } else if (context.outputType == 1) {
            EscapeRtfText(fc, work);
        }
    }
    PatternMatcher matcher;
    matcher.AddCallbackPattern(MatchCallMatcher, pattern.GetText(), nullptr, 0, TagInTextCallback,
                               &fc);
    // With no match the matcher's result is not fetched, and the escaped text goes on to the trim.
    if (matcher.Scan(work.GetText(), nullptr, -1) > 0) {
        work.Assign(matcher.pGetResult());
    }
    work.Trim(0, nullptr);
    out = work;
}

int TagInTextCallback(PatternMatcher* matcher, MatchPattern*, MatchState* state,
                      CharBuffer* workText, int* position, void* userData) {
    FC* fc = static_cast<FC*>(userData);
    const int length = workText->GetLength();
    // The end of the span is inclusive, hence the test against the length here and the + 1 in the
    // copy below.
    if (fc == nullptr || fc->pGetContext() == nullptr || state->start < 0 ||
        state->end < state->start || state->end >= length) {
        return MatchNothingDone;
    }
    Context& context = *fc->pGetContext();
    String tag;
    tag.AssignBytes(workText->pGetText() + state->start, state->end - state->start + 1);
    String name;
    String arguments;
    String message;
    int level = -1;
    ParseTag(*fc, context, tag, name, arguments, message, level);
    String replacement;
    int handled = 0;
    if (IsName(name, "CAD") || IsName(name, "CAAD") || IsName(name, "SUPER") ||
        IsName(name, "SUB")) {
        const int mode =
            IsName(name, "SUPER") || IsName(name, "SUB") ? kTagInHeadingText : kTagInLine;
        SourceLine scratch;
        scratch.Assign(tag.GetText());
        ExecuteTag(mode, &scratch, tag, name, arguments, nullptr, *fc, context, handled,
                   replacement);
    } else {
        replacement.Assign(" ");
        handled = 1;
    }
    // An action that leaves handled at 0 keeps its tag in the text.
    if (!handled) {
        return MatchNothingDone;
    }
    matcher->ReplaceSpan(state, position, replacement.GetText());
    return MatchReplaced;
}

} // namespace vpg
