#pragma once

#include "foundation/String.h"

namespace vpg {

class CompactText;
class Context;
class MessageSink;

// The attribute text of a tagged definition being parsed: name=value pairs
// read one by one and cut out, so that what is left at the end is what no
// reader understood. Errors go to the sink at level 10.
class DefinitionAttributes {
public:
    // What Read found.
    enum Result { Absent = 0, Present = 1, Empty = -1 };

    DefinitionAttributes(Context& context, MessageSink& sink, const char* text);

    // The attribute's value; value is left alone unless the attribute has
    // one. An attribute present without a value is
    // reported ("no value given" or "no name given", by attribute) and gives
    // Empty, which ends the parse.
    Result Read(const char* name, String& value);
    // The same into a text kept exactly (CompactText).
    Result Read(const char* name, CompactText& value);
    // A decimal attribute; a value that is not a number is reported as
    // failure + value + "\"". 0 ends the parse; out changes only for a number.
    int ReadInteger(const char* name, const char* failure, int& out);
    // A real-number attribute likewise; given becomes 1 for a number.
    int ReadReal(const char* name, const char* failure, double& out, int& given);
    // Reports "<prefix>" + value + "\"" and gives 0, to end a parse.
    int Fail(const char* prefix, const String& value);
    // Reports a text and gives 0, to end a parse.
    int Fail(const char* text);
    // 1 when nothing but blanks is left; otherwise reports the message
    // followed by what is left and gives 0.
    int CheckNothingLeft(const char* unknownMessage);

private:
    void ReportEmpty(const char* name);

    Context& context_;
    MessageSink& sink_;
    String text_;
};

} // namespace vpg
