/*
 * Builds the text line for a policy and sends it to a file. Each Format function begins with
 * BeginLine, which decides whether the policy gets a line and lays down the padded name, and then
 * appends the value in the form of its kind. The Write functions pair a policy with its Format
 * function and pass both to WriteFormatted, which writes only when a line was built.
 */
#include "policies/PolicyLineWriting.h"

#include "foundation/HtmlColours.h"
#include "foundation/TextFile.h"
#include "policies/AlignmentPolicy.h"
#include "policies/BoolPolicy.h"
#include "policies/ListChoices.h"
#include "policies/ListPolicy.h"
#include "policies/TextPolicy.h"

namespace vpg {
namespace {

// Names of up to this many characters are padded to the value column.
constexpr int kPaddedNameLength = 41;
constexpr int kValueColumn = 42;

// Starts the line of a policy that gets one; 0 when it gets none.
int BeginLine(int writeAll, const PolicyValue& policy, String& line) {
    // Decided before line is touched, so the caller's text survives a 0.
    if (!writeAll && !policy.IsSet()) {
        return 0;
    }
    StartPolicyLine(policy.GetName(), line);
    return 1;
}

// Policy is deduced from both policy and format, so the two must name the same type or the call
// does not compile.
template <class Policy>
void WriteFormatted(TextFile& writer, int writeAll, const Policy& policy,
                    int (*format)(int, const Policy&, String&)) {
    String line;
    if (format(writeAll, policy, line)) {
        writer.WriteString(line);
    }
}

} // namespace

void StartPolicyLine(const String& name, String& line) {
    line = name;
    // A name of 41 characters is padded to 42, one of 42 to 44 and one of 50 to 52, so at least
    // one blank precedes the colon.
    int width = name.GetLength() <= kPaddedNameLength ? kValueColumn : name.GetLength() + 2;
    while (line.GetLength() < width) {
        line.AppendChar(' ');
    }
    line.Append(": ");
}

int FormatIntPolicyLine(int writeAll, const IntPolicy& policy, String& line) {
    if (!BeginLine(writeAll, policy, line)) {
        return 0;
    }
    line += policy.GetValue();
    return 1;
}

int FormatIntOrNonePolicyLine(int writeAll, const IntPolicy& policy, String& line) {
    if (!BeginLine(writeAll, policy, line)) {
        return 0;
    }
    if (policy.GetValue() == -1) {
        // Reads back as -1 without meeting the reader's range check.
        line.Append("(none)");
    } else {
        line += policy.GetValue();
    }
    return 1;
}

int FormatBoolPolicyLine(int writeAll, const BoolPolicy& policy, String& line) {
    if (!BeginLine(writeAll, policy, line)) {
        return 0;
    }
    // A value of 2 is written as "Yes" and so reads back as 1.
    line.Append(policy.GetValue() ? "Yes" : "No");
    return 1;
}

// The alignment reader goes by the first letter, so each word must keep its own.
const char* AlignmentWord(int alignment) {
    switch (alignment) {
    case 1:
        return "left";
    case 2:
        return "center";
    case 3:
        return "right";
    case 4:
        return "justified";
    default:
        return "(none)";
    }
}

int FormatAlignmentPolicyLine(int writeAll, const AlignmentPolicy& policy, String& line) {
    if (!BeginLine(writeAll, policy, line)) {
        return 0;
    }
    line.Append(AlignmentWord(policy.GetValue()));
    return 1;
}

// The result may point into text, so use it while text lives and is unchanged.
const char* TextOrNone(const String& text) {
    return text.GetLength() == 0 ? "(none)" : text.GetText();
}

int FormatTextPolicyLine(int writeAll, const TextPolicy& policy, String& line) {
    if (!BeginLine(writeAll, policy, line)) {
        return 0;
    }
    line.Append(TextOrNone(policy.GetText()));
    return 1;
}

int FormatColourPolicyLine(int writeAll, const TextPolicy& policy, String& line) {
    if (!BeginLine(writeAll, policy, line)) {
        return 0;
    }
    String colour;
    const String& text = policy.GetText();
    // A text that does not normalise is written as stored rather than dropped.
    line.Append(TextOrNone(NormaliseHtmlColour(text, colour) ? colour : text));
    return 1;
}

int FormatListPolicyLine(int writeAll, const ListPolicy& policy, String& line) {
    if (!BeginLine(writeAll, policy, line)) {
        return 0;
    }
    String word;
    FormatListChoice(policy, policy.GetValue(), word);
    line += word;
    return 1;
}

void WriteIntPolicyLine(TextFile& writer, int writeAll, const IntPolicy& policy) {
    WriteFormatted(writer, writeAll, policy, FormatIntPolicyLine);
}

// For policies where -1 means no value; WriteIntPolicyLine would put the number in the file.
void WriteIntOrNonePolicyLine(TextFile& writer, int writeAll, const IntPolicy& policy) {
    WriteFormatted(writer, writeAll, policy, FormatIntOrNonePolicyLine);
}

void WriteBoolPolicyLine(TextFile& writer, int writeAll, const BoolPolicy& policy) {
    WriteFormatted(writer, writeAll, policy, FormatBoolPolicyLine);
}

void WriteAlignmentPolicyLine(TextFile& writer, int writeAll, const AlignmentPolicy& policy) {
    WriteFormatted(writer, writeAll, policy, FormatAlignmentPolicyLine);
}

void WriteTextPolicyLine(TextFile& writer, int writeAll, const TextPolicy& policy) {
    WriteFormatted(writer, writeAll, policy, FormatTextPolicyLine);
}

// Takes a TextPolicy just as WriteTextPolicyLine does, but that one would write the colour without
// normalising it.
void WriteColourPolicyLine(TextFile& writer, int writeAll, const TextPolicy& policy) {
    WriteFormatted(writer, writeAll, policy, FormatColourPolicyLine);
}

void WriteListPolicyLine(TextFile& writer, int writeAll, const ListPolicy& policy) {
    WriteFormatted(writer, writeAll, policy, FormatListPolicyLine);
}

} // namespace vpg
