/*
 * Turns the result code of the link recognisers into a message about a word that was left alone or
 * taken as an FTP host. Codes with neither a branch nor a table entry stay silent. The text is
 * built in the message buffer of the FC, so each message replaces what the buffer held.
 */
#include "engine/context/Context.h"
#include "engine/lines/SourceLine.h"
#include "engine/lines/UrlType.h"
#include "foundation/MessageSink.h"
#include "policies/FC.h"

namespace vpg {

namespace {

struct IgnoredCandidateMessage {
    int result;
    const char* start;
    const char* end;
    int level;
};

constexpr IgnoredCandidateMessage kCandidateMessages[] = {
    {ImplicitFtpHost, "INFO: Treating \"", "\" as an ftp:// link", 3},
    {IgnoredWww, "INFO: Ignoring potential www URL \"", "\"", 7},
    {IgnoredEmail, "INFO: Ignoring potential email URL \"", "\"", 7},
    {IgnoredFtp, "INFO: Ignoring potential ftp URL \"", "\"", 7},
    {IgnoredGopher, "INFO: Ignoring potential gopher URL \"", "\"", 7},
    {IgnoredTelnet, "INFO: Ignoring potential Telnet URL \"", "\"", 7},
};

// The endings are looked for anywhere in the text, so "setup.exe.old" counts as a file name too.
bool IsFileName(const String& core) {
    return core.Contains(".dll") || core.Contains(".exe") || core.Contains(".gz");
}

} // namespace

void SourceLine::ReportUrlType(FC& fc, Context& context, int result, int blankMode,
                               const String& secondForm) {
    String& message = fc.messageBuffer;
    // IgnoredNewsgroup is the highest result; an enumerator added after it would be reported here
    // as unsupported until this bound moves.
    if (result > IgnoredNewsgroup) {
        message.Assign("UNSUPPORTED CASE: URLType ");
        message += result;
        ReportMessage(context, message.GetText(), kErrorLevel);
        return;
    }
    if (result == IgnoredNewsgroup) {
        if (!IsFileName(secondForm)) {
            message.Assign("INFO: Ignoring \"newsgroup\" ");
            message += secondForm;
            ReportMessage(context, message.GetText(), 3);
        }
        return;
    }
    // Blank mode withholds only the www message; the other table entries are still reported.
    if (result == IgnoredWww && blankMode != 0) {
        return;
    }
    for (const IgnoredCandidateMessage& candidate : kCandidateMessages) {
        if (candidate.result == result) {
            message.Assign(candidate.start);
            message += *this;
            message.Append(candidate.end);
            ReportMessage(context, message.GetText(), candidate.level);
            return;
        }
    }
}

} // namespace vpg
