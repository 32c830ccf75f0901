#include "engine/context/RunFileList.h"

#include "engine/context/Context.h"
#include "engine/context/OutputSafety.h"
#include "foundation/PathHelpers.h"
#include "foundation/TextFile.h"

namespace vpg {
namespace {

bool CanBeRead(const String& name) {
    TextFile file;
    int opened = file.OpenRead(name.GetText());
    file.CloseAll();
    return opened != 0;
}

bool IsFolderLink(const String& name) {
    String folder;
    String part;
    String extension;
    SplitPath(name, folder, part, extension);
    return part.Equals(".", 1, 0) || part.Equals("..", 1, 0);
}

// Appends the files of the last search, sorted, to the batch lists: each
// file once, however many specifications name it.
void AppendFoundFiles(Context& context, const String& specification, const String& policyFileName,
                      const String& companion) {
    BatchFileLists& lists = context.fileLists;
    StringList& files = lists.GetFiles();
    files.Sort(1, 0, 0);
    if (files.GetCount() == 0) {
        return;
    }
    if (!CanBeRead(*files.GetItem(0))) {
        context.LogSessionMessage(String("ERROR: Can't find or open ") + specification);
        return;
    }
    for (int i = 0; i < files.GetCount(); ++i) {
        const String& name = *files.GetItem(i);
        if (IsFolderLink(name) || !lists.TakeFileIdentity(name)) {
            continue;
        }
        lists.inputNames.Add(name.GetText());
        lists.specifications.Add(specification.GetText());
        lists.policyFileNames.Add(policyFileName.GetText());
        lists.companionTexts.Add(companion.GetText());
    }
}

// A character that the file search reads as part of a pattern.
bool HasPatternCharacter(const String& specification) {
    for (char c : {'*', '%', '?', '|'}) {
        if (specification.ContainsChar(c)) {
            return true;
        }
    }
    return false;
}

// An existing file whose name holds a pattern character is that file alone;
// every other specification is searched.
void ConvertSpecification(Context& context, const String& specification,
                          const String& policyFileName) {
    if (HasPatternCharacter(specification) && IsRegularFile(specification)) {
        ConvertNamedFile(context, specification, policyFileName);
    } else {
        ConvertFilespec(context, specification, policyFileName, String());
    }
}

} // namespace

int RunFileList(const String& specification, const String& policyFileName, Context& context) {
    if (!specification.ContainsChar('"')) {
        ConvertSpecification(context, specification, policyFileName);
        return 1;
    }
    String folder;
    specification.GetField(1, '"', folder);
    String entry;
    for (int k = 2; specification.GetField(k, '"', entry); k += 2) {
        // A name with a folder of its own from the root keeps it.
        const char* name = entry.GetLength() > 0 ? entry.GetText() + 1 : "";
        String single(name[0] == '/' ? "" : folder.GetText());
        single.Append(name);
        ConvertSpecification(context, single, policyFileName);
    }
    return 1;
}

void ConvertFilespec(Context& context, const String& specification, const String& policyFileName,
                     const String& companion) {
    BatchFileLists& lists = context.fileLists;
    String first;
    lists.FindFiles(&context.logSink, specification, lists.subFolders, 0, nullptr, first);
    AppendFoundFiles(context, specification, policyFileName, companion);
}

void ConvertNamedFile(Context& context, const String& name, const String& policyFileName) {
    context.fileLists.FindNamedFile(&context.logSink, name);
    AppendFoundFiles(context, name, policyFileName, String());
}

} // namespace vpg
