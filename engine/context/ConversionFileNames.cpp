/*
 * Works out the folder, name and extension of a conversion's output and the names of its
 * diagnostic files. Each value starts from the input name and is then replaced in turn by the
 * options, the folder carried by the context and the output specification, so the last usable
 * choice wins. With TREE the part of the input folder below the specification's folder is added to
 * the chosen output folder.
 */
#include "engine/context/ConversionFileNames.h"

#include "engine/context/Context.h"
#include "engine/context/ConversionOptions.h"
#include "engine/context/DirectoryPath.h"
#include "engine/context/ProductConstants.h"
#include "foundation/PathHelpers.h"
#include "policies/FC.h"

namespace vpg {
namespace {

// The folder of the OUTPUT option, then the output folder carried by the
// context when it is marked set, replace the folder in turn.
void ApplyOutputFolderChoices(FC& policies, const ConversionOptions& options, String& folder) {
    if (options.output.folder.GetLength() > 0) {
        folder = options.output.folder;
    }
    Context* context = policies.pGetContext();
    if (context != nullptr && context->carriedOutputFolder.IsSet()) {
        folder = context->carriedOutputFolder.GetText();
    }
}

// A text without a quote is left as it is.
void CutAtDoubleQuote(String& text) {
    int quote = -1;
    if (text.FindChar(0, '"', quote, 1)) {
        text.Truncate(quote);
    }
}

// With TREE: the output folder follows the input file's place below the
// folder of the input specification.
void MakeTreeOutputFolder(const String& inputFolder, const String& inputSpecification, FC& policies,
                          const ConversionOptions& options, String& outputFolder) {
    String folder;
    String name;
    String extension;
    SplitPath(inputSpecification, folder, name, extension);
    if (inputSpecification.ContainsChar('"')) {
        CutAtDoubleQuote(folder);
        CutAtDoubleQuote(extension);
    }
    // A file of a list that keeps a folder of its own, outside the
    // specification's folder, has no place in the tree: it goes to the
    // chosen output folder, else beside itself.
    if (!inputFolder.StartsWith(folder.GetText(), 1)) {
        outputFolder = inputFolder;
        ApplyOutputFolderChoices(policies, options, outputFolder);
        return;
    }
    outputFolder = folder;
    ApplyOutputFolderChoices(policies, options, outputFolder);
    String below(inputFolder);
    if (folder.GetLength() > 0) {
        below.Replace(0, folder.GetText(), "", 1, 1, nullptr, nullptr);
    }
    outputFolder += below;
    CreateDirectoryPath(outputFolder);
}

// An empty part or one with a wildcard makes no choice, so "*.htm" changes the extension and keeps
// the folder and name found so far.
bool IsUsablePart(const String& part) {
    return part.GetLength() > 0 && !part.ContainsChar('*');
}

} // namespace

void MakeConversionFileNames(const String& inputName, const String& inputSpecification,
                             const String& outputSpecification, FC& policies,
                             const ConversionOptions& options, String& inputFolder,
                             String& outputFolder, String& outputName, String& outputExtension,
                             String& firstListingName, String& secondListingName,
                             String& statisticsName) {
    // Names that are not made below come back empty. The input texts are read after this, so none
    // of them may be the same object as a result.
    for (String* text : {&inputFolder, &outputFolder, &outputName, &outputExtension,
                         &firstListingName, &secondListingName, &statisticsName}) {
        text->Clear();
    }
    String inputNamePart;
    String inputExtension;
    SplitPath(inputName, inputFolder, inputNamePart, inputExtension);

    if (options.tree) {
        MakeTreeOutputFolder(inputFolder, inputSpecification, policies, options, outputFolder);
    } else {
        outputFolder = inputFolder;
        ApplyOutputFolderChoices(policies, options, outputFolder);
    }

    // This input name comes before the name of the OUTPUT option; the output specification further
    // down can still replace "out".
    if (inputName.Equals("in.asc", 0, 0)) {
        outputName.Assign("out");
    } else if (options.output.name.GetLength() > 0 && !options.output.name.Equals("*", 1, 0)) {
        outputName = options.output.name;
    } else {
        outputName = inputNamePart;
    }

    int diagnostics = policies.generateDiagnosticsFiles.GetValue();
    // LIST alone gives the two listings; DEBUG or the diagnostics policy gives the statistics name
    // as well. These names take the output folder as it stands here, before the output
    // specification can replace it.
    if (options.list || options.debug || diagnostics) {
        secondListingName = outputFolder + inputNamePart + ".lis";
        firstListingName = outputFolder + inputNamePart + (options.dosNames ? ".ls1" : ".lis1");
    }
    if (options.debug || diagnostics) {
        statisticsName = outputFolder + inputNamePart + (options.dosNames ? ".sts" : ".stats");
    }

    // ".*" counts as no choice and leaves the extension empty for the steps below.
    if (options.output.extension.GetLength() > 0 && !options.output.extension.Equals(".*", 1, 0)) {
        outputExtension = options.output.extension;
    }

    String folder;
    String name;
    String extension;
    SplitPath(outputSpecification, folder, name, extension);
    if (IsUsablePart(folder)) {
        outputFolder = folder;
    }
    if (IsUsablePart(name)) {
        outputName = name;
    }
    if (IsUsablePart(extension)) {
        outputExtension = extension;
    }

    // Only when neither the option nor the specification gave an extension is it derived from the
    // input extension and the output type.
    if (outputExtension.GetLength() == 0) {
        GetOutputExtension(inputExtension, policies.GetOutputType(), outputExtension);
    }
}

int ResolveOutputFileName(const String& outputFolder, const String& name, String& out) {
    // With folder "out/", the name "out/a.lis" is used unchanged, while "a.lis" goes on to be
    // resolved. An empty folder is kept out of the prefix test.
    if (outputFolder.GetLength() > 0 && name.StartsWith(outputFolder.GetText(), 1)) {
        out = name;
        return 1;
    }
    return ResolveRelativePath(outputFolder, name, out);
}

} // namespace vpg
