/*
 * Works out which files come before and after an output file and where its contents are. The
 * position in the output file list gives the neighbours, gaps are filled with the file's own name,
 * and the extension is added last. If there is no context, all five results are empty.
 */
#include "engine/context/Context.h"
#include "engine/directives/OutputTags.h"
#include "engine/lines/HeadingNames.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"

#include <initializer_list>

namespace vpg {
namespace {

constexpr int kLookUpIndex = -1;

bool IsSameName(const String& a, const String& b) {
    return a.GetLength() == b.GetLength() && a.Equals(b, 0, 0);
}

// A neighbour that does not exist is the file itself; each gets the output
// extension.
void Complete(FC& fc, const String& name, String& neighbour) {
    if (neighbour.GetLength() == 0) {
        neighbour = name;
    }
    neighbour += fc.outputExtension;
}

} // namespace

void GetNavigationFiles(FC& fc, const String& fileName, SourceLine* line, int& index, String& next,
                        String& current, String& previous, String& contents, String& contentsLink) {
    next.Clear();
    current.Clear();
    previous.Clear();
    contents.Clear();
    contentsLink.Clear();
    Context* context = fc.pGetContext();
    if (context == nullptr) {
        return;
    }
    const FileState& state = context->fileState;
    const String name(fileName.GetLength() > 0 ? fileName : state.currentOutputName);
    int found = 1;
    // Only an index below -1 asks for a look-up by name, and index then carries the position back
    // to the caller. An index of -1 itself skips the search and finds no neighbours.
    if (index < kLookUpIndex && !state.FindOutputFile(name.GetText(), index)) {
        fc.Message(
            (String("PROGRAM ERROR: Can't locate file \"") + name + "\" in file list").GetText(),
            10);
        found = 0;
    }
    const int count = static_cast<int>(state.outputFiles.size());
    // With the files a, b and c, index 1 gives a, b and c as previous, current and next. Index 0
    // has no previous file, so a stands in for it.
    if (index > 0 && index - 1 < count) {
        previous = state.outputFiles[index - 1].name;
    }
    if (index >= 0 && index < count) {
        current = state.outputFiles[index].name;
    }
    if (index >= 0 && index < count - 1) {
        next = state.outputFiles[index + 1].name;
    }
    if (found && fc.generateExternalContentsFile.GetValue()) {
        contents = state.contentsFileName;
    } else if (found && count > 0) {
        contents = state.outputFiles[0].name;
    }
    // A contents file that is the file itself is cleared and gets its name back in Complete, as a
    // missing neighbour does.
    if (IsSameName(contents, name)) {
        contents.Clear();
    }
    for (String* neighbour : {&previous, &current, &next, &contents}) {
        Complete(fc, name, *neighbour);
    }
    contentsLink = contents;
    String linkName;
    if (line != nullptr) {
        GetHeadingEntryLinkName(line, fc, *context, 1, linkName);
    }
    // The anchor must follow the extension, so it is added to the completed name; without a
    // heading link name the link leads to the top of the file.
    if (linkName.GetLength() > 0) {
        contentsLink.Append("#TOC_");
        contentsLink += linkName;
    }
}

} // namespace vpg
