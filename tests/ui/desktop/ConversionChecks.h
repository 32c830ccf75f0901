#pragma once

#include "ui/platform/WholeFile.h"

#include <cstdlib>
#include <string>

namespace vpg {

// A short text with a title, a paragraph and a numbered heading.
inline std::string SampleText(const std::string& title) {
    return title + "\n" + std::string(title.size(), '=') +
           "\n\nThe first paragraph of the text, long enough to be a paragraph of\n"
           "its own and to be justified on the page.\n\n1. Overview\n\nMore text.\n";
}

// qpdf finds no fault in the file.
inline bool QpdfAccepts(const std::string& path) {
    const std::string command = "qpdf --check '" + path + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// The file's bytes; empty when it cannot be read.
inline std::string Read(const std::string& path) {
    std::string bytes;
    ReadWholeFile(path, bytes);
    return bytes;
}

} // namespace vpg
