/*
 * Holds the parts of a run's shared state that are set up, reset and reported on in one place. The
 * constructor runs the resets in turn and builds the three tag tables; later, ResetForFile()
 * renews just the state of one input file and does not itself touch the options, batch lists,
 * definitions, styles or tag tables. ResetFileLists() reads the options, so these must hold their
 * values before it runs. LogSessionMessage() gathers run-level text in pendingLogText until the
 * log sink accepts it.
 */
#include "engine/context/Context.h"

#include "engine/lines/SourceLine.h"
#include "foundation/PathHelpers.h"
#include "policies/FC.h"

#include <cstdio>

namespace vpg {
namespace {

constexpr const char* kUnknownText = "** UNKNOWN **";
constexpr const char* kDefaultDirectivePrefix = "$_$_";
constexpr const char* kDefaultOpeningDelimiter = "[[";
constexpr const char* kDefaultClosingDelimiter = "]]";

void ResetPassFlags(FileState& state) {
    state.listingFile = nullptr;
    state.analysisState = 1;
    state.contentsPass = 0;
    state.htmlLike = 0;
    state.outputPass = 0;
    state.rtfLike = 0;
}

void ResetLists(FileState& state) {
    state.definitions.Clear();
    state.tags.Clear();
    state.wordConversions.RemoveAll();
    for (BlockList& blocks : state.blockLists) {
        blocks.Clear();
    }
    for (FontSpec& font : state.defaultCellFonts) {
        font.Reset();
    }
    state.tagListWork.RemoveAll();
    state.foundLinks.RemoveAll();
}

void ResetWorkValues(FileState& state) {
    // The first work value starts at -1 and the other two at 0, so the three cannot be folded into
    // one zeroing loop.
    state.analysisWorkValues[0] = -1;
    state.analysisWorkValues[1] = 0;
    state.analysisWorkValues[2] = 0;
    state.fontTagSwitch = 0;
    state.insideDefineBlock = 0;
    state.insideFragment = 0;
    state.tocDirectiveSeen = 0;
    state.contentsListDirectiveSeen = 0;
    state.pclFlag = 0;
    state.inlineTagsUsed = 0;
    state.inlineFontFlag = 0;
    state.textTagsUsed = 0;
    state.charsetCounts[0] = 0;
    state.charsetCounts[1] = 0;
    state.longestLine = 0;
    state.utf8Input = 0;
    state.longestRollOut = 0;
    state.newFileSeen = 0;
    state.escapeSequencesFound = 0;
    state.lineDrawingFound = 0;
    state.lineSkipped = 0;
    state.lineDrawingState = 0;
    state.pageMarkerCountdown = 0;
    for (int& flag : state.contentsListSwitches) {
        flag = 0;
    }
}

void ResetOutputNames(FileState& state) {
    state.currentOutputName.Clear();
    state.outputFiles.clear();
    state.outputRefused = 0;
    state.contentsFileName.Clear();
    state.outputBaseName.Clear();
}

void ResetHeadingLists(FileState& state) {
    state.anchorList.Clear();
    state.contentsList.Clear();
    state.headingList.Clear();
    state.compositionUnitName.Clear();
    // Set after Clear(), so the flag holds whatever Clear() does to the list's settings. It is set
    // for the anchor list alone.
    state.anchorList.noDuplicateCheck = 1;
}

// The directive code's work texts but the two titles of the first line and
// the first heading.
void ClearDirectiveTexts(FileState& state) {
    for (String* text :
         {&state.secondAuthor, &state.baseReference, &state.styleSheet, &state.shortcutIcon,
          &state.authorUrl, &state.bookmarkUrl, &state.copyrightUrl, &state.noFramesText,
          &state.collectedTitle, &state.collectedKeywords, &state.firstOutputFileName}) {
        text->Clear();
    }
}

// Also clears the two titles that ClearDirectiveTexts() leaves out. The document texts get a
// visible placeholder instead of an empty string, so a test for "not given" has to compare with
// that placeholder.
void ResetDocumentTexts(FileState& state) {
    state.firstLineTitle.Clear();
    state.firstHeadingTitle.Clear();
    for (String& text : state.documentTexts) {
        text = kUnknownText;
    }
}

} // namespace

// The order matters: ResetOptions() comes before ResetFileLists(), which copies options.overwrite,
// and the font sizes are set after ResetForFile(), which resets the same fonts. The parameters
// hide the members of the same name, hence "this->" in the two assignments.
Context::Context(int productCode, int outputType) : ownPolicies_(std::make_unique<FC>()) {
    fileState.ownPolicies = ownPolicies_.get();
    ResetCarriedPolicies();
    ResetOptions();
    ResetFileLists();
    pendingLogText.Clear();
    ClearDefinitionRegistry();
    ClearStyles();
    ClearDefinitionLists();
    ResetForFile("");
    BuildBlockTags();
    ResetTrackerSet();
    BuildInlineTags(nullptr);
    BuildDirectiveTags(nullptr, nullptr);
    logSink.Reset();
    this->productCode = productCode;
    this->outputType = outputType;
    if (outputType == 1) {
        for (FontSpec& font : fileState.defaultCellFonts) {
            font.SetSize(10);
        }
    }
}

Context::~Context() {
    // The own policy set goes first, then the scratch line of the word
    // conversions; the members follow in reverse order.
    ownPolicies_.reset();
    // This pointer does not own the policy set; it is cleared so that pGetPolicies() returns null
    // instead of a dangling address while the members are destroyed.
    fileState.ownPolicies = nullptr;
    // Deleting a null pointer does nothing, so a context without a scratch line needs no test
    // here.
    delete tagWorkArea.pScratchLine;
    tagWorkArea.pScratchLine = nullptr;
}

void Context::ResetOptions() {
    options.Reset();
    analysisPass = 1;
    contentsPass = 1;
    outputPass = 1;
}

// Called with an empty name by the constructor and with the real name for an input file. The name
// is stored before SplitPath(), which derives folder, name part and extension from the stored
// copy.
void Context::ResetForFile(const char* inputName) {
    ownPolicies_->ResetPolicies(0);
    ResetPassFlags(fileState);
    fileState.statistics.Reset();
    fileState.textMeasures.Clear();
    fileState.inputName = inputName;
    SplitPath(fileState.inputName, fileState.inputFolder, fileState.inputNamePart,
              fileState.inputExtension);
    ClearDirectiveTexts(fileState);
    ResetLists(fileState);
    ResetWorkValues(fileState);
    ResetOutputNames(fileState);
    ResetHeadingLists(fileState);
    ResetDocumentTexts(fileState);
    fileState.metaEntries.clear();
    ResetTrackerSet();
}

// Echoing and logging are independent: with echo off the message still goes to the log.
void Context::LogSessionMessage(const String& text) {
    if (options.echo == 1) {
        // Run-level messages belong to no input file: the one place where
        // the engine itself writes to the standard streams. With the CONSOLE
        // qualifier the standard output carries the converted file, so they
        // go to the standard error.
        std::FILE* stream = options.console ? stderr : stdout;
        // Written by length and not as a format string, so a percent sign in a file name is
        // printed as it stands.
        std::fwrite(text.GetText(), 1, static_cast<std::size_t>(text.GetLength()), stream);
        std::fputc('\n', stream);
        std::fflush(stream);
    }
    if (pendingLogText.GetLength() > 0) {
        pendingLogText.AppendChar('\n');
    }
    // Messages that cannot be logged yet pile up, one per line: after "A" and "B" the buffer holds
    // "SESSION: A", a line break and "SESSION: B", and the first successful write delivers both.
    pendingLogText.Append("SESSION: ");
    pendingLogText += text;
    // A result of 0 keeps the whole text, and the next call offers it again together with the new
    // message. Clearing it regardless would lose messages sent before the log is open.
    if (logSink.WriteLog(pendingLogText.GetText()) != 0) {
        pendingLogText.Clear();
    }
}

void Context::ClearDefinitionLists() {
    alarmDefinitions.Clear();
    columnFormatDefinitions.Clear();
    graphDefinitions.Clear();
}

void Context::ClearDefinitionRegistry() {
    definitionRegistry.Clear();
}

void Context::ClearStyles() {
    styles.ClearFonts();
    styles.stylesFileLoaded = 0;
}

// The "set" flags are cleared after the values, so they end at 0 even if storing a value raises
// them.
void Context::ResetCarriedPolicies() {
    carriedSimpleFile.SetValue(0);
    carriedSimpleFile.SetSetFlag(0);
    for (TextPolicy* policy : {&carriedOutputFile, &carriedOutputFolder, &carriedOutputExtension}) {
        policy->SetText("");
        policy->SetSetFlag(0);
    }
}

void Context::ResetFileLists() {
    fileLists.Clear();
    fileLists.ForgetFileIdentities();
    for (StringList* list : {&fileLists.inputNames, &fileLists.specifications,
                             &fileLists.policyFileNames, &fileLists.companionTexts}) {
        list->RemoveAll();
    }
    fileLists.fileIndex = 0;
    fileLists.firstFile = 0;
    fileLists.lastFile = 0;
    fileLists.subFolders = 0;
    fileLists.ruleSet = kNoRuleSet;
    fileLists.indexFlag = 0;
    for (String& text : fileLists.tagWorkTexts) {
        text.Clear();
    }
    // A copy taken at this moment: a later change of options.overwrite does not reach the lists by
    // itself.
    fileLists.overwrite = options.overwrite;
}

void Context::BuildDirectiveTags(FC* policies, const char* prefix) {
    // Once the table is built, policies passed without a prefix have no effect, so a new delimiter
    // has to come in as the prefix. An empty prefix is not null and does rebuild the table.
    if (directiveTags.IsBuilt() && prefix == nullptr) {
        return;
    }
    if (prefix != nullptr) {
        directiveTags.Build(prefix);
    } else if (policies != nullptr) {
        directiveTags.Build(policies->directiveDelimiter.GetText().GetText());
    } else {
        directiveTags.Build(kDefaultDirectivePrefix);
    }
}

// Unlike the directive table, this one is rebuilt on every call, so a call with null policies puts
// the default delimiters back.
void Context::BuildInlineTags(FC* policies) {
    if (policies != nullptr) {
        inlineTags.Build(policies->startTagDelimiter.GetText().GetText(),
                         policies->endTagDelimiter.GetText().GetText());
    } else {
        inlineTags.Build(kDefaultOpeningDelimiter, kDefaultClosingDelimiter);
    }
}

void Context::BuildBlockTags() {
    blockTags.Build();
}

int Context::CheckDomainName(const String& candidate, int kind, String& out, int* changed) {
    return domainNames.Check(candidate, kind, out, changed);
}

} // namespace vpg
