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

} // namespace vpg
