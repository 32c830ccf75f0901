#pragma once

#include "engine/context/BatchFileLists.h"
#include "engine/context/BlockTagTable.h"
#include "engine/context/ConversionOptions.h"
#include "engine/context/DefinitionList.h"
#include "engine/context/DefinitionRegistry.h"
#include "engine/context/DirectiveTagTable.h"
#include "engine/context/DomainNameChecker.h"
#include "engine/context/FileState.h"
#include "engine/context/InlineTagTable.h"
#include "engine/context/TagWorkArea.h"
#include "engine/context/TrackerSet.h"
#include "foundation/LinePosition.h"
#include "foundation/LogMessageSink.h"
#include "foundation/MarkupTables.h"
#include "foundation/String.h"
#include "foundation/StringList.h"
#include "policies/BoolPolicy.h"
#include "policies/FontSpec.h"
#include "policies/StyleSet.h"
#include "policies/TextPolicy.h"

#include <memory>

namespace vpg {

class FC;
class SourceLine;

// The state of a conversion run that every pass, every policy set and every
// engine component shares: the run's options, which passes run, the batch's
// file lists, the definitions, the per-file state, the tag vocabularies, the
// styles, the line trackers and the log sink of every engine message. It
// owns one policy set of its own, which collects the policy changes that
// directives make during the analysis pass.
class Context {
public:
    Context(int productCode, int outputType);
    virtual ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // Every option to its start value; all three passes switched on.
    void ResetOptions();
    // Prepares the per-file state, the lists and the trackers for the next
    // input file.
    void ResetForFile(const char* inputName);
    // Shows a message that belongs to no input file and logs it, or keeps it
    // until a log file is open.
    void LogSessionMessage(const String& text);
    void ClearDefinitionLists();
    void ClearDefinitionRegistry();
    void ClearStyles();
    // The carried policies without values or "set" flags.
    void ResetCarriedPolicies();
    // The batch lists and their progress emptied; overwrite from the options.
    void ResetFileLists();

    // The search strings of the directive keywords: prefix + keyword. Only
    // a given prefix rebuilds a table that is built already; without one the
    // policies' "Directive delimiter" is used, else "$_$_".
    void BuildDirectiveTags(FC* policies, const char* prefix);
    // The in-line tag forms from the policies' start and end tag delimiters,
    // "[[" and "]]" without policies.
    void BuildInlineTags(FC* policies);
    void BuildBlockTags();

    // The tracker of the current code location; another location is reported
    // and gives the output tracker.
    Tracker* pGetTracker();
    void ResetTracker(Tracker& tracker);
    void ResetTrackerSet();

    // Enters a heading line into the heading list or a contents-list line into
    // the contents list; other types are reported and ignored.
    void AddContentsLine(FC& policies, const int& lineType, String name, String text, String third,
                         LinePosition position, String a, String b, String c);
    // Enters a heading line found by the analysis; null does nothing.
    void AddHeadingLine(FC& policies, SourceLine* line);
    void AddHeadingAnchor(FC& policies, String text, LinePosition position);
    // Enters the target of a LINKPOINT tag as an anchor; null does nothing.
    void AddLinkPoint(FC& policies, SourceLine* line, String target);
    // 1 when a heading of the type carries the section number of the
    // reference: link receives its link text, extension the output extension.
    int FindSectionReference(FC& policies, int headingType, const String& reference, String& link,
                             String& extension);
    // The font of the current block: the second default cell font when it was
    // given, else null.
    FontSpec* pGetCurrentBlockFont();

    // 1 when the host of a URL or e-mail candidate is acceptable; out and
    // *changed receive a repaired candidate.
    int CheckDomainName(const String& candidate, int kind, String& out, int* changed);

    // The context's own policy set.
    FC* pGetPolicies() const { return fileState.ownPolicies; }

    ConversionOptions options;
    int analysisPass = 1;
    int contentsPass = 1;
    int outputPass = 1;
    // The main window's choices for the run, each with its own "set" flag.
    BoolPolicy carriedSimpleFile;
    TextPolicy carriedOutputFile;
    TextPolicy carriedOutputFolder;
    TextPolicy carriedOutputExtension;
    MarkupTables markupTables;
    TagWorkArea tagWorkArea;
    BatchFileLists fileLists;
    String pendingLogText; // run-level messages not yet in the log file
    DefinitionRegistry definitionRegistry;
    FileState fileState;
    DefinitionList alarmDefinitions;
    DefinitionList columnFormatDefinitions;
    DefinitionList graphDefinitions;
    StyleSet styles;
    InlineTagTable inlineTags;
    BlockTagTable blockTags;
    TrackerSet trackers;
    DirectiveTagTable directiveTags;
    LogMessageSink logSink;
    int productCode = 3;
    int outputType = 3; // 0 HTML-like, 1 RTF-like, 2 plain text, 3 PDF
    DomainNameChecker domainNames;
    // Two switches of HTML input that nothing sets to other than 0.
    int htmlInputSwitches[2] = {};
    String lastFileName; // of the last FILENAME or NEWFILE tag read
    StringList fontKeys;
    int folioDefinitionCount = 0;

private:
    std::unique_ptr<FC> ownPolicies_;
};

} // namespace vpg
