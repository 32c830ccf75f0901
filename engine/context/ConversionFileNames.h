#pragma once

namespace vpg {

class ConversionOptions;
class FC;
class String;

// The names of one input file's conversion, each possibly empty: the input
// folder, the output folder, name and extension, the first and second
// listing names and the statistics name. The options (TREE, OUTPUT, LIST,
// DEBUG, DOS), the policy set's "Generate diagnostics files", the output
// folder carried by the context and the output specification decide them.
// With TREE the output folder is created.
void MakeConversionFileNames(const String& inputName, const String& inputSpecification,
                             const String& outputSpecification, FC& policies,
                             const ConversionOptions& options, String& inputFolder,
                             String& outputFolder, String& outputName, String& outputExtension,
                             String& firstListingName, String& secondListingName,
                             String& statisticsName);

// The name under which an output file beside the converted one (listing,
// statistics, sample policy file) is opened. Those names are made in the
// output folder already: such a name is used as it is, so that a relative
// folder is not put in front twice; any other name is resolved against the
// folder. 1.
int ResolveOutputFileName(const String& outputFolder, const String& name, String& out);

} // namespace vpg
