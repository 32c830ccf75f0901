/*
 * Prepares the values the policies keep for one input file and answers questions about it: the
 * output extension, the contents and policy file names, the section in force, bullet characters
 * and indent levels. ResetForFile clears the state left by the previous file and settles the
 * extension; MakeContentsFileName builds on that extension, so it has to run afterwards. Both file
 * name builders follow one pattern: a name given in full by a policy wins, and otherwise missing
 * parts are filled from the output directory and the input name.
 */
#include "engine/context/FileSpecification.h"
#include "foundation/Ascii.h"
#include "foundation/OutputType.h"
#include "foundation/PathHelpers.h"
#include "policies/CharacterSets.h"
#include "policies/FC.h"

namespace vpg {
namespace {

constexpr int kMarkupRemovalProductCode = 6;

// Where the folder ends in a contents-file input name, and where its
// extension starts.
struct NameParts {
    String folder;
    String base;
    String name;
};

// The folder (before the last '/'), the name after it and the base (the
// name without an extension among its last five characters).
NameParts SplitInputName(const char* inputName) {
    // "docs/report.txt" gives folder "docs", name "report.txt" and base "report".
    NameParts parts;
    const String input(inputName);
    const int length = input.GetLength();
    int separator = -1;
    int dot = -1;
    for (int i = length - 1; i >= 1; --i) {
        const char ch = input.GetText()[i];
        if (ch == '/' && separator < 0) {
            separator = i;
        }
        // Only a dot with at most four characters after it starts an extension: in "index.shtml"
        // the dot is at 5 but has to be at 6 or later, so the base keeps the whole name.
        if (ch == '.' && dot < 0 && i >= length - 5) {
            dot = i;
        }
    }
    // True when no dot was found, or when it lies in the folder, as in "a.b/c"; the base length
    // below could otherwise be negative.
    if (dot <= separator) {
        dot = length;
    }
    const int nameStart = separator < 0 ? 0 : separator + 1;
    if (separator >= 1) {
        parts.folder.AssignSubstring(input.GetText(), 0, separator);
    }
    parts.name.AssignSubstring(input.GetText(), nameStart, length - nameStart);
    parts.base.AssignSubstring(input.GetText(), nameStart, dot - nameStart);
    return parts;
}

// A text that is neither empty nor a pattern ('%' or '*').
int IsPlainName(const String& text) {
    return text.GetLength() > 0 && !text.ContainsChar('%') && !text.ContainsChar('*');
}

// folder + '/' + name; no separator after an empty folder or one that ends
// with '/'.
void AppendToFolder(String& path, const String& name) {
    if (path.GetLength() > 0 && !path.EndsWith("/", 1)) {
        path.AppendChar('/');
    }
    path += name;
}

} // namespace

void FC::ResetForFile(int keepExtension) {
    contentsPassRequest = 0;
    simpleOutput = 0;
    ignoreDepth = 0;
    sectionActive = 1;
    tableOpen = 0;
    tableKind = 0;
    contentsSeen = 0;
    insideContentsList = 0;
    insideHtmlFragmentDefinition = 0;
    insideTextFragmentDefinition = 0;
    contentsListFinished = 0;
    contentsListMarkedForFile = 0;
    lastHeadingType = 0;
    numberedHeadingFound = 0;
    blockInsertionPosition = 0;
    automaticCentringState = 0;
    inRegion = 0;
    regionStarted = 0;
    currentPosition.Reset();
    linesRead.Reset();
    mainTextPosition.Reset();
    lastContentsEntryPosition.Reset();
    lastLevel1HeadingPosition.Reset();
    contentsFileName.Clear();
    policyFileName.Clear();
    sectionName.Clear();
    shortOutputName.Clear();
    headingTagOpen = 0;
    pendingHeading.Reset();
    // The output type and product code come from the context, so without one ".html" is used; a
    // nonzero keepExtension gives ".html" as well.
    if (keepExtension || pGetContext() == nullptr) {
        outputExtension.Assign(".html");
    } else {
        ChooseOutputExtension();
    }
}

void FC::ChooseOutputExtension() {
    const int outputType = GetOutputType();
    // The output type outranks every naming policy; among those, DOS names come before the .htm
    // switch and that before a given extension.
    if (outputType == kRtfLikeOutput) {
        outputExtension.Assign(".rtf");
    } else if (outputType == kPlainTextOutput) {
        outputExtension.Assign(GetProductCode() == kMarkupRemovalProductCode ? ".skimm" : ".txt");
    } else if (useDosFilenames.GetValue()) {
        // The switch is left on, so a later call with DOS names off gives ".htm" and not ".html".
        useHtmExtension.SetValue(1);
        outputExtension.Assign(".HTM");
    } else if (useHtmExtension.GetValue()) {
        outputExtension.Assign(".htm");
    } else if (outputFileExtension.GetText().GetLength() > 0) {
        outputExtension = outputFileExtension.GetText();
    } else {
        outputExtension.Assign(".html");
    }
}

void FC::MakeContentsFileName(const char* inputName) {
    if (externalContentsListFilename.GetText().GetLength() > 0) {
        contentsFileName = externalContentsListFilename.GetText();
        return;
    }
    const NameParts parts = SplitInputName(inputName);
    // For "docs/report.txt" without an output directory the branches below give
    // "docs/report.txt.toc" for a composition unit whose specification has no plain parts,
    // "docs/contents.htm" for DOS names, and otherwise "docs/contents_report.html" when the
    // extension is ".html".
    contentsFileName =
        outputDirectory.GetText().GetLength() > 0 ? outputDirectory.GetText() : parts.folder;
    if (inputFileIsACompositionUnit.GetValue()) {
        const FileSpecification& contentsOutput = GetContentsOutputSpecification();
        // Each part of the specification is judged alone, so a pattern in one part falls back to
        // its default while the others are still used.
        if (IsPlainName(contentsOutput.folder)) {
            contentsFileName = contentsOutput.folder;
        }
        AppendToFolder(contentsFileName,
                       IsPlainName(contentsOutput.name) ? contentsOutput.name : parts.name);
        contentsFileName +=
            IsPlainName(contentsOutput.extension) ? contentsOutput.extension : String(".toc");
    } else if (useDosFilenames.GetValue()) {
        AppendToFolder(contentsFileName, String("contents.htm"));
    } else {
        AppendToFolder(contentsFileName, String("contents_") + parts.base + outputExtension);
    }
}

void FC::MakePolicyFileName(const char* inputName) {
    if (outputPolicyFilename.GetText().GetLength() > 0) {
        policyFileName = outputPolicyFilename.GetText();
        return;
    }
    String inputFolder;
    String inputBase;
    String inputExtension;
    SplitPath(String(inputName), inputFolder, inputBase, inputExtension);
    String folder;
    String name;
    String extension;
    SplitPath(GetPolicyFileSpecification(), folder, name, extension);
    // Folder, name and extension fall back separately: a specification that holds just a name
    // still gets the output directory, or else the input folder, and ".pol".
    if (folder.GetLength() > 0) {
        policyFileName = folder;
    } else if (outputDirectory.GetText().GetLength() > 0) {
        policyFileName = outputDirectory.GetText();
    } else {
        policyFileName = inputFolder;
    }
    AppendToFolder(policyFileName, name.GetLength() > 0 ? name : inputBase);
    policyFileName += extension.GetLength() > 0 ? extension : String(".pol");
}

void FC::SetOutputBaseName(const String& inputName) {
    String baseName(inputName);
    String folder;
    GetFolderPartOf(inputName, folder);
    if (folder.GetLength() > 0) {
        baseName.Replace(0, folder.GetText(), "", 1, 1, nullptr, nullptr);
    }
    if (useDosFilenames.GetValue() && dosFilenameRoot.IsSet() &&
        dosFilenameRoot.GetText().GetLength() > 0) {
        baseName = dosFilenameRoot.GetText();
    }
    SetContextOutputBaseName(baseName);
}

void FC::UpdateLatin1CharsetFlag() {
    latin1Charset = IsNonLatin1Charset(characterEncoding.GetText()) ? 0 : 1;
}

void FC::UpdateSingleByteCharsetFlag() {
    const String& encoding = characterEncoding.GetText();
    singleByteCharset = encoding.GetLength() > 0 && IsSingleByteCharset(encoding) ? 1 : 0;
}

int FC::IsCurrentSectionActive() const {
    if (!usePreprocessor.GetValue() || sectionName.GetLength() == 0) {
        return 1;
    }
    // These two names are active without being listed; an "all" in the included list activates
    // every section.
    int active = sectionName.Equals("MAKINGPDF", 0, 0) || sectionName.Equals("all", 0, 0);
    for (int i = 0; i < includedSections.GetCount() && !active; ++i) {
        const String& included = includedSections.pGetEntry(i)->text;
        active = included.Equals(sectionName, 0, 0) || included.Equals("all", 0, 0);
    }
    return active;
}

void FC::SetSectionName(const String& name) {
    sectionName = name;
}

int FC::IsBulletChar(char ch) const {
    // During analysis, or without a context, nearly any punctuation counts as a candidate;
    // afterwards only '-' and the characters in bulletChars do. So '*' passes here but later needs
    // an entry.
    if (pGetContext() == nullptr || IsAnalysisState()) {
        // A plain char may be negative, and the comparison with 0xB3 would then never match.
        const unsigned char code = static_cast<unsigned char>(ch);
        if (IsAsciiLetter(ch) || IsDecimalDigit(ch) || code == 0xB3) {
            return 0;
        }
        return String("!()<>[]{|}").ContainsChar(ch) ? 0 : 1;
    }
    if (ch == '-') {
        return 1;
    }
    for (int i = 0; i < bulletCharCount; ++i) {
        if (bulletChars[i] == ch) {
            return 1;
        }
    }
    return 0;
}

int FC::UpdateBulletChars() {
    const String& characters = bulletPointCharacters.GetText();
    // An empty text leaves the present characters and bulletsExpected alone; one longer than
    // kMaxBulletChars is cut.
    if (characters.GetLength() == 0) {
        return 1;
    }
    bulletCharCount =
        characters.GetLength() < kMaxBulletChars ? characters.GetLength() : kMaxBulletChars;
    for (int i = 0; i < bulletCharCount; ++i) {
        bulletChars[i] = characters.GetText()[i];
    }
    bulletsExpected = 1;
    return 1;
}

int FC::GetIndentLevel(int column) const {
    // The positions have to rise, and a negative one ends the list. With 0, 4, 8 and column 5 the
    // loop counts 2 and the level is 1; a column left of the first position gives 0.
    int level = 0;
    while (level < indentPositionCount && level < kMaxIndentPositions &&
           indentPositions[level] >= 0 && indentPositions[level] <= column) {
        ++level;
    }
    return level > 0 ? level - 1 : 0;
}

} // namespace vpg
