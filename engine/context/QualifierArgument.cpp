/*
 * Turns one command-line argument into a qualifier line that the parser can read, and applies it
 * to the options. The argument is split at '=', its value quoted, and the line parsed.
 */
#include "engine/context/QualifierArgument.h"

#include "engine/context/CommandQualifiers.h"
#include "engine/context/Context.h"

namespace vpg {

void SplitQualifierArgument(const String& argument, String& written, String& value, int& hasValue) {
    written.Assign("/");
    // The first character is dropped whatever it is, so "-NAME" and "/NAME" give the same text.
    written.Append(argument.GetLength() > 0 ? argument.GetText() + 1 : "");
    value.Clear();
    int equals = -1;
    hasValue = written.FindChar(0, '=', equals, 1);
    if (hasValue) {
        value.AssignSubstring(written.GetText(), equals + 1, -1);
        written.Truncate(equals);
    }
}

QualifierArgumentResult ApplyQualifierArgument(const String& argument, Context& context,
                                               String& line) {
    String written;
    String value;
    int hasValue = 0;
    SplitQualifierArgument(argument, written, value, hasValue);
    const int accepted = IsAcceptedQualifier(written);
    line = written;
    if (hasValue) {
        line.AppendChar('=');
        // The quoting must not occur in the value: a>b becomes "a>b", while a value with '"' goes
        // between < and >. With both present, the parser is not called.
        if (!value.ContainsChar('"')) {
            line += String("\"") + value + "\"";
        } else if (!value.ContainsChar('>')) {
            line += String("<") + value + ">";
        } else {
            return QualifierArgumentResult::ValueRefused;
        }
    }
    // Put back after parsing, so that text left over cannot replace the input file already chosen.
    const String keptSpecification = context.options.inputSpecification;
    String parsed(line);
    const int taken = ParseCommandQualifiers(parsed, context);
    context.options.inputSpecification = keptSpecification;
    // Tested only after parsing, so that the parser has reported the unknown qualifier.
    if (!accepted) {
        return QualifierArgumentResult::NotAccepted;
    }
    return taken ? QualifierArgumentResult::Applied : QualifierArgumentResult::NotParsed;
}

} // namespace vpg
