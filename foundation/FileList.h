#pragma once

#include "foundation/PatternReplacer.h"
#include "foundation/String.h"
#include "foundation/StringList.h"

namespace vpg {

class MessageSink;

// The wildcard file search: turns a specification (a folder, a name with
// "*" and "%" wildcards and an extension) into the list of existing,
// non-empty files that it names, optionally searching sub-folders. Names are
// matched by the pattern engine without regard to ASCII case; the entries of
// each folder are met in case-insensitive order, and symbolic links to
// folders are never followed.
class FileList : public PatternReplacer {
public:
    FileList() = default;

    int GetCount() const { return files_.GetCount(); }
    int GetEmptyFileCount() const { return emptyFileCount_; }
    // The files found, each as the folder of the specification followed by
    // the file name; the caller may sort them between searches.
    StringList& GetFiles() { return files_; }
    void Clear();

    // 1 when the whole name matches the wildcard ("*" any run of characters,
    // "%" exactly one).
    int MatchWildcard(const char* wildcard, const char* name);
    // MatchWildcard of the name and extension parts, folders dropped.
    int MatchWildcardName(const char* wildcard, const char* name);
    // With index 0 runs the search (a first call, with *folderCount 0, empties
    // the list); out receives the entry at the index, or the empty text. 1
    // when there is such an entry.
    int FindFiles(MessageSink* sink, const String& specification, int searchSubFolders, int index,
                  int* folderCount, String& out);

    // Takes the regular file of that exact name as the search takes a match
    // (an empty one reported and counted, not listed), after emptying the
    // list; 1 when the list then holds it.
    int FindNamedFile(MessageSink* sink, const String& name);

private:
    void SearchFolder(MessageSink* sink, const String& specification, int searchSubFolders,
                      int* folderCount);
    void TakeFile(MessageSink* sink, const String& folder, const char* fileName,
                  unsigned long long size);

    StringList files_;
    int emptyFileCount_ = 0;
};

} // namespace vpg
