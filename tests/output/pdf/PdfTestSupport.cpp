/*
 * Helpers that turn a document into PDF bytes, cut content streams into lines to compare, and run
 * outside tools on a saved file. Page lines come either from a page object in memory or from the
 * finished bytes.
 */
#include "PdfTestSupport.h"

#include "output/pdf/PdfPageTree.h"

#include <cstdio>
#include <fstream>
#include <sys/wait.h>

namespace vpg {

// The header goes out first, 10 and 7 bytes with CR LF, so what Finish writes starts at offset 17.
std::string WritePdf(PdfDocument& document) {
    MemoryPdfOutput output;
    output.WriteLine("%PDF-1.3");
    output.WriteLine("%\xE2\xE3\xCF\xD3");
    document.Finish(&output);
    return output.GetBytes();
}

std::vector<std::string> StreamLines(const std::string& stream) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < stream.size()) {
        size_t end = stream.find("\r\n", start);
        if (end == std::string::npos) {
            end = stream.size();
        }
        lines.push_back(stream.substr(start, end - start));
        // Skips the CR LF. A final CR LF therefore adds no empty line, and a last line without one
        // still counts.
        start = end + 2;
    }
    return lines;
}

std::vector<std::string> PageLines(PdfDocument& document, int page) {
    // The page must still be in memory: pGetPage gives null for a spooled one.
    const PdfPage* p = document.pGetPageTree()->pGetPage(page);
    return StreamLines(p->GetContents().GetStream().GetText().GetText());
}

std::vector<std::string> WrittenPageLines(const std::string& pdf, int page) {
    const std::string start = ">>\r\nstream\r\n";
    size_t from = 0;
    for (int i = 0; i <= page; ++i) {
        from = pdf.find(start, from);
        if (from == std::string::npos) {
            return {};
        }
        // Moves past this marker so that the next search finds the following stream; page 0 takes
        // one search, page 2 three.
        from += start.size();
    }
    return StreamLines(pdf.substr(from, pdf.find("\r\nendstream", from) - from));
}

std::string SavePdf(const std::string& bytes, const std::string& name) {
    std::string path = std::string(VPG_BINARY_DIR) + "/" + name;
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

CommandResult RunCommand(const std::string& command) {
    CommandResult result{-1, ""};
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        result.output.append(buffer, n);
    }
    int status = pclose(pipe);
    // A command ended by a signal has no exit code and reports -1, as does a pipe that could not
    // be opened.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace vpg
