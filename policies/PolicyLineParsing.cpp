/*
 * Prepares a line for callers that offer it to their own policies, and supplies the missing-colon
 * test and message that PolicyLineReader uses as well.
 */
#include "policies/PolicyLineParsing.h"

#include "foundation/MessageSink.h"
#include "policies/PolicyLine.h"
#include "policies/PolicySectionHeaders.h"

#include <initializer_list>

namespace vpg {
namespace {

constexpr int kMessageLevel = 10;

int IsComment(const String& text) {
    return text.GetLength() == 0 || text.StartsWith("!", 1) || text.StartsWith("#", 1);
}

} // namespace

int IsMissingColonReported(const String& text) {
    if (text.ContainsChar(':') || text.Equals("!", 1, 0) || text.ContainsChar('[') ||
        text.ContainsChar(']') || IsPolicySectionHeader(text)) {
        return 0;
    }
    for (const char* statistics : {" recognised headings", "Contents level", "Heading level"}) {
        if (text.FindNoCase(statistics) != nullptr) {
            return 0;
        }
    }
    return 1;
}

String MissingColonMessage(const String& text) {
    String message("POLICY: Ignored - Missing colon in \"");
    message += text;
    message.AppendChar('"');
    return message;
}

void PolicyLine::Parse(PolicyLine& line, MessageSink* sink, int reportRepeats, const String& text) {
    line.Reset();
    line.sink = sink;
    line.reportRepeats = reportRepeats;
    // A comment bypasses SetText, so "# a: yes" leaves the value text empty and the yes flag 0.
    if (IsComment(text)) {
        line.lineText = text;
        line.matched = 1;
        return;
    }
    // The message does not stop the line: it is still set up and left unmatched, ready to be
    // offered.
    if (sink != nullptr && IsMissingColonReported(text)) {
        line.Report(MissingColonMessage(text), kMessageLevel);
    }
    line.SetText(text);
}

} // namespace vpg
