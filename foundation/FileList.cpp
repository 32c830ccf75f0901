/*
 * Collects the files that match a wildcard specification, or one named file, into a list that
 * callers read by index. FindFiles starts SearchFolder, which walks the folders recursively and
 * tests names through MatchWildcardName; FindNamedFile goes straight to a single path. Both pass
 * what they find to TakeFile, which lists files with content and only counts and reports empty
 * ones. Wildcards are tested with the pattern functions of this same object, so each test replaces
 * its pattern list.
 */
#include "foundation/FileList.h"

#include "foundation/Ascii.h"
#include "foundation/MessageSink.h"
#include "foundation/PathHelpers.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace vpg {

namespace {

namespace fs = std::filesystem;

// Anchors a wildcard match at the end of the name and keeps the wildcard
// from ending in "**".
const char kEndMarker[] = "_()_()_";

// Case-insensitive order of file names, exact order among equals.
bool NameBefore(const std::string& a, const std::string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Comparing in upper case puts '_' after the letters, so "ab" comes before "a_b"; the
        // unsigned type puts bytes from 128 on after ASCII.
        unsigned char x = static_cast<unsigned char>(AsciiToUpper(a[i]));
        unsigned char y = static_cast<unsigned char>(AsciiToUpper(b[i]));
        if (x != y) {
            return x < y;
        }
    }
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// The entries of a folder in case-insensitive order; none when it cannot be
// read.
std::vector<std::string> ListFolder(const String& folder) {
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator it(folder.GetLength() > 0 ? folder.GetText() : ".", error);
    // An error while reading on ends the loop, and the names read so far are kept.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    // The directory iterator promises no order, so sorting is what makes the order of results
    // repeatable.
    std::sort(names.begin(), names.end(), NameBefore);
    return names;
}

} // namespace

void FileList::Clear() {
    files_.RemoveAll();
    emptyFileCount_ = 0;
}

// Matches by replacement: the translated wildcard is replaced by nothing, and the name matches if
// Run returns 1 and no text is left over. For "*.txt" and "a.txt" the pattern is "**.txt_()_()_"
// and the subject "a.txt_()_()_". An empty or null argument never matches.
int FileList::MatchWildcard(const char* wildcard, const char* name) {
    if (wildcard == nullptr || *wildcard == '\0' || name == nullptr || *name == '\0') {
        return 0;
    }
    String pattern;
    for (const char* c = wildcard; *c != '\0'; ++c) {
        if (*c == '*') {
            pattern.Append("**"); // any run of any characters
        } else if (*c == '%') {
            pattern.Append("%*"); // one character of any kind
        } else {
            pattern.AppendChar(*c);
        }
    }
    pattern.Append(kEndMarker);
    String subject(name);
    subject.Append(kEndMarker);
    SetLocked(0);
    RemoveAllPatterns();
    int added = AddPattern(MatchReplace, pattern.GetText(), "", 0) != nullptr;
    SetLocked(1);
    return added && Run(subject.GetText(), nullptr, -1) == 1 && GetResultLength() == 0;
}

int FileList::MatchWildcardName(const char* wildcard, const char* name) {
    String folder, wildName, wildExtension, fileName, fileExtension;
    SplitPath(String(wildcard), folder, wildName, wildExtension);
    SplitPath(String(name), folder, fileName, fileExtension);
    wildName.Append(wildExtension.GetText());
    fileName.Append(fileExtension.GetText());
    return MatchWildcard(wildName.GetText(), fileName.GetText());
}

// Index 0 runs the search and returns the first file; higher indexes only read the list, until 0
// marks its end. The caller must set *folderCount before index 0: with 0 the old list is dropped,
// with a higher value the new files are added behind the old ones.
int FileList::FindFiles(MessageSink* sink, const String& specification, int searchSubFolders,
                        int index, int* folderCount, String& out) {
    int folders = 0;
    if (folderCount == nullptr) {
        folderCount = &folders;
    }
    if (index == 0) {
        if (*folderCount == 0) {
            Clear();
        }
        SearchFolder(sink, specification, searchSubFolders, folderCount);
    }
    out.Clear();
    const String* entry = files_.GetItem(index);
    if (entry == nullptr) {
        return 0;
    }
    out.Assign(entry->GetText());
    return 1;
}

int FileList::FindNamedFile(MessageSink* sink, const String& name) {
    Clear();
    std::error_code error;
    const fs::path path(name.GetText());
    if (!fs::is_regular_file(path, error)) {
        return 0;
    }
    unsigned long long size = fs::file_size(path, error);
    if (error) {
        return 0;
    }
    String folder;
    GetFolderPartOf(name, folder);
    // The file name is taken as what follows the folder part, which must therefore be an exact
    // prefix of the name. An empty file is not listed, so the result is then 0 although the file
    // exists.
    TakeFile(sink, folder, name.GetText() + folder.GetLength(), size);
    return GetCount() > 0 ? 1 : 0;
}

// Takes the matching files of the specification's folder in order, and
// searches each sub-folder (not one whose name begins with '.') as it is met.
void FileList::SearchFolder(MessageSink* sink, const String& specification, int searchSubFolders,
                            int* folderCount) {
    String folder, name, extension;
    SplitPath(specification, folder, name, extension);
    for (const std::string& entryName : ListFolder(folder)) {
        fs::path path = fs::path(folder.GetLength() > 0 ? folder.GetText() : ".") / entryName;
        std::error_code error;
        // symlink_status does not follow links, so a link to a folder is no directory here and a
        // link back to a parent cannot cause endless recursion.
        fs::file_status own = fs::symlink_status(path, error);
        if (error) {
            continue;
        }
        if (fs::is_directory(own)) {
            if (searchSubFolders && entryName[0] != '.') {
                // Counts each sub-folder entered, whether or not it holds a match.
                ++*folderCount;
                String nested(folder);
                nested.Append(entryName.c_str());
                nested.Append("/");
                nested.Append(name.GetText());
                nested.Append(extension.GetText());
                SearchFolder(sink, nested, searchSubFolders, folderCount);
            }
            continue;
        }
        // A link counts by what it points to, but a link to a folder is never entered.
        if (!fs::is_regular_file(fs::status(path, error)) || error) {
            continue;
        }
        if (!MatchWildcardName(specification.GetText(), entryName.c_str())) {
            continue;
        }
        unsigned long long size = fs::file_size(path, error);
        // A file whose size cannot be read, perhaps because it has just been deleted, is skipped
        // without a message.
        if (!error) {
            TakeFile(sink, folder, entryName.c_str(), size);
        }
    }
}

void FileList::TakeFile(MessageSink* sink, const String& folder, const char* fileName,
                        unsigned long long size) {
    if (size > 0) {
        String entry(folder);
        entry.Append(fileName);
        files_.Add(entry.GetText());
        return;
    }
    // The count runs on across searches until Clear resets it, and it grows even when there is no
    // sink to report to.
    ++emptyFileCount_;
    if (sink != nullptr) {
        String message("WARNING: File is empty ");
        message.Append(fileName);
        sink->Report(message.GetText(), 7);
    }
}

} // namespace vpg
