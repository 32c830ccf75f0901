#include "fuzz/ConversionHarness.h"

#include "ui/console/ConsoleApplication.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace vpg {
namespace {

// The document converted when the bytes stand for a support file: every
// structure that policies, text commands and table definitions act on.
constexpr const char* kFixedDocument = "The Handbook of Widgets\n"
                                       "\n"
                                       "Contents\n"
                                       "\n"
                                       "1 Introduction\n"
                                       "2 Tables and code\n"
                                       "\n"
                                       "\n"
                                       "1 Introduction\n"
                                       "\n"
                                       "The widget turns *plain* text into _pages_; see\n"
                                       "http://www.example.com/ or write to help@example.org.\n"
                                       "\n"
                                       "   * a bullet point\n"
                                       "   * another bullet point\n"
                                       "\n"
                                       "Term          - what the term means\n"
                                       "\n"
                                       "2 Tables and code\n"
                                       "\n"
                                       "   Name        Size    Colour\n"
                                       "   Apple       Small   Red\n"
                                       "   Melon       Large   Green\n"
                                       "\n"
                                       "    int main(void) { return 0; }\n"
                                       "\n"
                                       "Underlined heading\n"
                                       "------------------\n"
                                       "\n"
                                       "SHOUTED HEADING\n"
                                       "\n"
                                       "From: Ann <ann@example.org>\n"
                                       "Subject: A question\n"
                                       "\n"
                                       "Last line of the text.\n";

// A policy-file line naming a support file.
std::string PolicyLine(const char* name, const std::filesystem::path& file) {
    std::string line(name);
    line.resize(42, ' ');
    return line + ": " + file.string() + "\n";
}

void WriteBytes(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    WriteBytes(file, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The file has a header, a trailer whose startxref points at the cross-
// reference table, and the end-of-file mark: it was written to its end.
bool IsCompletePdf(const std::string& pdf) {
    if (pdf.rfind("%PDF-1.", 0) != 0 || !EndsWith(pdf, "%%EOF\r\n")) {
        return false;
    }
    const std::size_t start = pdf.rfind("startxref\r\n");
    if (start == std::string::npos) {
        return false;
    }
    std::size_t offset = 0;
    for (std::size_t i = start + 11; i < pdf.size() && pdf[i] >= '0' && pdf[i] <= '9'; ++i) {
        offset = offset * 10 + static_cast<std::size_t>(pdf[i] - '0');
    }
    return pdf.compare(offset, 4, "xref") == 0;
}

// The PDF files in the folder: the input's own name, or the one a FILENAME
// directive of the document gives it.
std::vector<std::filesystem::path> PdfFilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> pdfs;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (entry.path().extension() == ".pdf") {
            pdfs.push_back(entry.path());
        }
    }
    return pdfs;
}

// Writes the files of one conversion; the policy file is always there, so
// that every kind runs the same program path.
void WriteFiles(FuzzedFile kind, const std::uint8_t* data, std::size_t size,
                const std::filesystem::path& folder, std::string& inputText) {
    const std::filesystem::path support = folder / "support.txt";
    std::string policies = "[Messages]\n\nError reporting level                     : 10\n\n"
                           "[Config files]\n\n";
    if (kind == FuzzedFile::kTextCommandFile) {
        policies += PolicyLine("Text command file", support);
    } else if (kind == FuzzedFile::kDefinitionsFile) {
        policies += PolicyLine("Definitions file", support);
    }
    if (kind == FuzzedFile::kInputText) {
        inputText.assign(reinterpret_cast<const char*>(data), size);
    } else {
        inputText = kFixedDocument;
    }
    if (kind == FuzzedFile::kPolicyFile) {
        WriteBytes(folder / "run.pol", data, size);
    } else {
        WriteText(folder / "run.pol", policies);
    }
    if (kind == FuzzedFile::kTextCommandFile || kind == FuzzedFile::kDefinitionsFile) {
        WriteBytes(support, data, size);
    }
    WriteText(folder / "input.txt", inputText);
}

} // namespace

ConversionOutcome ConvertFuzzedBytes(FuzzedFile kind, const std::uint8_t* data, std::size_t size,
                                     const std::filesystem::path& folder) {
    const std::filesystem::path input = folder / "input.txt";
    std::error_code ignored;
    for (const std::filesystem::path& pdf : PdfFilesIn(folder)) {
        std::filesystem::remove(pdf, ignored);
    }
    std::string inputText;
    WriteFiles(kind, data, size, folder, inputText);
    const std::string inputName = input.string();
    const std::string policyName = (folder / "run.pol").string();
    const std::string logQualifier = "/LOG=" + (folder / "run.log").string();
    const char* arguments[] = {
        "vpgcons",         "/SILENT",         "/OVERWRITE", "/LIST", logQualifier.c_str(),
        inputName.c_str(), policyName.c_str()};
    ConversionOutcome outcome;
    {
        // Off the stack, as the console program keeps it.
        auto application = std::make_unique<ConsoleApplication>();
        outcome.exitStatus = application->Run(static_cast<int>(std::size(arguments)), arguments);
    }
    const std::vector<std::filesystem::path> pdfs = PdfFilesIn(folder);
    outcome.pdfWritten = !pdfs.empty();
    outcome.pdfComplete = outcome.pdfWritten;
    for (const std::filesystem::path& pdf : pdfs) {
        outcome.pdfComplete = outcome.pdfComplete && IsCompletePdf(ReadBytes(pdf));
    }
    outcome.inputIntact = ReadBytes(input) == inputText;
    if (!outcome.inputIntact) {
        outcome.fault = "the input file changed";
    } else if (outcome.exitStatus == 0 && !outcome.pdfComplete) {
        outcome.fault = "success reported without a complete PDF";
    } else if (outcome.exitStatus != 0 && outcome.pdfWritten) {
        outcome.fault = "failure reported but a PDF was left";
    } else if (outcome.exitStatus != 0 && outcome.exitStatus != 1) {
        outcome.fault = "unexpected exit status " + std::to_string(outcome.exitStatus);
    }
    return outcome;
}

bool FuzzedFileFromName(const std::string& name, FuzzedFile& kind) {
    static const struct {
        const char* name;
        FuzzedFile kind;
    } kNames[] = {{"text", FuzzedFile::kInputText},
                  {"policy", FuzzedFile::kPolicyFile},
                  {"commands", FuzzedFile::kTextCommandFile},
                  {"definitions", FuzzedFile::kDefinitionsFile}};
    for (const auto& entry : kNames) {
        if (name == entry.name) {
            kind = entry.kind;
            return true;
        }
    }
    return false;
}

} // namespace vpg
