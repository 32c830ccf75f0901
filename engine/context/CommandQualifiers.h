#pragma once

#include "engine/context/QualifierData.h"

#include <cstdio>

namespace vpg {

class Context;
class Qualifier;
class String;

// Finds one occurrence of the qualifier in the line (its full text or any
// shorter form down to its abbreviation, without regard to case), takes its
// value ("=value", "=<value>" or "=\"value\"") and, when the written word
// belongs to the qualifier, replaces it in the line by a blank. 1 when the
// qualifier was accepted; 0 when it was not found or the written word is
// not its own (reported). Text between double quotes or between '<' and '>'
// is never taken for a qualifier.
int ParseQualifier(String& line, Context& context, Qualifier& qualifier, String& value);

// Records the qualifiers of a command line in the context's options and
// removes them; reports what it cannot use and prints the usage text when
// the line asks for help (once: not again for later lines); the rest of the line gives the policy
// file (".pol") and the input file specification. 0 for a comment line ('!' or '#'), else 1.
int ParseCommandQualifiers(String& line, Context& context);

// 1 when the written word (the prefix and a name) is a form of a qualifier
// that the parser currently accepts.
int IsAcceptedQualifier(const String& written);
// 1 when the written word is a form of that qualifier: its full text or a
// shorter start of it down to its abbreviation, without regard to case.
int IsQualifierForm(QualifierId id, const String& written);

// Writes the usage text, line by line, each line flushed.
void PrintUsage(std::FILE* stream);

} // namespace vpg
