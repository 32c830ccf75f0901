#pragma once

#include "tests/foundation/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace vpg {

// Converts a document with the console program in a folder of its own and
// reads the results back: the PDF as pdftotext shows it (runs of blanks as
// one, since justification spreads the words), the PDF's bytes and the log.
class ConsoleConversion : public ::testing::Test {
protected:
    // True when the program succeeded within two minutes and qpdf finds no
    // fault in the PDF.
    bool Convert(const std::string& document, const std::string& policies) {
        folder.Write("doc.txt", document);
        folder.Write("doc.pol", policies);
        const std::string path = folder.GetPath().string();
        const std::string command = "cd '" + path +
                                    "' && timeout 120 '" VPG_BINARY_DIR
                                    "/vpgcons' doc.txt doc.pol /LOG=doc.log /OVERWRITE "
                                    ">/dev/null 2>&1 && qpdf --check doc.pdf >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) {
            return false;
        }
        const std::string text = path + "/doc.txt.out";
        std::system(("pdftotext -layout '" + path + "/doc.pdf' '" + text + "'").c_str());
        shown = CollapseBlanks(Read(text));
        pdf = Read(path + "/doc.pdf");
        log = Read(path + "/doc.log");
        return true;
    }

    static std::string Read(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    static std::string CollapseBlanks(const std::string& text) {
        std::string collapsed;
        for (char c : text) {
            if (c != ' ' || collapsed.empty() || collapsed.back() != ' ') {
                collapsed += c;
            }
        }
        return collapsed;
    }

    bool Shows(const std::string& text) const { return shown.find(text) != std::string::npos; }
    bool Logs(const std::string& text) const { return log.find(text) != std::string::npos; }
    // An outline item of that title.
    bool InOutline(const std::string& title) const {
        return pdf.find("/Title (" + title + ")") != std::string::npos;
    }

    TemporaryFolder folder;
    std::string shown;
    std::string pdf;
    std::string log;
};

} // namespace vpg
