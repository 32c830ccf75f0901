/*
 * Reads a definition's attributes by using up its text. The typed readers all go through the
 * String form of Read, which reports an empty value itself, and they then convert into a local so
 * that a failed conversion leaves the caller's variable alone. A 0 from a reader means that the
 * error is already reported and the parse should stop. CheckNothingLeft comes last, once the known
 * attributes have been read.
 */
#include "engine/context/DefinitionAttributes.h"

#include "engine/directives/TagAttribute.h"
#include "foundation/CompactText.h"
#include "foundation/MessageSink.h"

namespace vpg {
namespace {

// Attributes whose empty value is reported as "no value given"; the others
// as "no name given".
constexpr const char* kValueAttributes[] = {"NAME",        "TYPE",     "COLUMN_VALUE", "VALUE",
                                            "ALARM_COLOR", "CELLATTS", "ROW",          "COL"};

// The name must already be in upper case, as the table is; ReportEmpty converts it first.
int IsValueAttribute(const String& upperName) {
    for (const char* name : kValueAttributes) {
        if (upperName.Equals(name, 1, 0)) {
            return 1;
        }
    }
    return 0;
}

} // namespace

DefinitionAttributes::DefinitionAttributes(Context& context, MessageSink& sink, const char* text)
    : context_(context), sink_(sink), text_(text) {
    // Ends the text like a tag for the attribute search; CheckNothingLeft takes the mark off again
    // before it looks for leftovers.
    text_.AppendChar('>');
}

DefinitionAttributes::Result DefinitionAttributes::Read(const char* name, String& value) {
    String found;
    if (!GetTagAttribute(context_, name, text_, found, 1)) {
        return Absent;
    }
    if (found.GetLength() == 0) {
        ReportEmpty(name);
        return Empty;
    }
    value = found;
    return Present;
}

DefinitionAttributes::Result DefinitionAttributes::Read(const char* name, CompactText& value) {
    String text;
    const Result found = Read(name, text);
    if (found == Present) {
        value = text;
    }
    return found;
}

int DefinitionAttributes::ReadInteger(const char* name, const char* failure, int& out) {
    String text;
    Result found = Read(name, text);
    if (found != Present) {
        // Absent gives 1, so an optional attribute lets the parse go on with out unchanged; Empty
        // gives 0 and needs no second report.
        return found == Absent;
    }
    int number = 0;
    if (!text.ParseNumber('1', &number)) {
        return Fail(failure, text);
    }
    out = number;
    return 1;
}

int DefinitionAttributes::ReadReal(const char* name, const char* failure, double& out, int& given) {
    String text;
    Result found = Read(name, text);
    if (found != Present) {
        return found == Absent;
    }
    double number = 0.0;
    if (!text.ParseReal(&number)) {
        return Fail(failure, text);
    }
    out = number;
    // Set but never cleared here, so the caller has to start it at 0.
    given = 1;
    return 1;
}

// The prefix has to bring the opening quote, since only the closing one is added: the prefix 'bad
// value "' with the value x1 reports 'bad value "x1"'.
int DefinitionAttributes::Fail(const char* prefix, const String& value) {
    sink_.SetText(prefix);
    sink_.AppendText(value.GetText());
    sink_.AppendText("\"");
    sink_.ReportText(10);
    return 0;
}

int DefinitionAttributes::Fail(const char* text) {
    sink_.SetText(text);
    sink_.ReportText(10);
    return 0;
}

int DefinitionAttributes::CheckNothingLeft(const char* unknownMessage) {
    if (text_.EndsWith(">", 1)) {
        text_.Truncate(text_.GetLength() - 1);
    }
    text_.Trim(0, nullptr);
    if (text_.GetLength() == 0) {
        return 1;
    }
    sink_.SetText(unknownMessage);
    sink_.AppendText(text_.GetText());
    sink_.ReportText(10);
    return 0;
}

void DefinitionAttributes::ReportEmpty(const char* name) {
    String upperName(name);
    upperName.ToUpper();
    sink_.SetText(IsValueAttribute(upperName) ? "TAG ERROR: no value given for \""
                                              : "TAG ERROR: no name given for \"");
    sink_.AppendText(upperName.GetText());
    sink_.AppendText("\"");
    sink_.ReportText(10);
}

} // namespace vpg
