/*
 * Handles the directives that open and close regions, define blocks, or mark a place in the text.
 * Tables pair a keyword with the line type to deliver, and the handlers search them in order,
 * acting on the first match. What is open is kept in the policy set and in the reader's tracker,
 * so it outlives the line and steers how later directives are treated. A TOC line is only noted
 * here, and its tag is run later from Run.
 */
#include "engine/context/Context.h"
#include "engine/context/ConverterServices.h"
#include "engine/directives/Preprocessor.h"
#include "engine/directives/TaggedLineType.h"
#include "engine/lines/SourceLine.h"
#include "foundation/MessageSink.h"
#include "policies/FC.h"

namespace vpg {
namespace {

// The kind goes into the policy set as the open region, while tagType goes on the line; adding a
// plain region takes just a new row.
struct RegionDirective {
    Directive keyword;
    int kind;
    int tagType;
    const char* tableDirective; // recorded in the table policy; null for none
};

// BEGIN_TABLE and BEGIN_USER_TABLE check what is open first.
const RegionDirective kRegions[] = {
    {Directive::BEGIN_PRE, kPreRegion, kTaggedBeginPre, nullptr},
    {Directive::BEGIN_CODE, kCodeRegion, kTaggedBeginCode, nullptr},
    {Directive::BEGIN_DIAGRAM, kDiagramRegion, kTaggedBeginDiagram, nullptr},
    {Directive::BEGIN_TABLE, kTableRegion, kTaggedBeginTable, nullptr},
    {Directive::BEGIN_DELIMITED_TABLE, kDelimitedTableRegion, kTaggedBeginDelimitedTable,
     "BEGIN_DELIMITED_TABLE"},
    {Directive::BEGIN_COMMA_DELIMITED_TABLE, kCommaDelimitedTableRegion,
     kTaggedBeginCommaDelimitedTable, "BEGIN_COMMA_DELIMITED_TABLE"},
};

// BEGIN_USER_TABLE is opened in HandleUserTable, but its end is handled here with the others.
const Directive kRegionEnds[] = {
    Directive::END_PRE,
    Directive::END_CODE,
    Directive::END_DIAGRAM,
    Directive::END_TABLE,
    Directive::END_USER_TABLE,
    Directive::END_DELIMITED_TABLE,
    Directive::END_COMMA_DELIMITED_TABLE,
    Directive::END_TAGGED_TABLE,
};

struct TypedDirective {
    Directive keyword;
    int tagType;
};

// The keywords for fragments need more than their row: HandleBlock picks them out by tagType to
// keep the two definition flags.
const TypedDirective kBlockDirectives[] = {
    {Directive::DEFINE_BLOCK, kTaggedDefineBlock},
    {Directive::END_BLOCK, kTaggedEndBlock},
    {Directive::EMBED_BLOCK, kTaggedEmbedBlock},
    {Directive::INSERT_BLOCK, kTaggedInsertBlock},
    {Directive::RESET_BLOCK, kTaggedResetBlock},
    {Directive::SAVE_CONTEXT, kTaggedSaveContext},
    {Directive::RESTORE_CONTEXT, kTaggedRestoreContext},
    {Directive::DEFINE_VARIABLE, kTaggedDefineVariable},
    {Directive::DEFINE_HTML_FRAGMENT, kTaggedDefineHtmlFragment},
    {Directive::DEFINE_TEXT_FRAGMENT, kTaggedDefineTextFragment},
    {Directive::RESET_HTML_FRAGMENT, kTaggedResetHtmlFragment},
    {Directive::RESET_TEXT_FRAGMENT, kTaggedResetTextFragment},
    {Directive::INSERT_FRAGMENT, kTaggedInsertFragment},
};

struct MarkedCommand {
    Directive keyword;
    int tagType;
    int closesTable; // a table still open is reported and closed
};

const MarkedCommand kMarkedCommands[] = {
    {Directive::PARA, kTaggedPara, 1},
    {Directive::LINKPOINT, kTaggedLinkPoint, 1},
    {Directive::ALLOW, kTaggedAllow, 1},
    {Directive::DISALLOW, kTaggedDisallow, 1},
    {Directive::TOC, kTaggedToc, 1},
    {Directive::CONTENTS_LIST, kTaggedContentsList, 1},
    {Directive::NAVIGATION_BAR, kTaggedNavigationBar, 1},
    {Directive::BEGIN_LIST, kTaggedBeginList, 1},
    {Directive::END_LIST, kTaggedEndList, 1},
    {Directive::LIST_ITEM, kTaggedListItem, 1},
    {Directive::PAGE, kTaggedPage, 1},
    {Directive::LINERULE, kTaggedLineRule, 0},
    {Directive::CHANGE_INDENT, kTaggedChangeIndent, 0},
};

// Read by the tag-built tables; delivered without a tagged-line type.
const Directive kTableCellDirectives[] = {
    Directive::NEW_ROW,
    Directive::NEW_CELL,
    Directive::COLUMN_DETAILS,
};

} // namespace

// Returns 1 for a begin or end directive it has acted on. BEGIN_USER_TABLE is left to
// HandleUserTable.
int Preprocessor::HandleRegion() {
    for (const RegionDirective& region : kRegions) {
        if (!Is(region.keyword)) {
            continue;
        }
        Tracker& tracker = ReaderTracker();
        // Only BEGIN_TABLE ends an HTML section that is still open; after the report the table
        // opens normally. The other regions leave the flag alone.
        if (region.keyword == Directive::BEGIN_TABLE && tracker.insideHtmlSection) {
            Report(String("TAG ERROR: END_HTML not seen before BEGIN_TABLE"), kErrorLevel);
            tracker.insideHtmlSection = 0;
        }
        // There is one open flag and one kind, with no nesting: BEGIN_CODE after BEGIN_PRE simply
        // replaces the kind.
        OpenRegion(region.kind);
        // Has to follow OpenRegion, which in the output pass has just created the table policy.
        if (region.tableDirective != nullptr && IsOutputPass()) {
            policies_.AddTableDirective(&line_, region.tableDirective, text_);
        }
        Deliver(region.tagType);
        return 1;
    }
    for (Directive end : kRegionEnds) {
        if (Is(end)) {
            // The end directive is not matched against the open kind, so one END line closes
            // whatever is open, and with nothing open it changes nothing but is still delivered.
            policies_.tableOpen = 0;
            policies_.tableKind = kNoRegion;
            Deliver(kTaggedEndRegion);
            return 1;
        }
    }
    if (Is(Directive::BEGIN_CONTENTS)) {
        // Only the first BEGIN_CONTENTS opens the list. A later one leaves both list flags as they
        // are, so after an END_CONTENTS the list stays finished, though the line is still
        // delivered.
        if (!policies_.contentsSeen) {
            policies_.insideContentsList = 1;
            policies_.contentsListFinished = 0;
        }
        policies_.contentsSeen = 1;
        Deliver(kTaggedBeginContents);
    } else if (Is(Directive::END_CONTENTS)) {
        policies_.insideContentsList = 0;
        policies_.contentsListFinished = 1;
        Deliver(kTaggedEndContents);
    } else if (Is(Directive::BEGIN_HTML)) {
        ReaderTracker().insideHtmlSection = 1;
        Deliver(kTaggedBeginHtml);
    } else if (Is(Directive::END_HTML)) {
        ReaderTracker().insideHtmlSection = 0;
        Deliver(kTaggedEndHtml);
    } else {
        return 0;
    }
    return 1;
}

int Preprocessor::HandleUserTable() {
    if (!Is(Directive::BEGIN_USER_TABLE)) {
        return 0;
    }
    // A second BEGIN_USER_TABLE is consumed without a line type, and the table already open
    // carries on. An open region of another kind does not stop here but goes on to the missing-end
    // report.
    if (policies_.tableOpen && policies_.tableKind == kUserTableRegion) {
        Report(String("TAG ERROR: Ignoring BEGIN_USER_TABLE inside table.") +
                   "\n           - could be a duplicate" +
                   "\n           - could be a missing END tag",
               kErrorLevel);
        return 1;
    }
    // Must precede OpenRegion, which sets tableOpen: afterwards the new table itself would look
    // like one left open.
    ReportMissingEndTable(policies_, line_, "BEGIN_USER_TABLE");
    OpenRegion(kUserTableRegion);
    if (IsOutputPass()) {
        policies_.AddTableDirective(&line_, "BEGIN_USER_TABLE", text_);
    }
    Deliver(kTaggedBeginUserTable);
    return 1;
}

int Preprocessor::HandleBlock() {
    for (const TypedDirective& block : kBlockDirectives) {
        if (!Is(block.keyword)) {
            continue;
        }
        // One END_BLOCK serves blocks and both sorts of fragment, so it clears both flags without
        // asking which was set.
        if (block.tagType == kTaggedEndBlock) {
            policies_.insideHtmlFragmentDefinition = 0;
            policies_.insideTextFragmentDefinition = 0;
        } else if (block.tagType == kTaggedDefineHtmlFragment) {
            policies_.insideHtmlFragmentDefinition = 1;
        } else if (block.tagType == kTaggedDefineTextFragment) {
            policies_.insideTextFragmentDefinition = 1;
        }
        Deliver(block.tagType);
        return 1;
    }
    return 0;
}

// Returns 1 for a marked command or a table cell directive; both are delivered, but only the
// former get a line type.
int Preprocessor::HandleMarkedCommand() {
    for (const MarkedCommand& command : kMarkedCommands) {
        if (!Is(command.keyword)) {
            continue;
        }
        // LINERULE and CHANGE_INDENT have 0 here and so may stand inside an open table without
        // ending it.
        if (command.closesTable) {
            ReportMissingEndTable(policies_, line_,
                                  DirectiveKeyword(static_cast<int>(command.keyword)));
        }
        if (command.keyword == Directive::TOC) {
            context_.fileState.tocDirectiveSeen = 1;
            // Only a note for Run, which executes the tag after UpdateAllowState has seen the type
            // delivered below. In other passes the line is delivered but its tag is not run.
            executeTag_ = IsContentsPass();
        } else if (command.keyword == Directive::CONTENTS_LIST) {
            context_.fileState.contentsListDirectiveSeen = 1;
        }
        Deliver(command.tagType);
        return 1;
    }
    for (Directive cell : kTableCellDirectives) {
        if (Is(cell)) {
            // Clears result_ directly because Deliver would also overwrite the line's TagType.
            result_ = 0;
            return 1;
        }
    }
    return 0;
}

void Preprocessor::ExecuteTocTag() {
    String message;
    // Starts below the lowest level reported, so if the call leaves it untouched nothing is said;
    // a level of 0 or more reports the message against this line.
    int level = -1;
    line_.ExecuteEmbeddedTag(0, nullptr, text_, policies_, context_.tagWorkArea, message, level);
    if (level >= 0) {
        Report(message, level);
    }
}

} // namespace vpg
