/*
 * Handles block, fragment and variable definitions while the input is read, one line per call of
 * ProcessBlockTags. A line is counted first, then may open a definition, close one, be kept as
 * body text or define a variable. The state between lines lies in the context and the FC: the
 * reader's tracker tells whether a definition is open, definitionEntry which entry takes the body,
 * and blockCounter the last number given. Definitions and bodies are stored only in the analysis
 * pass, while positions and numbers advance in every pass.
 */
#include "engine/directives/BlockTags.h"

#include "engine/context/Context.h"
#include "engine/directives/BlockScope.h"
#include "engine/directives/TagArguments.h"
#include "engine/directives/TagParser.h"
#include "engine/directives/TaggedLineType.h"
#include "engine/lines/SourceLine.h"
#include "foundation/MessageSink.h"
#include "policies/FC.h"

namespace vpg {
namespace {

constexpr int kNullLineType = -1;

struct DefinitionStart {
    int tagType;
    const char* keyword;
    int kind;
};

// The reset tags stand here and in IsDefinitionEnd as well: outside a definition such a line opens
// one and closes it at once, so its entry has an empty body.
const DefinitionStart kDefinitionStarts[] = {
    {kTaggedDefineBlock, "DEFINE_BLOCK", BlockDefinition},
    {kTaggedDefineHtmlFragment, "DEFINE_HTML_FRAGMENT", FragmentDefinition},
    {kTaggedDefineTextFragment, "DEFINE_TEXT_FRAGMENT", FragmentDefinition},
    {kTaggedResetBlock, "RESET_BLOCK", BlockDefinition},
    {kTaggedResetHtmlFragment, "RESET_HTML_FRAGMENT", FragmentDefinition},
    {kTaggedResetTextFragment, "RESET_TEXT_FRAGMENT", FragmentDefinition},
};

const DefinitionStart* FindDefinitionStart(int tagType) {
    for (const DefinitionStart& start : kDefinitionStarts) {
        if (start.tagType == tagType) {
            return &start;
        }
    }
    return nullptr;
}

bool IsDefinitionEnd(int tagType) {
    return tagType == kTaggedEndBlock || tagType == kTaggedResetBlock ||
           tagType == kTaggedResetHtmlFragment || tagType == kTaggedResetTextFragment;
}

// A line inside a definition that is itself neither a start nor an end.
bool IsBodyLine(int tagType) {
    return tagType != kTaggedDefineBlock && tagType != kTaggedDefineHtmlFragment &&
           tagType != kTaggedDefineTextFragment && tagType != kTaggedEndBlock;
}

// The work of one line: its policy set, context, line and reading tracker.
class BlockLine {
public:
    // Locations count from 1, as 0 means none, so the reader's tracker is element 0.
    BlockLine(FC& fc, Context& context, SourceLine& line)
        : fc_(fc), context_(context), line_(line),
          reader_(context.trackers.trackers[ReaderLocation - 1]) {}

    void CountLine();
    void StartDefinition(const DefinitionStart& start);
    void EndDefinition();
    void KeepBodyLine();
    void DefineVariable();
    bool InsideDefinition() const { return reader_.insideEmbeddedBlock != 0; }

private:
    bool AnalysisPass() const { return context_.fileState.analysisState != 0; }
    bool OutputPass() const { return context_.fileState.outputPass != 0; }
    // Definition messages are given in the output pass only.
    void Report(const String& text, int level) {
        if (OutputPass()) {
            line_.ReportMessage(context_, text.GetText(), level);
        }
    }
    void PlaceLine() {
        line_.SetPosition(fc_, fc_.currentPosition);
        line_.SetEndPosition(fc_, fc_.mainTextPosition);
    }
    // The arguments of a definition line; 1 when the scope is empty or was
    // understood.
    int ReadScope(const String& scope, LinePosition& position, int& pageScope, int& global);

    FC& fc_;
    Context& context_;
    SourceLine& line_;
    Tracker& reader_;
    String message_;
    int level_ = -1;
};

void BlockLine::CountLine() {
    ++fc_.currentPosition.line;
    ++fc_.linesRead.line;
    // Lines numbered within a block leave the main text's count alone, so it can go on after the
    // definition where it stopped.
    if (fc_.currentPosition.block == 0) {
        ++fc_.mainTextPosition.line;
    }
    PlaceLine();
}

int BlockLine::ReadScope(const String& scope, LinePosition& position, int& pageScope, int& global) {
    // Preset here because an empty scope returns before ParseBlockScope can set them; the position
    // then keeps the caller's value.
    pageScope = kAllPages;
    global = 1;
    if (scope.GetLength() == 0) {
        return 1;
    }
    return ParseBlockScope(fc_, scope, position, pageScope, global, message_, level_);
}

void BlockLine::StartDefinition(const DefinitionStart& start) {
    if (InsideDefinition()) {
        Report(String("TAG ERROR: recursive ") + start.keyword + " detected.", kErrorLevel);
        return;
    }
    // Set before the arguments are read: after a start line that failed, the lines up to the end
    // line still count as body, and the entry of -1 makes KeepBodyLine drop their text.
    reader_.insideEmbeddedBlock = 1;
    context_.trackers.definitionEntry = -1;
    String arguments(line_);
    PrepareTagArguments(fc_, arguments, start.keyword);
    TagWorkArea& workArea = context_.tagWorkArea;
    String name;
    String scope;
    const int named = GetTagArgument(fc_, workArea, arguments, 1, name);
    GetTagArgumentOr(fc_, workArea, arguments, 2, scope, "");
    LinePosition position;
    int pageScope = kAllPages;
    int global = 1;
    // The scope of a definition without a name is not read.
    const int scopeRead = named && ReadScope(scope, position, pageScope, global);
    if (!scopeRead) {
        // Only ReadScope fills the message, and it ran only if there was a name.
        if (named) {
            Report(message_, level_);
        }
        Report(String("TAG ERROR: Failed to parse ") + start.keyword, kErrorLevel);
        return;
    }
    if (AnalysisPass()) {
        DefineList& definitions = context_.fileState.definitions;
        const int count = definitions.GetCount();
        definitions.Add(fc_, start.kind, name, position, pageScope, global, nullptr, 0);
        // The growth of the count shows that the entry was taken; its index is then the old count.
        // Otherwise the body lines find no entry and are not stored.
        if (definitions.GetCount() > count) {
            context_.trackers.definitionEntry = count;
        }
    }
    ++context_.trackers.blockCounter;
    fc_.currentPosition = LinePosition(context_.trackers.blockCounter, 1);
    --fc_.mainTextPosition.line;
    PlaceLine();
}

void BlockLine::EndDefinition() {
    if (!InsideDefinition()) {
        Report(String("TAG ERROR: END_BLOCK not expected here."), kErrorLevel);
        return;
    }
    reader_.insideEmbeddedBlock = 0;
    context_.trackers.definitionEntry = -1;
    // The end line keeps the place in the block that CountLine gave it; the next line goes on from
    // the main text.
    fc_.currentPosition = fc_.mainTextPosition;
}

void BlockLine::KeepBodyLine() {
    const int entry = context_.trackers.definitionEntry;
    if (AnalysisPass() && entry >= 0) {
        if (DefineEntry* definition = context_.fileState.definitions.pGetEntry(entry)) {
            definition->body.emplace_back(line_.TagText.GetText());
        }
    }
    // Body lines get this type in every pass, even when their text is not stored.
    line_.Type = kNullLineType;
}

void BlockLine::DefineVariable() {
    String arguments(line_.TagText);
    PrepareTagArguments(fc_, arguments, "DEFINE_VARIABLE");
    TagWorkArea& workArea = context_.tagWorkArea;
    String name;
    String value;
    String scope;
    const int named = GetTagArgument(fc_, workArea, arguments, 1, name);
    const int valued = GetTagArgument(fc_, workArea, arguments, 2, value);
    GetTagArgumentOr(fc_, workArea, arguments, 3, scope, "");
    LinePosition position;
    int pageScope = kAllPages;
    int global = 1;
    const int accepted =
        scope.GetLength() > 0 ? ReadScope(scope, position, pageScope, global) : named && valued;
    if (!accepted) {
        if (scope.GetLength() > 0) {
            Report(message_, level_);
        }
        Report(String("TAG ERROR: Failed to parse DEFINE_VARIABLE"), kErrorLevel);
        return;
    }
    // A variable uses up a number too, outside the analysis pass as well, so that the blocks after
    // it get the same numbers in each pass.
    ++context_.trackers.blockCounter;
    if (AnalysisPass()) {
        context_.fileState.definitions.Add(fc_, VariableDefinition, name, LinePosition(), pageScope,
                                           global, &value, 0);
    }
}

} // namespace

void ProcessBlockTags(FC& fc, Context& context, SourceLine& line) {
    context.trackers.codeLocation = ReaderLocation;
    BlockLine block(fc, context, line);
    block.CountLine();
    const int tagType = line.TagType;
    // A start line inside an open definition is only reported, yet gets its own type and is not
    // kept as body text.
    if (const DefinitionStart* start = FindDefinitionStart(tagType)) {
        block.StartDefinition(*start);
        line.Type = tagType;
    }
    if (IsDefinitionEnd(tagType)) {
        block.EndDefinition();
        line.Type = tagType;
    }
    // Checked after the end step, so an end line is not taken as body; a reset line passes
    // IsBodyLine, but EndDefinition has just cleared the flag.
    if (block.InsideDefinition() && IsBodyLine(tagType)) {
        block.KeepBodyLine();
    }
    // A variable line inside a definition is first kept as body text and then carried out as well;
    // its own type replaces the null type set there.
    if (tagType == kTaggedDefineVariable) {
        block.DefineVariable();
        line.Type = tagType;
    }
    // The steps above all lead to this line; an early return among them would leave the reader
    // marked as running.
    context.trackers.codeLocation = NoCodeLocation;
}

} // namespace vpg
