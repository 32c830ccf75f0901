/*
 * Splits paths and resolves them as plain text, with '/' as the one separator and no look at the
 * file system. The splitting functions clear their outputs before they read the path, so an output
 * must not be the same object as the input. Resolving puts a '/' after the base where needed and
 * normalises the joined text only when the given path is relative and has a folder in it. The
 * result is 1 in every case, so a caller has to look at the outputs.
 */
#include "foundation/PathHelpers.h"

#include <cstring>
#include <string>
#include <vector>

namespace vpg {

namespace {

// The text of base with a '/' after it unless it is empty or has one.
std::string AsFolder(const String& base) {
    std::string folder = base.GetText();
    // An empty base stays empty, since a '/' here would turn a relative path into an absolute one.
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

// Drops "." segments and empty ones, lets ".." climb one folder (never above
// the root of an absolute path) and keeps a final '/'.
std::string NormaliseSegments(const std::string& path) {
    bool absolute = !path.empty() && path[0] == '/';
    std::vector<std::string> segments;
    size_t start = 0;
    // With <= a path that ends in '/' yields one last empty segment, which is dropped below, and
    // an empty path still passes once and ends as ".".
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        std::string segment = path.substr(start, end - start);
        if (segment == "..") {
            // A ".." that was kept cannot be cancelled by the next one. So "a/../../b" becomes
            // "../b", while "/a/../../b" becomes "/b".
            if (!segments.empty() && segments.back() != "..") {
                segments.pop_back();
            } else if (!absolute) {
                segments.push_back(segment);
            }
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = end + 1;
    }
    std::string result = absolute ? "/" : "";
    for (size_t i = 0; i < segments.size(); ++i) {
        result += (i > 0 ? "/" : "") + segments[i];
    }
    if (result.empty()) {
        result.push_back('.');
    }
    // The root "/" already ends in its '/' and must not get a second one.
    if (!path.empty() && path.back() == '/' && result.back() != '/') {
        result += '/';
    }
    return result;
}

} // namespace

int SplitPath(const String& path, String& folder, String& name, String& extension) {
    folder.Clear();
    name.Clear();
    extension.Clear();
    const char* text = path.GetText();
    const char* lastSeparator = std::strrchr(text, '/');
    const char* rest = text;
    if (lastSeparator != nullptr) {
        rest = lastSeparator + 1;
        folder.AssignSubstring(text, 0, static_cast<int>(rest - text));
    }
    // Searching only behind the last '/' keeps a dot in a folder name from counting.
    // "v1.2/a.tar.gz" gives "v1.2/", "a.tar" and ".gz"; ".profile" gives an empty name and the
    // extension ".profile".
    const char* lastDot = std::strrchr(rest, '.');
    int restLength = static_cast<int>(std::strlen(rest));
    if (lastDot == nullptr) {
        name.Assign(rest);
    } else if (lastDot[1] == '\0') {
        name.AssignSubstring(rest, 0, restLength - 1); // "notes." is the name "notes"
    } else {
        name.AssignSubstring(rest, 0, static_cast<int>(lastDot - rest));
        extension.Assign(lastDot);
    }
    return 1;
}

int GetFolderPart(const char* path, String& out) {
    out.Clear();
    // A null path is treated like one without '/', and out stays empty.
    const char* lastSeparator = path ? std::strrchr(path, '/') : nullptr;
    if (lastSeparator != nullptr) {
        out.AssignSubstring(path, 0, static_cast<int>(lastSeparator - path) + 1);
    }
    return 1;
}

int GetFolderPartOf(const String& path, String& out) {
    return GetFolderPart(path.GetText(), out);
}

int ResolveRelativePath(const String& baseFolder, const String& path, String& out) {
    const char* text = path.GetText();
    if (text[0] == '/') {
        out.Assign(text);
    } else if (std::strchr(text, '/') == nullptr) {
        out.Assign((AsFolder(baseFolder) + text).c_str());
    } else {
        // The base is normalised along with the path: "../c" against "/a/b" is joined to
        // "/a/b/../c" and becomes "/a/c".
        out.Assign(NormaliseSegments(AsFolder(baseFolder) + text).c_str());
    }
    return 1;
}

} // namespace vpg
