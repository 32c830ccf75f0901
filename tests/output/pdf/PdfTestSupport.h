#pragma once

#include "output/pdf/PdfDocument.h"
#include "output/pdf/PdfOutput.h"

#include <string>
#include <vector>

namespace vpg {

// Collects the bytes of a PDF file in memory.
class MemoryPdfOutput : public PdfOutput {
public:
    const std::string& GetBytes() const { return bytes_; }

protected:
    int WriteBytes(const char* bytes, int count) override {
        bytes_.append(bytes, static_cast<size_t>(count));
        return 1;
    }

private:
    std::string bytes_;
};

// The whole file of a document: the two header lines, then Finish.
std::string WritePdf(PdfDocument& document);

// The lines of a content stream between "BT" and "ET", without their CR LF.
std::vector<std::string> StreamLines(const std::string& stream);

// The operator lines of a page's content stream while the page is in memory.
std::vector<std::string> PageLines(PdfDocument& document, int page);
// The operator lines of a page as the file holds them, from "BT" to "ET"
// (the pages' streams follow each other in page order); empty when the file
// has no such page.
std::vector<std::string> WrittenPageLines(const std::string& pdf, int page);

// Writes the bytes to a file in the build folder and returns its path.
std::string SavePdf(const std::string& bytes, const std::string& name);

// The output of a command and its exit status.
struct CommandResult {
    int status;
    std::string output;
};
CommandResult RunCommand(const std::string& command);

} // namespace vpg
