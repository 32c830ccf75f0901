/*
 * Runs the analysis, contents and output passes through one class whose kind decides what is
 * prepared, what happens to a line and what is closed. Run sets up the file state, opens the
 * files, reads the input through the ring, adds end markers, flushes the lines still held and
 * closes. Lines leaving the ring during reading are handed on by AdvanceLineRing, the remaining
 * ones by FlushLine. The passes share the context's file state and trackers, so the flags, code
 * location and listing pointer there have to match the pass now running.
 */
#include "engine/context/ConversionPasses.h"

#include "engine/context/AnalysisReport.h"
#include "engine/context/Context.h"
#include "engine/context/ConversionFileNames.h"
#include "engine/context/LineRing.h"
#include "engine/context/ListingFile.h"
#include "engine/context/OutputConverter.h"
#include "engine/context/OutputSafety.h"
#include "engine/context/PassReader.h"
#include "engine/directives/BlockTags.h"
#include "engine/lines/ContentsListSwitches.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/SplitFileName.h"
#include "foundation/PathHelpers.h"
#include "policies/FC.h"

#include <cerrno>

namespace vpg {
namespace {

enum PassKind { kAnalysis, kContents, kOutput };

// With this limit the flush of a full ring still hands on at least 37 - 20 = 17 lines.
constexpr int kIgnoredTailLimit = 20;
// Lines of the ring that the flush of a full ring hands on in the analysis
// and contents passes: the ring less the two end markers and the empty slot.
constexpr int kFlushedLines = 37;

void ReportError(FC& fc, const String& text) {
    fc.Message(text.GetText(), 10);
}

// Exactly one of the three pass flags ends up 1; the two output-like flags are cleared whatever
// the pass.
void SetPassFlags(FileState& state, PassKind kind) {
    state.analysisState = kind == kAnalysis ? 1 : 0;
    state.contentsPass = kind == kContents ? 1 : 0;
    state.htmlLike = 0;
    state.outputPass = kind == kOutput ? 1 : 0;
    state.rtfLike = 0;
}

// Each pass reads the input from its beginning, so positions and counts of the pass before must
// not be added to.
void StartPassState(Context& context) {
    context.ResetTrackerSet();
    context.fileState.statistics.Reset();
}

// The contents pass names the first output file of the document.
void PrepareContentsPass(FC& fc, Context& context, const String& inputName) {
    FileState& state = context.fileState;
    fc.attemptTableGeneration.SetValue(0);
    // A unit name that is already there is kept; otherwise the name part of the input file serves.
    if (state.compositionUnitName.GetLength() == 0) {
        String folder;
        String extension;
        SplitPath(fc.inputName, folder, state.compositionUnitName, extension);
    }
    StartPassState(context);
    state.currentOutputName = state.outputBaseName;
    if (fc.generateExternalContentsFile.GetValue()) {
        fc.MakeContentsFileName(inputName.GetText());
        String folder;
        String extension;
        SplitPath(fc.contentsFileName, folder, state.contentsFileName, extension);
    }
    // Stands in for an absent code location while the first output file is named and registered;
    // the former value is put back afterwards.
    int location = context.trackers.codeLocation;
    if (location == NoCodeLocation) {
        context.trackers.codeLocation = OutputLocation;
    }
    String name;
    String extension;
    GetSplitFileName(nullptr, 0, fc, context, name, extension);
    state.AddOutputFile(context, name.GetText());
    context.trackers.codeLocation = location;
}

void PrepareOutputPass(FC& fc, Context& context, OutputConverter& converter,
                       StringList* outputList) {
    StartPassState(context);
    context.fileState.currentOutputName = context.fileState.outputBaseName;
    SetContentsListSwitches(fc);
    context.styles.SetDefaultStyles(fc);
    converter.ResetDocument();
    // Cleared here so that a failure read after the pass belongs to this pass and not to an
    // earlier file.
    converter.ClearOutputFailure();
    if (outputList != nullptr) {
        converter.pInMemoryOutputList = outputList;
        converter.inMemoryOutput = 1;
    }
}

// The name the output is opened under: the first output file of the
// document, else (no contents pass named one) the output base name.
const String& OutputOpenName(const Context& context) {
    const FileState& state = context.fileState;
    return state.outputFiles.empty() ? state.outputBaseName : state.outputFiles.front().name;
}

// The output must not be the input and may replace an existing file only
// when the batch allows it; 1 when it may be written.
int MayWriteOutput(FC& fc, Context& context, OutputConverter& converter, const String& inputName) {
    if (context.options.console) {
        return 1;
    }
    String outputName;
    // When the converter makes no file name there is nothing to compare or replace, and the pass
    // may go on.
    if (!converter.MakeOutputFileName(OutputOpenName(context), fc, outputName)) {
        return 1;
    }
    // Comparing the texts alone would miss one file reached by two spellings, such as "a.txt" and
    // "./a.txt", so the files themselves are compared too.
    if (outputName.Equals(inputName, 1, 0) ||
        IsSameFile(outputName.GetText(), inputName.GetText())) {
        ReportError(fc, String("ERROR: Output file has same name as input file - ") + inputName);
        // Run returns this flag, so a refusal to overwrite the input ends the output pass with 1
        // although nothing was written.
        context.fileState.outputRefused = 1;
        return 0;
    }
    if (!context.fileLists.overwrite && FileExists(outputName)) {
        ReportExistingOutput(fc, outputName);
        return 0;
    }
    return 1;
}

// Opens a diagnostics file under the name resolved against the output
// folder; 0 (nothing opened) when the name would replace the input.
int OpenDiagnosticsFile(FC& fc, Context& context, const String& name, TextFile& file) {
    String resolved;
    ResolveOutputFileName(fc.outputDirectory.GetText(), name, resolved);
    fc.InfoMessage((String("Generating diagnostics file ") + resolved).GetText());
    if (RefusesToReplaceSource(fc, context, resolved)) {
        return 0;
    }
    return file.OpenWrite(resolved.GetText(), 0, 0);
}

// One pass over the input, with what differs between the passes.
class Pass {
public:
    Pass(PassKind kind, FC& fc, Context& context, const String& inputName)
        : kind_(kind), fc_(fc), context_(context), inputName_(inputName) {}

    int Run(const String& listingName, const String& statisticsName, OutputConverter* converter,
            StringList* input, StringList* outputList);

private:
    int OpenInput(StringList* input);
    void ReadLines();
    int IgnoredTailCount();
    void AddEndMarkers();
    void Flush();
    void FlushFullRing(int ignored);
    void FlushPartRing(int ignored);
    void FlushLine(SourceLine& line);
    int WriteStatementAndListing(SourceLine& line);
    int Close();
    void WriteStatistics();

    PassKind kind_;
    // The policy set, context and input name are held by reference and must outlive the pass.
    FC& fc_;
    Context& context_;
    const String& inputName_;
    String statisticsName_;
    // Null in the analysis and contents passes, so it is dereferenced only where the kind is
    // kOutput.
    OutputConverter* converter_ = nullptr;
    PassReader reader_;
    TextFile listing_;
    LineRing ring_;
    // Drops from 1 when a hand-over fails and does not recover, as each later assignment is
    // guarded by a test for 1.
    int result_ = 1;
    int flushing_ = 1; // the analysis flush stops after a failed listing write
};

// The returns up to a failed OpenInput skip Close because no file of the pass is open yet; once
// the input is open, each way out goes through Close. The output checks come before the input is
// opened, so a refused output costs no reading.
int Pass::Run(const String& listingName, const String& statisticsName, OutputConverter* converter,
              StringList* input, StringList* outputList) {
    converter_ = converter;
    statisticsName_ = statisticsName;
    FileState& state = context_.fileState;
    SetPassFlags(state, kind_);
    if (kind_ == kAnalysis) {
        StartPassState(context_);
    } else if (kind_ == kContents) {
        PrepareContentsPass(fc_, context_, inputName_);
    } else {
        PrepareOutputPass(fc_, context_, *converter_, outputList);
        if (!MayWriteOutput(fc_, context_, *converter_, inputName_)) {
            // An output that would be the input is simply not written.
            return context_.fileState.outputRefused;
        }
        // A file that takes the output's name during the pass is kept as an
        // existing file is.
        converter_->SetMayReplace(context_.fileLists.overwrite);
    }
    if (!OpenInput(input)) {
        return 0;
    }
    reader_.linesToSkip = fc_.linesToIgnoreAtStartOfFile.GetValue();
    // Cleared first, so that a pass without a listing of its own does not write to that of an
    // earlier one. A listing that cannot be opened leaves the pointer null and the pass goes on.
    state.listingFile = nullptr;
    if (listingName.GetLength() > 0 && OpenDiagnosticsFile(fc_, context_, listingName, listing_)) {
        state.listingFile = &listing_;
    }
    if (kind_ == kOutput &&
        !converter_->OpenOutput(OutputOpenName(context_), fc_, context_.options.console)) {
        ReportError(fc_, String("ERROR: Can't open output file : check file isn't already open") +
                             DescribeOutputFailure(converter_->GetOutputFailure(),
                                                   converter_->outputFileName));
        Close();
        return 0;
    }
    ReadLines();
    AddEndMarkers();
    Flush();
    // Close runs even after a failed hand-over, and its own failure turns a good result into 0.
    return Close() ? result_ : 0;
}

int Pass::OpenInput(StringList* input) {
    reader_.SetMessageSink(&context_.logSink);
    // The in-memory list has to be in place before OpenRead, which is called in both cases.
    if (input != nullptr) {
        reader_.pInMemoryInputList = input;
        reader_.inMemoryInput = 1;
    }
    if (!reader_.OpenRead(inputName_.GetText())) {
        ReportError(fc_, String("ERROR: Can't find file ") + inputName_);
        return 0;
    }
    return 1;
}

// Each round reads a line into the current slot, processes its block tags, analyses the line
// before it and then advances the ring. The analysis lags by one line because it needs the
// successor, with its tags already processed.
void Pass::ReadLines() {
    fc_.currentPosition = LinePosition(0, 0);
    fc_.linesRead = LinePosition(0, 0);
    fc_.mainTextPosition = LinePosition(0, 0);
    if (kind_ == kAnalysis) {
        // The "MAIN" definition is registered in the analysis pass only and under the analysis
        // location; reading then goes on under the reader location.
        context_.trackers.codeLocation = AnalysisLocation;
        context_.fileState.definitions.Add(fc_, 0, String("MAIN"), fc_.currentPosition, 0, 1,
                                           nullptr, 0);
        context_.trackers.codeLocation = ReaderLocation;
    }
    LoadDefaultFragments(fc_, reader_);
    TextMeasureStore& measures = context_.fileState.textMeasures;
    measures.StartPass();
    while (reader_.ReadNextLine(*ring_.pGetCurrent(), fc_, context_, 1)) {
        ring_.pGetCurrent()->ReadOrdinal = measures.TakeOrdinal();
        ProcessBlockTags(fc_, context_, *ring_.pGetCurrent());
        SourceLine* previous = ring_.pGetPrevious();
        // During the first round there is no earlier line of this input to analyse.
        if (previous != nullptr && fc_.linesRead.line > 1) {
            previous->AnalyseLine(fc_, context_);
        }
        // A failed hand-over ends the reading; the end markers and the flush still follow, guarded
        // by result_.
        if (!AdvanceLineRing(kind_ == kAnalysis, ring_, fc_, context_,
                             context_.fileState.listingFile, converter_)) {
            result_ = 0;
            break;
        }
    }
    // The last line read has no successor to set off its analysis in the loop, so it is analysed
    // here. For an empty input there is no previous line and nothing happens.
    if (SourceLine* last = ring_.pGetPrevious()) {
        last->AnalyseLine(fc_, context_);
    }
}

// Brings the policy value into the range 0 to 20: 25 gives 20 and -3 gives 0.
int Pass::IgnoredTailCount() {
    int count = fc_.linesToIgnoreAtEndOfFile.GetValue();
    return count > kIgnoredTailLimit ? kIgnoredTailLimit : (count > 0 ? count : 0);
}

void Pass::AddEndMarkers() {
    if (fc_.linesToIgnoreAtEndOfFile.GetValue() > kIgnoredTailLimit) {
        ReportError(fc_, String("ERROR: Ignore end of file cannot be larger than 20 "));
    }
    // The tail is marked before the end markers go in, while the newest lines of the ring are
    // still the last lines of the input.
    int ignored = IgnoredTailCount();
    if (ignored > 0) {
        MarkIgnoredTail(ignored, ring_);
    }
    // The analysis and contents passes get one blank and the end marker, the output pass two
    // blanks and the end marker. The counts in FlushPartRing and kFlushedLines depend on the two
    // markers of the first case.
    std::vector<int> markers = {kBlankType};
    if (kind_ == kOutput) {
        markers.push_back(kBlankType);
    }
    markers.push_back(kEndMarkerType);
    for (int type : markers) {
        // Advancing turns the empty current slot into the previous one, which is then made the
        // marker. After a failure the ring is no longer advanced.
        if (result_ == 1) {
            result_ = AdvanceLineRing(kind_ == kAnalysis, ring_, fc_, context_,
                                      context_.fileState.listingFile, converter_);
        }
        if (SourceLine* marker = ring_.pGetPrevious()) {
            marker->Type = type;
            marker->SetText(nullptr);
        }
    }
}

void Pass::Flush() {
    int ignored = IgnoredTailCount();
    if (!ring_.full) {
        // A part-filled ring is flushed even after a failed analysis, so its lines still reach the
        // statistics; a full ring is then left alone.
        FlushPartRing(ignored);
    } else if (kind_ != kAnalysis || result_ == 1) {
        FlushFullRing(ignored);
    }
}

void Pass::FlushFullRing(int ignored) {
    // In a full ring the slot after the current one holds the oldest line. With 40 slots and
    // current at 12 the flush runs from 13 to 39 and on from 0.
    int slot = LineRing::NextSlot(ring_.current);
    if (kind_ == kOutput) {
        for (int i = 0; i < kRingSize; ++i, slot = LineRing::NextSlot(slot)) {
            SourceLine& line = *ring_.pGetLine(slot);
            FlushLine(line);
            // Tested after the hand-over, so that the converter receives the end marker too.
            if (line.Type == kEndMarkerType) {
                break;
            }
        }
        return;
    }
    // The ignored tail and the markers are the newest lines, so a smaller count is enough to leave
    // them out: with 5 ignored lines the oldest 32 are handed on.
    for (int i = 0; i < kFlushedLines - ignored && flushing_;
         ++i, slot = LineRing::NextSlot(slot)) {
        FlushLine(*ring_.pGetLine(slot));
    }
}

void Pass::FlushPartRing(int ignored) {
    // The current slot is empty and, outside the output pass, the two before it are markers. Ten
    // lines read leave current at 12; with 2 ignored, last is 12 - 2 - 3 = 7 and slots 0 to 7 hold
    // the eight lines wanted. An empty input gives -1 and no line. The output pass hands on its
    // markers as well.
    int last = kind_ == kOutput ? ring_.current - 1 : ring_.current - ignored - 3;
    for (int slot = 0; slot <= last; ++slot) {
        FlushLine(*ring_.pGetLine(slot));
    }
}

void Pass::FlushLine(SourceLine& line) {
    switch (kind_) {
    case kAnalysis:
        if (flushing_ && result_ == 1) {
            result_ = WriteListFile(context_.fileState.listingFile, line, fc_, context_);
            // With a full ring a failed listing write ends the flush after this line. With a
            // part-filled ring flushing_ stays 1 and the other lines are still counted, while
            // result_ keeps them out of the listing.
            flushing_ = ring_.full ? result_ : 1;
        }
        line.CollectStatistics(fc_, context_);
        break;
    case kContents:
        HandleContentsLine(line, fc_, context_);
        break;
    case kOutput:
        if (result_ == 1) {
            result_ = WriteStatementAndListing(line);
        }
        break;
    }
}

int Pass::WriteStatementAndListing(SourceLine& line) {
    // The listing gets a line only after the converter has accepted it.
    if (!converter_->WriteStatement(line, fc_, context_)) {
        return 0;
    }
    return WriteListFile(context_.fileState.listingFile, line, fc_, context_);
}

// The pass's files are closed; 0 when an output could not be completed.
int Pass::Close() {
    FileState& state = context_.fileState;
    int closed = 1;
    // Taken before the converter is closed, because the test for an existing file further down
    // needs to know whether it had been open.
    const bool writing = kind_ == kOutput && converter_->IsOpen();
    if (kind_ == kContents && !state.outputFiles.empty()) {
        int location = context_.trackers.codeLocation;
        // pGetTracker chooses by code location, so the output location is set for a moment to read
        // where the last output file ends.
        context_.trackers.codeLocation = OutputLocation;
        state.outputFiles.back().end = context_.pGetTracker()->position;
        context_.trackers.codeLocation = location;
    }
    if (writing) {
        closed = converter_->FinishPdf(fc_);
    }
    reader_.CloseAll();
    if (kind_ == kOutput) {
        // Abandoning has to come before CloseAll, which would otherwise complete the document of a
        // failed pass.
        if (result_ != 1 || !closed) {
            converter_->AbandonOutput(); // a failed pass leaves no half-written output
        }
        // The call stands first in the condition so that the files are closed even when closed is
        // already 0; the listing below is handled the same way.
        closed = converter_->CloseAll() && closed;
    }
    // Without leave to overwrite, a file that took the output's name during the pass shows up only
    // now, and is reported as one found before the pass would be.
    if (writing && converter_->GetOutputFailure().error == EEXIST) {
        ReportExistingOutput(fc_, converter_->outputFileName);
    }
    // Given in the analysis pass only, so that the later passes do not repeat it.
    if (kind_ == kAnalysis && reader_.IsUtf16LittleEndian()) {
        ReportError(fc_, String("WARNING: File ") + state.inputNamePart + state.inputExtension +
                             " is UNICODE.  Not all conversion options may work");
    }
    if (listing_.IsOpen()) {
        WriteListFileLegend(&listing_);
        closed = listing_.CloseAll() && closed;
    }
    // The pointer leads to a member of this Pass and would dangle in the context once the pass
    // object is gone.
    state.listingFile = nullptr;
    if (kind_ == kAnalysis && statisticsName_.GetLength() > 0) {
        WriteStatistics();
    }
    return closed;
}

void Pass::WriteStatistics() {
    TextFile statistics;
    // Statistics that cannot be opened do not change the result of the pass.
    if (OpenDiagnosticsFile(fc_, context_, statisticsName_, statistics)) {
        WriteAnalysisReport(context_.fileState.statistics, statistics);
        statistics.CloseAll();
    }
}

} // namespace

int AnalysisPass(FC& fc, Context& context, const String& inputName, const String& listingName,
                 const String& statisticsName, StringList* input) {
    Pass pass(kAnalysis, fc, context, inputName);
    return pass.Run(listingName, statisticsName, nullptr, input, nullptr);
}

// Without listing, statistics or converter, the pass leaves its results in the context, where the
// output pass finds them.
int ContentsPass(FC& fc, Context& context, const String& inputName, StringList* input) {
    Pass pass(kContents, fc, context, inputName);
    return pass.Run(String(), String(), nullptr, input, nullptr);
}

int OutputPass(FC& fc, Context& context, const String& inputName, const String& listingName,
               OutputConverter& converter, StringList* input, StringList* outputList) {
    Pass pass(kOutput, fc, context, inputName);
    return pass.Run(listingName, String(), &converter, input, outputList);
}

} // namespace vpg
