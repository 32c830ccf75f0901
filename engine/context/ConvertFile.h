#pragma once

#include "foundation/String.h"

namespace vpg {

class Context;
class FC;
class OutputConverter;
class StringList;

// Converts one input file: makes its file names, fills the pass policy sets
// in their order of precedence, runs the analysis pass, calculates the
// policies that nobody set, optionally writes a sample policy file, runs the
// contents pass when it is asked for and the output pass. 1 when every pass
// that ran succeeded; 0 after reporting which pass failed. The two
// pass-through values take no part; input (when not null) replaces the file
// as the source of lines and outputList (when not null) receives the
// converter's lines.
int ConvertFile(FC& filePolicies, FC& overridePolicies, FC& analysisPassPolicies,
                FC& contentsPassPolicies, FC& outputPassPolicies, Context& context,
                const String& inputName, const String& inputSpecification,
                const String& outputSpecification, int passThrough, OutputConverter& converter,
                StringList* input, StringList* outputList, int secondPassThrough);

// The path that ConvertFile's output pass would write for the input, named
// as it names it (output folder, folder tree, the run's output name); empty
// when there is none to check: the output would be the input itself (the
// output pass refuses that on its own) or goes to the standard output.
String PlannedOutputFileName(FC& filePolicies, FC& overridePolicies, Context& context,
                             const String& inputName, const String& inputSpecification,
                             const String& outputSpecification, OutputConverter& converter);

} // namespace vpg
