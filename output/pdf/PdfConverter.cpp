#include "output/pdf/PdfConverter.h"

#include "engine/context/Context.h"
#include "foundation/PathHelpers.h"
#include "output/pdf/PdfPolicySettings.h"
#include "policies/FC.h"

namespace vpg {
namespace {

constexpr char kPdfHeader[] = "%PDF-1.3";
// A comment of four bytes above 127, so that file tools take the file as binary.
constexpr char kBinaryComment[] = "%\xE2\xE3\xCF\xD3";
// "Use DOS filenames" keeps this much of a name that is split into several files.
constexpr int kSplitShortNameLength = 5;

// The parts of the run's output name that count as not given: the name "*"
// and an extension holding ".*".
void DropWildParts(String& name, String& extension) {
    if (name.Equals("*", 1, 0)) {
        name.Clear();
    }
    if (extension.Contains(".*")) {
        extension.Clear();
    }
}

// The output name given for the run: the window's output file when it is
// set, else the OUTPUT qualifier's specification.
const String& RunOutputName(const Context& context) {
    if (context.carriedOutputFile.IsSet() && context.carriedOutputFile.GetText().GetLength() > 0) {
        return context.carriedOutputFile.GetText();
    }
    return context.options.output.text;
}

const String& FirstGiven(const String& first, const String& second) {
    return first.GetLength() > 0 ? first : second;
}

} // namespace

PdfConverter::PdfConverter(FC& policies)
    : document_(std::make_unique<PdfDocument>()), typesetter_(*document_) {
    breakAt.Assign("\n\t ");
    secondBreakSet.Assign(")]}>,");
    thirdBreakSet.Assign("\\([{<!=");
    wrapWidth = 255;
    TakeUpPolicies(policies);
    GetDocument().ResetDocument();
}

PdfConverter::~PdfConverter() = default;

int PdfConverter::CloseAll() {
    typesetter_.Settled();
    int closed = TextFile::CloseAll();
    output_.reset();
    return closed;
}

void PdfConverter::TakeUpPolicies(FC& fc) {
    ReadPdfSettings(fc, settings_);
    typesetter_.TakeUpSettings(settings_);
}

void PdfConverter::PlaceName(const String& baseName, FC& fc, String& name, String& folder) {
    name = baseName;
    folder = fc.outputDirectory.GetText();
    if (folder.GetLength() == 0) {
        GetFolderPartOf(baseName, folder);
    }
    const String& inputDirectory = fc.inputDirectory.GetText();
    if (inputDirectory.GetLength() > 0) {
        name.Replace(0, inputDirectory.GetText(), "", 1, 1, nullptr, nullptr);
    }
}

int PdfConverter::MakeOutputFileName(const String& baseName, FC& fc, String& out) {
    String name;
    String folder;
    PlaceName(baseName, fc, name, folder);
    String runFolder;
    String part;
    String extension;
    if (const Context* context = fc.pGetContext()) {
        SplitPath(RunOutputName(*context), runFolder, part, extension);
        DropWildParts(part, extension);
    }
    // The folder of the run's output name is in "Output directory" already,
    // followed there by the input's sub-folder when the folder tree is kept.
    out = folder;
    out += FirstGiven(part, name);
    out += FirstGiven(extension, String(".pdf"));
    return 1;
}

int PdfConverter::OpenOutputFile(const String& name, FC& fc, int, int, int toStandardOutput) {
    if (IsOpen()) {
        CloseAll();
    }
    TakeUpPolicies(fc);
    GetDocument().ResetDocument();
    String placed;
    String folder;
    PlaceName(name, fc, placed, folder);
    if (fc.useDosFilenames.GetValue() && fc.shortOutputName.GetLength() == 0) {
        fc.shortOutputName = placed;
        if (fc.splitLevel.GetValue() > 0 || fc.splitAtPageMarkers.GetValue()) {
            fc.shortOutputName.Truncate(kSplitShortNameLength);
        }
    }
    String fullName;
    MakeOutputFileName(name, fc, fullName);
    ReportOpening(fc, fullName);
    outputFileName = fullName;
    if (!OpenWrite(fullName.GetText(), toStandardOutput, 1)) {
        String message("ERROR: Can't open file \"");
        message += fullName;
        message.AppendChar('"');
        fc.Message(message.GetText(), 10);
        return 0;
    }
    output_ = std::make_unique<TextFilePdfOutput>(*this);
    // The pages wait beside the output, on the file system that is to hold
    // them; those of the standard output in the temporary folder.
    String spoolFolder;
    if (!toStandardOutput) {
        GetFolderPartOf(fullName, spoolFolder);
        if (spoolFolder.GetLength() == 0) {
            spoolFolder.Assign(".");
        }
    }
    GetDocument().SpoolPagesIn(spoolFolder);
    return WritePdfHeader(fc, fullName);
}

void PdfConverter::ReportOpening(FC& fc, const String& fullName) {
    String message("Generating PDF file ");
    message += fullName;
    fc.InfoMessage(message.GetText());
    Context* context = fc.pGetContext();
    if (context == nullptr) {
        return;
    }
    if (TextFile* listing = context->fileState.listingFile) {
        String line(">>> Start of PDF file ");
        line += fullName;
        line.Append(" <<<");
        listing->WriteLine("");
        listing->WriteLine(line.GetText());
        listing->WriteLine("");
    }
    if (context->fileState.firstOutputFileName.GetLength() == 0) {
        context->fileState.firstOutputFileName = fullName;
    }
}

int PdfConverter::WritePdfHeader(FC& fc, const String&) {
    Context* context = fc.pGetContext();
    if (context != nullptr) {
        FontSpec& blockFont = context->fileState.defaultCellFonts[1];
        if (fc.baseFontSizeInPts.IsSet()) {
            blockFont.SetSize(fc.baseFontSizeInPts.GetValue() + fc.deltaFontSizeInPts.GetValue());
        }
        // A copy counts as explicitly set: the block font is now given.
        blockFont.Assign(FontSpec(blockFont));
    }
    WriteOutputLine(fc, this, kPdfHeader);
    WriteOutputLine(fc, this, kBinaryComment);
    return 1;
}

int PdfConverter::WriteOutputLine(FC&, LineFile*, const char* text) {
    return output_ != nullptr ? output_->WriteLine(text) : 0;
}

int PdfConverter::WriteWrappedText(FC&, LineFile*, TextLine&, int) {
    return 0;
}

int PdfConverter::FlushPendingText(FC&, LineFile*, int) {
    return 0;
}

int PdfConverter::ResetDocument() {
    for (StatementSummary* summary :
         {&lastContent, &lastNonBlank, &nextSignificant, &previous, &current, &next}) {
        *summary = StatementSummary();
    }
    return GetDocument().ResetDocument();
}

int PdfConverter::FinishPdf(FC& fc) {
    // The texts of the document information as they stand at the end.
    TakeUpPolicies(fc);
    PdfDocument& document = GetDocument();
    const int finished = document.Finish(output_.get());
    if (document.GetSpoolError() != 0) {
        // The output is given up for the spool's reason (a full disk).
        AbandonOutput(document.GetSpoolError());
    }
    return finished;
}

} // namespace vpg
