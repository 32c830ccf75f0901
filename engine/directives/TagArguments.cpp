/*
 * Picks one argument out of a tag's argument list and converts it to text, a number, a real or an
 * alignment code. Every reader starts from TakeField, which splits the list at its own first
 * character; the number, real and alignment readers go through TakeValueField, which also trims
 * and drops a "name=". The shorter readers only fix the default arguments of the full ones.
 * Callers must go by the returned 1 or 0, since the value left in out after a failure can also be
 * a real result.
 */
#include "engine/directives/TagArguments.h"

#include "engine/context/Context.h"
#include "engine/lines/SourceLine.h"
#include "foundation/Ascii.h"
#include "foundation/HtmlColours.h"
#include "policies/FC.h"

namespace vpg {
namespace {

constexpr int kTagErrorLevel = 10;

// Field n + 1 of the list split at its first character.
void TakeField(const String& arguments, int n, String& field) {
    // An empty list leaves the field empty, which the readers treat as a missing argument.
    field.Clear();
    if (arguments.GetLength() > 0) {
        // The list begins with its delimiter, so field 1 is the empty text before it. In ",red,12"
        // argument 1 is field 2, "red", and argument 2 is field 3, "12".
        arguments.GetField(n + 1, arguments.GetText()[0], field);
    }
}

// The field trimmed, and the text after its first '=' (up to a second one)
// when it holds one.
void TakeValueField(const String& arguments, int n, String& field) {
    TakeField(arguments, n, field);
    field.Trim(0, nullptr);
    // "size=12" gives "12" and "a=b=c" gives "b". "size=" gives an empty field, which then counts
    // as missing.
    if (field.ContainsChar('=')) {
        String value;
        field.GetField(2, '=', value);
        field = value;
    }
}

// The vertical alignment a word names by its first letter: T 1, B 2, C 3 in
// either case; 0 for another.
int VerticalAlignmentCode(const char* word) {
    switch (AsciiToUpper(*word)) {
    case 'T':
        return 1;
    case 'B':
        return 2;
    case 'C':
        return 3;
    default:
        return 0;
    }
}

// What differs between the two directions, so that ReadAlignment can serve both. The message ends
// in an open quote that ReadAlignment closes after the rejected text.
struct AlignmentKind {
    int (*codeOf)(const char* word);
    const char* message;
};

const AlignmentKind kHorizontal = {AlignmentCode, "TAG ERROR: Bad alignment code '"};
const AlignmentKind kVertical = {VerticalAlignmentCode, "TAG ERROR: Bad vertical alignment code '"};

int ReadAlignment(const AlignmentKind& kind, FC& policies, const String& arguments, int n, int& out,
                  int useDefault, int defaultValue) {
    out = 0;
    String field;
    TakeValueField(arguments, n, field);
    if (field.GetLength() > 0) {
        const int code = kind.codeOf(field.GetText());
        // Codes start at 1, so 0 means that the word was not recognised. For the vertical kind
        // "top" gives 1, while "middle" gives 0 and is reported.
        if (code > 0) {
            out = code;
            return 1;
        }
        // The message is built in the policy set's shared buffer, which overwrites what it held.
        policies.messageBuffer = kind.message;
        policies.messageBuffer += field;
        policies.messageBuffer.Append("' ");
        if (useDefault) {
            policies.messageBuffer.Append("using default value instead");
        }
        policies.Message(policies.messageBuffer.GetText(), kTagErrorLevel);
    }
    // Reached by an empty argument, without a message, and by a rejected one after its message.
    if (useDefault) {
        out = defaultValue;
        return 1;
    }
    return 0;
}

} // namespace

int GetTagArgumentText(FC&, TagWorkArea&, const String& arguments, int n, String& out,
                       int useDefault, const char* defaultText) {
    String field;
    // Uses TakeField directly, so blanks and any '=' in the argument stay part of the text.
    TakeField(arguments, n, field);
    // The length is tested with the quotes still on: an argument of two double quotes succeeds
    // with an empty text and does not take the default.
    if (field.GetLength() > 0) {
        // The closing quote goes first and each end is tested by itself, so a field that is a
        // single quote becomes empty and a quote at one end only is removed too.
        if (field.EndsWith("\"", 1)) {
            field.Truncate(field.GetLength() - 1);
        }
        if (field.StartsWith("\"", 1)) {
            field.KeepFrom(1);
        }
        field.ReplaceAll("\"\"", "\"", 0, 1);
        out = field;
        return 1;
    }
    if (useDefault) {
        out.Assign(defaultText);
        return 1;
    }
    out.Clear();
    return 0;
}

int GetTagArgumentOr(FC& policies, TagWorkArea& workArea, const String& arguments, int n,
                     String& out, const char* defaultText) {
    return GetTagArgumentText(policies, workArea, arguments, n, out, 1, defaultText);
}

int GetTagArgument(FC& policies, TagWorkArea& workArea, const String& arguments, int n,
                   String& out) {
    return GetTagArgumentText(policies, workArea, arguments, n, out, 0, nullptr);
}

int ReadTagNumber(FC&, TagWorkArea&, const String& arguments, int n, int& out, int useDefault,
                  int defaultValue) {
    out = -1;
    String field;
    TakeValueField(arguments, n, field);
    int value = -1;
    // Parsed into a local, so a failed parse cannot disturb out. "width=40" gives 40; "abc" gives
    // the default or, without one, returns 0 with out at -1. A written -1 gives the same out but
    // returns 1.
    if (field.GetLength() > 0 && field.ParseNumber('1', &value)) {
        out = value;
        return 1;
    }
    if (useDefault) {
        out = defaultValue;
        return 1;
    }
    return 0;
}

int GetTagNumberOr(FC& policies, TagWorkArea& workArea, const String& arguments, int n, int& out,
                   int defaultValue) {
    return ReadTagNumber(policies, workArea, arguments, n, out, 1, defaultValue);
}

int GetTagNumber(FC& policies, TagWorkArea& workArea, const String& arguments, int n, int& out) {
    return ReadTagNumber(policies, workArea, arguments, n, out, 0, 0);
}

int GetTagRealOr(FC&, TagWorkArea&, const String& arguments, int n, double& out,
                 double defaultValue) {
    String field;
    TakeValueField(arguments, n, field);
    double value = -1;
    // An argument that is missing or does not parse gives the default, and the caller cannot tell
    // this from the result.
    out = field.GetLength() > 0 && field.ParseReal(&value) ? value : defaultValue;
    return 1;
}

int ReadTagAlignment(FC& policies, TagWorkArea&, const String& arguments, int n, int& out,
                     int useDefault, int defaultValue) {
    return ReadAlignment(kHorizontal, policies, arguments, n, out, useDefault, defaultValue);
}

int GetTagAlignment(FC& policies, TagWorkArea& workArea, const String& arguments, int n, int& out) {
    return ReadTagAlignment(policies, workArea, arguments, n, out, 0, 0);
}

int ReadTagVerticalAlignment(FC& policies, TagWorkArea&, const String& arguments, int n, int& out,
                             int useDefault, int defaultValue) {
    return ReadAlignment(kVertical, policies, arguments, n, out, useDefault, defaultValue);
}

int GetTagVerticalAlignment(FC& policies, TagWorkArea& workArea, const String& arguments, int n,
                            int& out) {
    return ReadTagVerticalAlignment(policies, workArea, arguments, n, out, 0, 0);
}

void ReportTagParseError(FC& policies, SourceLine* line, const String& name,
                         const String& arguments, int n) {
    String text("TAG ERROR: Failed to parse");
    // With n 2, name IMAGE and arguments ",a.png,x" the text ends in: parse Arg#2 in "IMAGE
    // ,a.png,x". With n 0 the part from Arg# to in is left out.
    if (n > 0) {
        text.Append(" Arg#");
        text.AppendNumber('1', n, 0);
        text.Append(" in");
    }
    text.Append(" \"");
    text += name;
    text.Append(" ");
    text += arguments;
    text.Append("\"");
    Context* context = policies.pGetContext();
    // ReportMessage takes the context by reference, so a line without a context also falls back to
    // the policy set.
    if (line != nullptr && context != nullptr) {
        line->ReportMessage(*context, text.GetText(), kTagErrorLevel);
    } else {
        policies.Message(text.GetText(), kTagErrorLevel);
    }
}

} // namespace vpg
