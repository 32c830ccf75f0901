#pragma once

#include "foundation/Ascii.h"
#include "foundation/String.h"

#include <string_view>

namespace vpg {

class MessageSink;

// One line of a policy file (or of a policy-change directive) offered to
// policies. A policy takes the line when the text before the first ':' is
// its name; the first policy that does sets the matched flag, and readers do
// nothing once it is set.
class PolicyLine {
public:
    // An empty line that reports through the sink (not owned; may be null).
    explicit PolicyLine(MessageSink* sink = nullptr);

    // Empties the texts; report-repeats, none, yes, no, matched and category
    // 0, changed 1. The sink stays.
    void Reset();
    // The line text becomes text without its trailing carriage returns; the
    // value text the trimmed text after the first ':' (empty without one);
    // the none, yes and no flags follow the value words.
    void SetText(const String& text);
    // The text before the first ':' (the whole text without one), trimmed.
    void GetNamePart(String& out) const;
    // 1 when the name part contains the key (not empty), compared without
    // regard to ASCII case.
    int NamePartContains(const char* key) const;
    // Prepares a line for a caller that offers it to policies of its own:
    // reset, with the sink and report-repeats flag; an empty text or one
    // beginning with '!' or '#' is a comment (matched, category 0); a text
    // without a colon that should have one is reported to the sink. The line
    // text is the text unchanged.
    static void Parse(PolicyLine& line, MessageSink* sink, int reportRepeats, const String& text);

    int HasSink() const { return sink != nullptr; }
    // Reports a message through the sink, if there is one.
    void Report(const String& text, int level) const;

    // Receives the readers' messages.
    MessageSink* sink;
    // The whole line as the caller offers it.
    String lineText;
    // The text after the first ':', trimmed; empty when there is no ':'.
    String valueText;
    // A second name under which the policy about to be offered may appear.
    String alternativeName;
    // 1: a line for a policy that is already set is refused with a message
    // (policy files); 0: it simply overwrites (directives).
    int reportRepeats = 0;
    // The value text is "(none)" or "none" / "Yes" or "true" / "no" or
    // "false", in any case.
    int noneFlag = 0;
    int yesFlag = 0;
    int noFlag = 0;
    // A policy has taken the line (or the line is a comment).
    int matched = 0;
    // 1 when the matched policy took the value, 0 when it refused it.
    int changed = 1;
    // The category of the policy that took the line, or a caller's number.
    int category = 0;
};

// The first character of a text after the blanks, tabs and carriage
// returns, as a lower-case letter; NUL when there is none, and, with
// colonEnds, when a ':' ends the text there.
inline char FirstNameCharacter(const char* text, bool colonEnds) {
    while (*text == ' ' || *text == '\t' || *text == '\r') {
        ++text;
    }
    return colonEnds && *text == ':' ? '\0' : AsciiToLower(*text);
}

// 1 when the line names the policy: its name part equals the trimmed name,
// or, when the line has an alternative name, that name's own name part;
// compared without regard to ASCII case.
int IsLineForPolicy(const PolicyLine& line, const char* name);

// A name as IsLineForPolicy compares it: the text (up to its first ':' with
// toColon) without blanks, tabs and carriage returns at either end. A line
// names a policy when the names of the line (toColon) and of the policy are
// equal without regard to ASCII case.
std::string_view PolicyNameOf(const char* text, bool toColon);

// False only when IsLineForPolicy would give 0 because the first letters of
// the line's name part and of the name differ (and the line has no
// alternative name): a loop that offers a line to many policies passes over
// those at once. An empty name is always offered, so that its reader reports
// it.
inline bool MayNamePolicy(const PolicyLine& line, const char* name) {
    return *name == '\0' || line.alternativeName.GetLength() > 0 ||
           FirstNameCharacter(line.lineText.GetText(), true) == FirstNameCharacter(name, false);
}

} // namespace vpg
