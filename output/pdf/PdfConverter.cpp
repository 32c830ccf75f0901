#include "output/pdf/PdfConverter.h"

#include "engine/context/Context.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/SourceLine.h"
#include "foundation/PathHelpers.h"
#include "output/pdf/PdfDocumentInformation.h"
#include "output/pdf/TextStyle.h"
#include "policies/FC.h"

namespace vpg {
namespace {

constexpr char kPdfHeader[] = "%PDF-1.3";
// A comment of four bytes above 127, so that file tools take the file as binary.
constexpr char kBinaryComment[] = "%\xE2\xE3\xCF\xD3";

// A part of the run's output name that counts as not given.
bool IsWildPart(const String& part, const char* wild, bool contains) {
    return contains ? part.Contains(wild) != 0 : part.Equals(wild, 1, 0) != 0;
}

constexpr int kStartDefineBlockType = 1017;
constexpr int kEndDefineBlockType = 1018;
constexpr int kStartHtmlFragmentType = 1025;
constexpr int kStartTextFragmentType = 1026;

// The lines of a block or fragment definition produce nothing.
void FollowDefinitions(const SourceLine& line, FC& fc, Tracker& tracker) {
    int tagType = line.TagType;
    if (tagType == kStartDefineBlockType || tagType == kStartHtmlFragmentType ||
        tagType == kStartTextFragmentType) {
        if (tracker.insideEmbeddedBlock) {
            fc.Message("TAG ERROR: recursive DEFINE_BLOCK or DEFINE_<XXXX>_FRAGMENTdetected.", 10);
        }
        tracker.insideEmbeddedBlock = 1;
    } else if (tagType == kEndDefineBlockType) {
        if (!tracker.insideEmbeddedBlock) {
            fc.Message("TAG ERROR: END_BLOCK not expected here.", 10);
        }
        tracker.insideEmbeddedBlock = 0;
    }
}

bool ProducesNothing(const SourceLine& line, const Tracker& tracker) {
    return !line.HasFlag(InActiveSection) || line.HasFlag(InIgnoreSection) ||
           tracker.insideEmbeddedBlock || line.TagType == kEndDefineBlockType ||
           line.Type == kAppendedNullType;
}

// The output name given for the run: the window's output file when it is
// set, else the OUTPUT qualifier's specification.
const String& RunOutputName(const Context& context) {
    if (context.carriedOutputFile.IsSet() && context.carriedOutputFile.GetText().GetLength() > 0) {
        return context.carriedOutputFile.GetText();
    }
    return context.options.output.text;
}

} // namespace

PdfConverter::PdfConverter(FC&) : document_(std::make_unique<PdfDocument>()) {
    breakAt.Assign("\n\t ");
    secondBreakSet.Assign(")]}>,");
    thirdBreakSet.Assign("\\([{<!=");
    wrapWidth = 255;
}

PdfConverter::~PdfConverter() = default;

int PdfConverter::CloseAll() {
    int closed = TextFile::CloseAll();
    output_.reset();
    return closed;
}

void PdfConverter::PlaceName(const String& baseName, FC& fc, String& name) {
    name = baseName;
    if (fc.outputDirectory.GetText().GetLength() == 0) {
        String folder;
        GetFolderPartOf(baseName, folder);
        fc.outputDirectory.SetText(folder);
    }
    const String& inputDirectory = fc.inputDirectory.GetText();
    if (inputDirectory.GetLength() > 0) {
        name.Replace(0, inputDirectory.GetText(), "", 1, 1, nullptr, nullptr);
    }
}

int PdfConverter::MakeOutputFileName(const String& baseName, FC& fc, String& out) {
    String name;
    PlaceName(baseName, fc, name);
    String folder;
    String part;
    String extension;
    if (Context* context = fc.pGetContext()) {
        SplitPath(RunOutputName(*context), folder, part, extension);
        if (IsWildPart(part, "*", false)) {
            part.Clear();
        }
        if (IsWildPart(extension, ".*", true)) {
            extension.Clear();
        }
    }
    // The folder of the run's output name is already in "Output directory",
    // followed there by the input's sub-folder when the tree is kept.
    out = fc.outputDirectory.GetText();
    out += part.GetLength() > 0 ? part : name;
    out += extension.GetLength() > 0 ? extension : String(".pdf");
    return 1;
}

int PdfConverter::OpenOutputFile(const String& name, FC& fc, int, int, int toStandardOutput) {
    if (IsOpen()) {
        CloseAll();
    }
    String placed;
    PlaceName(name, fc, placed);
    if (fc.useDosFilenames.GetValue() && fc.shortOutputName.GetLength() == 0) {
        fc.shortOutputName = placed;
    }
    String fullName;
    MakeOutputFileName(name, fc, fullName);
    fc.InfoMessage((String("Generating PDF file ") + fullName).GetText());
    Context* context = fc.pGetContext();
    if (context != nullptr && context->fileState.listingFile != nullptr) {
        TextFile* listing = context->fileState.listingFile;
        listing->WriteLine("");
        listing->WriteLine((String(">>> Start of PDF file ") + fullName + " <<<").GetText());
        listing->WriteLine("");
    }
    if (context != nullptr && context->fileState.firstOutputFileName.GetLength() == 0) {
        context->fileState.firstOutputFileName = fullName;
    }
    outputFileName = fullName;
    if (!OpenWrite(fullName.GetText(), toStandardOutput, 1)) {
        fc.Message((String("ERROR: Can't open file \"") + fullName + "\"").GetText(), 10);
        return 0;
    }
    output_ = std::make_unique<TextFilePdfOutput>(*this);
    return WritePdfHeader(fc, fullName);
}

int PdfConverter::WritePdfHeader(FC& fc, const String&) {
    return WriteOutputLine(fc, this, kPdfHeader) && WriteOutputLine(fc, this, kBinaryComment);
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
    return document_->ResetDocument();
}

int PdfConverter::FinishPdf(FC& fc) {
    ReadDocumentInformationSettings(fc, document_->GetSettings());
    return document_->Finish(output_.get());
}

int PdfConverter::WriteOutStatement(SourceLine& line, FC& fc, Context& context) {
    context.trackers.codeLocation = OutputLocation;
    Tracker& tracker = *context.pGetTracker();
    tracker.position = line.StartPosition;
    tracker.currentLine = &line;
    FollowDefinitions(line, fc, tracker);
    if (!IsOpen()) {
        fc.Message("PROGRAM ERROR:  File not open in call to WriteOutStatement!", 10);
        context.trackers.codeLocation = NoCodeLocation;
        return 0;
    }
    if (ProducesNothing(line, tracker)) {
        context.trackers.codeLocation = NoCodeLocation;
        return 1;
    }
    int indentLevel = fc.GetIndentLevel(line.Indent);
    UpdateStatementContext(&line, fc, lastContent, lastNonBlank, nextSignificant, previous, current,
                           next);
    int statementType = line.Type;
    SourceLine workLine;
    PrepareStatement(fc, context, this, &line, statementType, workLine, indentLevel);
    int simple = fc.keepItSimple.GetValue();
    if (simple) {
        fc.inRegion = 1;
    }
    TextStyle style;
    style.statementType = statementType;
    style.runKind = TextStyle::kParagraphRun;
    style.preformatted = simple ? 1 : 0;
    style.indentLevel = indentLevel;
    const String& text = simple ? line.RawText : static_cast<const String&>(workLine);
    int paragraphEnd =
        line.HasFlag(ShortLine) || statementType == kHeaderNullType || statementType == kRuleType;
    document_->AddStatement(style, text.GetText(), paragraphEnd);
    context.trackers.codeLocation = NoCodeLocation;
    return 1;
}

} // namespace vpg
