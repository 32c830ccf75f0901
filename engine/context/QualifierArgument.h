#pragma once

namespace vpg {

class Context;
class String;

// What became of a qualifier argument of a command line.
enum class QualifierArgumentResult {
    Applied,
    NotAccepted,  // no qualifier the parser accepts (the parser has said so)
    ValueRefused, // a value holding both '"' and '>', which no quoting keeps whole
    NotParsed,    // the parser refused the line
};

// The written qualifier of an argument ("-NAME=value" or "/NAME=value"):
// "/" and the name; value receives what follows the first '=', hasValue
// whether there is one.
void SplitQualifierArgument(const String& argument, String& written, String& value, int& hasValue);

// Applies one argument as one qualifier to the context's options, its value
// quoted so that blanks, slashes and quotes in it stay the value's; what the
// parser would leave of it is no input file. line receives the qualifier as
// given to the parser ("/NAME=\"value\"").
QualifierArgumentResult ApplyQualifierArgument(const String& argument, Context& context,
                                               String& line);

} // namespace vpg
