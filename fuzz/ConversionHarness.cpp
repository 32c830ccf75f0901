/*
 * Puts fuzzed bytes through a whole conversion and judges the result. Convert removes old PDFs,
 * writes the input, policy and support files into the folder, loads the policies, converts into
 * pdfLines_, releases what the run built and then checks the outcome. The file kind decides which
 * file holds the fuzzed bytes; the others get fixed contents. Between runs on input texts the
 * loaded batch policies are kept, which LoadPolicies and ReleaseRun must agree on: what one does
 * not reload, the other must not reset.
 */
#include "fuzz/ConversionHarness.h"

#include "engine/context/CommandQualifiers.h"
#include "engine/context/ConvertFile.h"
#include "engine/context/RunPolicyFile.h"

#include <fstream>
#include <memory>
#include <string_view>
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
    // Pads the name to 42 characters so that the colon follows in a fixed column: "Definitions
    // file" has 16 characters and gets 26 blanks. A name longer than 42 would be cut by the same
    // call.
    std::string line(name);
    line.resize(42, ' ');
    return line + ": " + file.string() + "\n";
}

// Read in one piece: the harness reads the files of every run back.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    std::string bytes;
    // The stream was opened at its end, so the position is the file's size. A file that cannot be
    // opened gives -1 and comes back as an empty string, just like an empty file.
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 0) {
        return bytes;
    }
    bytes.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A read that ends early leaves zero bytes at the end of the buffer; cutting to the count
    // actually read removes them.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Leaves the file alone when it already holds the bytes (the fixed files of
// a run are the same every time), and otherwise writes it anew: a file
// truncated in place is flushed to the disk when it is closed, which costs
// more than the conversion.
void WriteBytes(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    // A view of known size, so the comparison covers zero bytes in the data and does not stop at
    // the first of them.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (ReadBytes(file) == bytes) {
        return;
    }
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(size));
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    WriteBytes(file, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The file has a header, a trailer whose startxref points at the cross-
// reference table, and the end-of-file mark: it was written to its end.
bool IsCompletePdf(const std::string& pdf) {
    // Searching backwards from position 0 can match at the very start alone, so this is a prefix
    // test that does not scan the whole PDF.
    if (pdf.rfind("%PDF-1.", 0) != 0 || !EndsWith(pdf, "%%EOF\r\n")) {
        return false;
    }
    // The last occurrence counts, since the same words may also stand earlier in the file, for
    // example inside a content stream.
    const std::size_t start = pdf.rfind("startxref\r\n");
    if (start == std::string::npos) {
        return false;
    }
    std::size_t offset = 0;
    // The keyword and its line end take 11 characters, and the decimal offset follows. From
    // "startxref", a line end and "1234", offset becomes 1234, and "xref" must stand at that byte.
    // With no digits it stays 0, where the header stands, and the check fails.
    for (std::size_t i = start + 11; i < pdf.size() && pdf[i] >= '0' && pdf[i] <= '9'; ++i) {
        offset = offset * 10 + static_cast<std::size_t>(pdf[i] - '0');
    }
    return offset < pdf.size() && pdf.compare(offset, 4, "xref") == 0;
}

// The PDF files in the folder: the input's own name, or the one a FILENAME
// directive of the document gives it.
std::vector<std::filesystem::path> PdfFilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> pdfs;
    std::error_code ignored;
    // With the error code passed, a folder that cannot be opened gives an empty range instead of
    // an exception, and so an empty list.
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
    // Just these two kinds add a line naming support.txt. For an input text the policies are
    // therefore the same on each run, which lets LoadPolicies skip reading them again.
    if (kind == FuzzedFile::kTextCommandFile) {
        policies += PolicyLine("Text command file", support);
    } else if (kind == FuzzedFile::kDefinitionsFile) {
        policies += PolicyLine("Definitions file", support);
    }
    // inputText goes back to the caller, which compares the file with it after the conversion.
    // Assigning with the size keeps zero bytes in the fuzzed data.
    if (kind == FuzzedFile::kInputText) {
        inputText.assign(reinterpret_cast<const char*>(data), size);
    } else {
        inputText = kFixedDocument;
    }
    // Here the bytes replace the whole policy file, so the text composed above is dropped.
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

// Messages are composed as in any run, and shown nowhere.
void Discard(const char*) {}

String FolderName(const std::filesystem::path& folder) {
    // The added slash marks a directory: "work" becomes "work/".
    return String((folder.string() + "/").c_str());
}

} // namespace

FuzzConversion::FuzzConversion(const std::filesystem::path& folder) : folder_(folder) {
    for (FC* policies : {&batchPolicies_, &filePolicies_, &overridePolicies_,
                         &analysisPassPolicies_, &contentsPassPolicies_, &outputPassPolicies_}) {
        policies->AttachContext(&context_);
    }
    // The callbacks are set before the qualifiers are parsed, so that a message from the parser
    // would already go to Discard.
    context_.logSink.SetReportCallback(&Discard);
    context_.logSink.SetInfoCallback(&Discard);
    for (const char* qualifier : {"/SILENT", "/OVERWRITE"}) {
        String line(qualifier);
        ParseCommandQualifiers(line, context_);
    }
}

FuzzConversion::~FuzzConversion() = default;

ConversionOutcome FuzzConversion::Convert(FuzzedFile kind, const std::uint8_t* data,
                                          std::size_t size) {
    std::error_code ignored;
    // PDFs left from an earlier run must go first, or the check at the end would blame this run
    // for them.
    for (const std::filesystem::path& pdf : PdfFilesIn(folder_)) {
        std::filesystem::remove(pdf, ignored);
    }
    std::string inputText;
    WriteFiles(kind, data, size, folder_, inputText);
    LoadPolicies(kind);
    ConversionOutcome outcome;
    outcome.converted = ConvertInput(outcome.pdf) != 0;
    // Comes before the checks so that a run that ends in a fault is released too. The checks do
    // not need the released data: outcome.pdf holds its own copy of the bytes.
    ReleaseRun(kind);
    outcome.pdfComplete = outcome.converted && IsCompletePdf(outcome.pdf);
    outcome.inputIntact = ReadBytes(folder_ / "input.txt") == inputText;
    // The first fault found is the one reported. A failed conversion is no fault in itself: with
    // the input intact and no PDF in the folder, fault stays empty and IsSound holds.
    if (!outcome.inputIntact) {
        outcome.fault = "the input file changed";
    } else if (outcome.converted && !outcome.pdfComplete) {
        outcome.fault = "success reported without a complete PDF";
    } else if (!PdfFilesIn(folder_).empty()) {
        outcome.fault = "a PDF file was written although the PDF goes into memory";
    }
    return outcome;
}

void FuzzConversion::LoadPolicies(FuzzedFile kind) {
    // The flag holds only while the last loaded policies were those for an input text. After a
    // text run, a second one returns here; after a definitions run the flag is false, and the next
    // text run loads the policies again.
    if (kind == FuzzedFile::kInputText && textPoliciesLoaded_) {
        return;
    }
    const String policyFile((folder_ / "run.pol").string().c_str());
    context_.options.policyFileName = policyFile;
    LoadRunPolicyFile(context_, batchPolicies_, policyFile);
    // Must follow the policy file, which is where the names of the support files come from.
    LoadRunSupportFiles(context_, batchPolicies_, FolderName(folder_));
    textPoliciesLoaded_ = kind == FuzzedFile::kInputText;
}

void FuzzConversion::ReleaseRun(FuzzedFile kind) {
    pdfLines_.RemoveAll();
    context_.ResetForFile("");
    converter_.ResetDocument();
    // The batch set is left out here, because a text run still needs it next time.
    for (FC* policies :
         {&filePolicies_, &analysisPassPolicies_, &contentsPassPolicies_, &outputPassPolicies_}) {
        policies->ClearOwnedData();
    }
    // For these kinds the fuzzed bytes may have shaped the batch policies and the definitions, so
    // both are cleared. LoadPolicies has left its flag false for them, so the next run loads its
    // policies whatever its kind.
    if (kind != FuzzedFile::kInputText) {
        batchPolicies_.ResetPolicies(0);
        context_.ClearDefinitionLists();
        context_.ClearDefinitionRegistry();
    }
}

int FuzzConversion::ConvertInput(std::string& pdf) {
    const String input((folder_ / "input.txt").string().c_str());
    BatchFileLists& lists = context_.fileLists;
    // Index, first and last are all 1: a batch made of a single file.
    lists.fileIndex = 1;
    lists.firstFile = 1;
    lists.lastFile = 1;
    // Set on the batch policies before they are assigned to the file's set below; set later, the
    // directories would miss that assignment.
    batchPolicies_.inputDirectory.SetText(FolderName(folder_));
    batchPolicies_.outputDirectory.SetText(FolderName(folder_));
    // Each run starts from the batch's policies alone.
    filePolicies_.AssignPolicies(batchPolicies_);
    filePolicies_.AttachContext(&context_);
    context_.contentsPass = 1;
    context_.outputPass = 1;
    // Resetting drops what the previous run left in the sets of the three passes. The message
    // settings are copied after it, since the reset could otherwise undo them.
    for (FC* policies : {&analysisPassPolicies_, &contentsPassPolicies_, &outputPassPolicies_}) {
        policies->ResetPolicies(0);
        policies->CopyMessageSettings(filePolicies_);
    }
    // Takes the file's policies as its source, so it has to wait until they have been assigned.
    context_.BuildInlineTags(&filePolicies_);
    pdfLines_.RemoveAll();
    // The converter was built on outputPassPolicies_, so that same set has to be passed as the
    // output pass's policies. The PDF arrives in pdfLines_ as a list of blocks.
    const int converted = ConvertFile(filePolicies_, overridePolicies_, analysisPassPolicies_,
                                      contentsPassPolicies_, outputPassPolicies_, context_, input,
                                      input, String(), 0, converter_, nullptr, &pdfLines_, 0);
    // The blocks are joined even when the conversion failed, so pdf may then hold a partial file;
    // Convert tests completeness only after a success.
    pdf.clear();
    for (int i = 0; i < pdfLines_.GetCount(); ++i) {
        const String& chunk = *pdfLines_.GetItem(i);
        // The length is passed because PDF data may contain zero bytes: a block of "a", a zero
        // byte and "b" adds three bytes, where reading up to the terminator would add one.
        pdf.append(chunk.GetText(), static_cast<std::size_t>(chunk.GetLength()));
    }
    return converted;
}

ConversionOutcome ConvertFuzzedBytes(FuzzedFile kind, const std::uint8_t* data, std::size_t size,
                                     const std::filesystem::path& folder) {
    // Off the stack, as the console program keeps its objects.
    auto conversion = std::make_unique<FuzzConversion>(folder);
    // The outcome is returned by value with its own strings, so it outlives the engine objects,
    // which are destroyed on return.
    return conversion->Convert(kind, data, size);
}

// The match is exact and case-sensitive: "policy" gives kPolicyFile, "Policy" gives false. When
// false is returned, kind keeps the value the caller gave it.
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
