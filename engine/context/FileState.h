#pragma once

#include "engine/context/AnalysisStatistics.h"
#include "engine/context/BlockList.h"
#include "engine/context/DefineList.h"
#include "engine/context/MetaEntry.h"
#include "engine/context/OutputFileRange.h"
#include "engine/context/TagList.h"
#include "engine/lines/HeadingList.h"
#include "engine/lines/TextMeasureStore.h"
#include "foundation/String.h"
#include "foundation/StringList.h"
#include "policies/FontSpec.h"

#include <vector>

namespace vpg {

class Context;
class FC;
class TextFile;

// The texts of the document that the DATA output tags show; each reads
// "** UNKNOWN **" until the input sets it.
enum DocumentText {
    DocumentTitle,
    DocumentAuthor,
    DocumentDescription,
    DocumentKeywords,
    DocumentFirstUrl,
    DocumentLastUrl,
    DocumentFirstEmail,
    DocumentLastEmail,
    DocumentInputFileDate,
    DocumentInputFileName,
    DocumentInputFileSize,
    DocumentOutputFileName,
    DocumentOutputFileSize,
    DocumentAuthorFallback,
    kDocumentTexts
};

inline constexpr int kContentsListSwitches = 6;

// What the conversion knows about the input file being converted: the pass
// flags, the statistics, the name parts of the input, the lists of tags,
// definitions, headings, contents lines, anchors, output files and META
// entries, and the document texts. Everything is reset before each input file.
class FileState {
public:
    FileState() = default;
    FileState(const FileState&) = delete;
    FileState& operator=(const FileState&) = delete;

    // 1 and the 0-based index of the output file of that name (without regard
    // to case); 0 and -1 when there is none.
    int FindOutputFile(const char* name, int& index) const;
    // Opens a new output file at the current tracker's position; the file
    // before it ends one line before.
    void AddOutputFile(Context& context, const char* name);
    // Records a META tag with its texts blank-collapsed and trimmed.
    void AddMetaTag(Context& context, const char* name, const char* content);

    // Pass flags. The lists refuse additions while the analysis state is 0,
    // unless the caller forces them.
    int analysisState = 1;
    int contentsPass = 0;
    int htmlLike = 0; // no pass of this program sets it
    int outputPass = 0;
    int rtfLike = 0;                 // no pass of this program sets it
    TextFile* listingFile = nullptr; // not owned; the listing of the running pass
    AnalysisStatistics statistics;
    TextMeasureStore textMeasures;
    String inputName; // with its folder
    String inputFolder;
    String inputNamePart;
    String inputExtension;
    FC* ownPolicies = nullptr; // the context's own policy set, owned by the context
    TagList tags;
    DefineList definitions;
    StringList wordConversions;
    // Add a contents list, add contents lists to split files, generate an
    // external contents file, use the existing contents list, and two flags
    // of a contents list placed by a CONTENTS_LIST directive.
    int contentsListSwitches[kContentsListSwitches] = {};
    BlockList blockLists[2];
    // The fonts of table cells; the second is the font of the current block.
    FontSpec defaultCellFonts[2];
    String tableWorkText;
    int analysisWorkValues[3] = {-1, 0, 0};
    int fontTagSwitch = 0;
    int insideDefineBlock = 0;
    int insideFragment = 0;
    String outputBaseName;
    String currentOutputName;
    std::vector<OutputFileRange> outputFiles;
    // The output pass wrote nothing because the output would have been the
    // input file: the file counts as failed, while the batch goes on.
    int outputRefused = 0;
    String contentsFileName;
    String compositionUnitName;
    HeadingList anchorList; // heading anchors and LINKPOINT targets; keeps duplicates
    HeadingList contentsList;
    HeadingList headingList;
    StringList tagListWork;
    // File flags and counts.
    int tocDirectiveSeen = 0;
    int contentsListDirectiveSeen = 0;
    int pclFlag = 0;
    int inlineTagsUsed = 0;
    int inlineFontFlag = 0;
    int textTagsUsed = 0;
    int charsetCounts[2] = {};
    int longestLine = 0;
    // The input is read as UTF-8 in every pass: decided once, before the
    // analysis pass (IsUtf8Input).
    int utf8Input = 0;
    int longestRollOut = 0;
    int newFileSeen = 0;
    int escapeSequencesFound = 0;
    int lineDrawingFound = 0;
    int lineSkipped = 0;
    int lineDrawingState = 0;
    int pageMarkerCountdown = 0;
    std::vector<MetaEntry> metaEntries;
    String documentTexts[kDocumentTexts];
    // Work texts of the directive code.
    String secondAuthor;
    String baseReference;
    String styleSheet;
    String shortcutIcon;
    String authorUrl;
    String bookmarkUrl;
    String copyrightUrl;
    String noFramesText;
    String collectedTitle;    // the TITLE directives' texts joined by blanks
    String collectedKeywords; // the KEYWORDS directives' texts joined by commas
    String firstOutputFileName;
    String firstLineTitle;
    String firstHeadingTitle;
    StringList foundLinks; // the URLs and e-mail addresses met, for the LINKS file
};

} // namespace vpg
