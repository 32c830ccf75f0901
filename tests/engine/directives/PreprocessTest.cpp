/*
 * Tests the pre-processor, which recognises directive lines and either consumes them or delivers
 * them with a type for later steps. Run puts a text into the one shared line and calls Preprocess;
 * Delivered turns the outcome into a single number. Policies, context and reader last for the
 * whole test, so nesting depths, open tables and collected texts carry over from one line to the
 * next. The current pass decides much of the outcome: document texts and definitions are stored by
 * the analysis pass, while complaints about unknown directives or failed includes belong to the
 * output pass.
 */
#include "engine/directives/Preprocess.h"

#include "DirectiveFixture.h"
#include "engine/directives/TaggedLineType.h"
#include "engine/lines/SourceLine.h"
#include "engine/tables/TabPolicy.h"
#include "foundation/TextFile.h"
#include "tests/foundation/CpuStopwatch.h"
#include "tests/foundation/TemporaryFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace vpg {
namespace {

// A line that records the tags it is asked to run.
class TagRunningLine : public SourceLine {
public:
    void ExecuteEmbeddedTag(int, OutputConverter*, const String& tagText, FC&, TagWorkArea&,
                            String& message, int& level) override {
        ran.push_back(tagText.GetText());
        // Both results are filled so that the caller gets a message and a level back, as from a
        // tag that had something to say.
        message = "INFO: ran";
        level = 5;
    }
    // Run does not empty this, so it collects the tags over several lines and passes.
    std::vector<std::string> ran;
};

class PreprocessTest : public DirectiveFixture {
protected:
    PreprocessTest() { context.trackers.codeLocation = ReaderLocation; }

    // Runs the pre-processor on a line of that text; 1 when it is consumed.
    int Run(const char* text) {
        // The line is reused, so its state must be cleared first. Type -3 is what remains when the
        // pre-processor assigns none, which makes -3 the expected value for lines delivered
        // without a type.
        line.Reset(0);
        line.SetText(text);
        line.TagType = -3;
        String copy(line.TagText);
        return Preprocess(line, policies, context, copy, htmlLine, reader, privatePolicies);
    }
    // The type of a delivered line, or -99 for a consumed one.
    int Delivered(const char* text) { return Run(text) ? -99 : line.TagType; }

    TagRunningLine line;
    // Set by HTML_LINE and not cleared by Run.
    int htmlLine = 0;
    TextFile reader;
    // Empty until a policy change needs it; the fixture then owns the set for the rest of the
    // test.
    std::unique_ptr<FC> privatePolicies;
};

// The start of an ignored section is consumed but its end is delivered, at inner levels too.
// Inside the section an unknown directive gives no message. A surplus end is reported and still
// delivered, and the depth stays at 0 instead of going negative.
TEST_F(PreprocessTest, IgnoredSectionsNest) {
    SetPass(Output);
    EXPECT_EQ(Run("$_$_BEGIN_IGNORE"), 1);
    EXPECT_EQ(Run("$_$_begin_ignore"), 1);
    EXPECT_EQ(policies.ignoreDepth, 2);
    EXPECT_EQ(Run("$_$_TITLE hidden"), 1);
    EXPECT_EQ(Run("$_$_NO_SUCH_THING"), 1);
    EXPECT_EQ(Delivered("$_$_END_IGNORE"), kTaggedEndIgnore);
    EXPECT_EQ(policies.ignoreDepth, 1);
    EXPECT_EQ(Delivered("$_$_END_IGNORE"), kTaggedEndIgnore);
    EXPECT_EQ(policies.ignoreDepth, 0);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(context.fileState.collectedTitle.GetLength(), 0);

    EXPECT_EQ(Delivered("$_$_END_IGNORE"), kTaggedEndIgnore);
    EXPECT_EQ(policies.ignoreDepth, 0);
    EXPECT_EQ(CountMessages("TAG ERROR: Too many END_IGNORE directives"), 1);
}

// For other outputs an ASCII section raises the same depth as BEGIN_IGNORE. With output type 2 the
// section's text is wanted, so the depth stays 0, the end is consumed instead of delivered, and an
// end without a start adds no second message.
TEST_F(PreprocessTest, AsciiSectionsAreIgnoredExceptInPlainText) {
    SetPass(Output);
    EXPECT_EQ(Run("$_$_BEGIN_ASCII"), 1);
    EXPECT_EQ(policies.ignoreDepth, 1);
    EXPECT_EQ(Delivered("$_$_END_ASCII"), kTaggedEndIgnore);
    EXPECT_EQ(Delivered("$_$_END_ASCII"), kTaggedEndIgnore);
    EXPECT_EQ(CountMessages("TAG ERROR: Too many END_ASCII directives"), 1);

    context.outputType = 2;
    EXPECT_EQ(Run("$_$_BEGIN_ASCII"), 1);
    EXPECT_EQ(policies.ignoreDepth, 0);
    EXPECT_EQ(Run("$_$_END_ASCII"), 1);
    EXPECT_EQ(CountMessages("TAG ERROR: Too many END_ASCII directives"), 1);
}

// A section line replaces the state left by the one before, so the cases alternate to show both
// directions. ALL, an empty name and the matching name make the text active again. The three
// messages for "draft" come from the first, third and last case, so case and extra blanks do not
// matter.
TEST_F(PreprocessTest, DocumentSections) {
    SetPass(Output);
    struct Case {
        const char* text;
        int active;
    } cases[] = {
        {"$_$_SECTION draft", 0},  {"$_$_SECTION MAKINGPDF", 1}, {"$_$_SECTION draft", 0},
        {"$_$_SECTION ALL", 1},    {"$_$_SECTION", 1},           {"$_$_SECTION print", 0},
        {"$_$_section  draft", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.text), 1) << c.text;
        EXPECT_EQ(policies.sectionActive, c.active) << c.text;
    }
    EXPECT_EQ(CountMessages("INFO: Preprocessor is ignoring \"draft\" section"), 3);
    EXPECT_EQ(CountMessages("INFO: Preprocessor is ignoring \"print\" section"), 1);

    // Nothing but reading control inside an inactive section.
    EXPECT_EQ(Run("$_$_TITLE hidden"), 1);
    EXPECT_EQ(Run("$_$_UNKNOWN"), 1);
    EXPECT_EQ(CountMessages("Unknown command"), 0);
    // Naming a section in includedSections makes it active without any change to the output type.
    policies.includedSections.Add("draft");
    EXPECT_EQ(Run("$_$_SECTION draft"), 1);
    EXPECT_EQ(policies.sectionActive, 1);

    // Not honoured inside an ignored section.
    EXPECT_EQ(Run("$_$_BEGIN_IGNORE"), 1);
    // If this line were obeyed, "print" would set sectionActive to 0, as it did in the cases
    // above.
    EXPECT_EQ(Run("$_$_SECTION print"), 1);
    EXPECT_EQ(policies.sectionActive, 1);
}

// Nine lines are run, three in each pass, and the three messages stem from the output pass alone.
// A message quotes the whole directive line between slashes. The lines are consumed in the other
// passes too, so they never turn into text.
TEST_F(PreprocessTest, UnknownDirectivesAreReportedInTheOutputPassOnly) {
    for (Pass pass : {Analysis, Contents, Output}) {
        SetPass(pass);
        EXPECT_EQ(Run("$_$_NO_SUCH_THING 1"), 1);
        // The typesetting and column-setting directives are not recognised.
        EXPECT_EQ(Run("$_$_BEGIN_TAGGED_TABLE"), 1);
        EXPECT_EQ(Run("$_$_TABLE_COLUMN_WIDTHS 1,2"), 1);
    }
    ASSERT_EQ(messages().size(), 3u);
    EXPECT_NE(messages()[0].find("ERROR: Unknown command /$_$_NO_SUCH_THING 1/"),
              std::string::npos);
    EXPECT_NE(messages()[2].find("ERROR: Unknown command /$_$_TABLE_COLUMN_WIDTHS 1,2/"),
              std::string::npos);
}

// With the policy off the line is passed on untouched: no type, no change of the ignore depth, and
// a result of 0.
TEST_F(PreprocessTest, WithoutThePreprocessorDirectivesAreText) {
    policies.usePreprocessor.SetValue(0);
    EXPECT_EQ(Run("$_$_BEGIN_IGNORE"), 0);
    EXPECT_EQ(line.TagType, -3);
    EXPECT_EQ(policies.ignoreDepth, 0);
}

// A start sets the open flag and a kind number, and any END_TABLE clears both, whichever start it
// answers. Groups of table policies are added in the output pass alone and stay after the end, so
// the count runs from 1 to 7 there and is 0 throughout the analysis pass.
TEST_F(PreprocessTest, RegionsOpenAndCloseTables) {
    struct Case {
        const char* text;
        int type;
        int kind;
    } cases[] = {
        {"$_$_BEGIN_PRE", kTaggedBeginPre, 4},
        {"$_$_BEGIN_CODE", kTaggedBeginCode, 2},
        {"$_$_BEGIN_DIAGRAM", kTaggedBeginDiagram, 3},
        {"$_$_BEGIN_TABLE", kTaggedBeginTable, 1},
        {"$_$_BEGIN_DELIMITED_TABLE ;", kTaggedBeginDelimitedTable, 7},
        {"$_$_BEGIN_COMMA_DELIMITED_TABLE", kTaggedBeginCommaDelimitedTable, 8},
        {"$_$_BEGIN_USER_TABLE", kTaggedBeginUserTable, 6},
    };
    for (Pass pass : {Analysis, Output}) {
        SetPass(pass);
        int groups = 0;
        for (const Case& c : cases) {
            EXPECT_EQ(Delivered(c.text), c.type) << c.text;
            EXPECT_EQ(policies.tableOpen, 1) << c.text;
            EXPECT_EQ(policies.tableKind, c.kind) << c.text;
            // The comparison adds 1 in the output pass and 0 in the analysis pass.
            groups += pass == Output;
            EXPECT_EQ(policies.GetTabPolicyQueueCount(), groups) << c.text;
            EXPECT_EQ(Delivered("$_$_END_TABLE"), kTaggedEndRegion);
            EXPECT_EQ(policies.tableOpen, 0);
            EXPECT_EQ(policies.tableKind, 0);
        }
    }
    EXPECT_TRUE(messages().empty());
    ASSERT_NE(policies.pGetOuterTabPolicy(), nullptr);
    // The table directives are recorded in their own groups.
    EXPECT_EQ(policies.pGetOuterTabPolicy()->directiveLines.GetCount(), 0);
    // No table is open at this point, yet the end directives are still delivered with the common
    // end type.
    for (const char* end :
         {"$_$_END_PRE", "$_$_END_CODE", "$_$_END_DIAGRAM", "$_$_END_USER_TABLE",
          "$_$_END_DELIMITED_TABLE", "$_$_END_COMMA_DELIMITED_TABLE", "$_$_END_TAGGED_TABLE"}) {
        EXPECT_EQ(Delivered(end), kTaggedEndRegion) << end;
    }
}

// A new table ends whatever is still open before it: first the HTML section, then the table of
// another kind, each with a message. A second start of the same kind is taken for a duplicate and
// consumed, so kind 6 stays and the group count remains 2.
TEST_F(PreprocessTest, TableChecks) {
    SetPass(Output);
    EXPECT_EQ(Delivered("$_$_BEGIN_HTML"), kTaggedBeginHtml);
    EXPECT_EQ(context.trackers.trackers[0].insideHtmlSection, 1);
    EXPECT_EQ(Delivered("$_$_BEGIN_TABLE"), kTaggedBeginTable);
    EXPECT_EQ(CountMessages("TAG ERROR: END_HTML not seen before BEGIN_TABLE"), 1);
    EXPECT_EQ(context.trackers.trackers[0].insideHtmlSection, 0);

    EXPECT_EQ(Delivered("$_$_BEGIN_USER_TABLE"), kTaggedBeginUserTable);
    EXPECT_EQ(
        CountMessages("TAG ERROR: Missing \"End Table\" tag detected at BEGIN_USER_TABLE tag"), 1);
    EXPECT_EQ(Run("$_$_BEGIN_USER_TABLE"), 1);
    EXPECT_EQ(CountMessages("TAG ERROR: Ignoring BEGIN_USER_TABLE inside table.\n"
                            "           - could be a duplicate\n"
                            "           - could be a missing END tag"),
              1);
    EXPECT_EQ(policies.tableKind, 6);
    EXPECT_EQ(policies.GetTabPolicyQueueCount(), 2);
}

// The last column tells whether the directive ends an open table and reports the missing end.
// Directives for rows, cells and columns belong inside a table, so they leave it open and are
// delivered without a type; LINERULE and CHANGE_INDENT leave it open as well.
TEST_F(PreprocessTest, MarkedCommands) {
    SetPass(Output);
    struct Case {
        const char* text;
        int type;
        int closesTable;
    } cases[] = {
        {"$_$_PARA", kTaggedPara, 1},
        {"$_$_LINKPOINT here", kTaggedLinkPoint, 1},
        {"$_$_ALLOW Lists", kTaggedAllow, 1},
        {"$_$_DISALLOW Lists", kTaggedDisallow, 1},
        {"$_$_TOC 1,a,b", kTaggedToc, 1},
        {"$_$_CONTENTS_LIST", kTaggedContentsList, 1},
        {"$_$_NAVIGATION_BAR", kTaggedNavigationBar, 1},
        {"$_$_BEGIN_LIST", kTaggedBeginList, 1},
        {"$_$_END_LIST", kTaggedEndList, 1},
        {"$_$_LIST_ITEM 2", kTaggedListItem, 1},
        {"$_$_PAGE", kTaggedPage, 1},
        {"$_$_LINERULE 2", kTaggedLineRule, 0},
        {"$_$_CHANGE_INDENT 4", kTaggedChangeIndent, 0},
        {"$_$_NEW_ROW", -3, 0},
        {"$_$_NEW_CELL", -3, 0},
        {"$_$_COLUMN_DETAILS x", -3, 0},
    };
    for (const Case& c : cases) {
        // The closing cases clear this state, so a table is opened by hand for each case. The
        // messages are emptied too, which keeps the expected count at 0 or 1.
        policies.tableOpen = 1;
        policies.tableKind = 4;
        messages().clear();
        EXPECT_EQ(Delivered(c.text), c.type) << c.text;
        EXPECT_EQ(policies.tableOpen, c.closesTable ? 0 : 1) << c.text;
        EXPECT_EQ(CountMessages("TAG ERROR: Missing \"End Table\" tag detected at "), c.closesTable)
            << c.text;
    }
    EXPECT_EQ(context.fileState.tocDirectiveSeen, 1);
    EXPECT_EQ(context.fileState.contentsListDirectiveSeen, 1);
    // ALLOW and DISALLOW changed the reader's switches.
    EXPECT_EQ(context.trackers.trackers[0].allow[AllowNumberedBullets], 0);
}

// The line is delivered in all three passes, but the recorder holds a single entry at the end. The
// tag it gets is the complete directive text, with its prefix.
TEST_F(PreprocessTest, TheTagOfATocLineRunsInTheContentsPassOnly) {
    for (Pass pass : {Analysis, Contents, Output}) {
        SetPass(pass);
        EXPECT_EQ(Delivered("$_$_TOC 2, Summary"), kTaggedToc);
    }
    EXPECT_EQ(line.ran, std::vector<std::string>{"$_$_TOC 2, Summary"});
}

// The state is kept twice, in the policies and in the tracker. The end sets contentsListFinished,
// and after that a further start is still delivered but no longer enters a list.
TEST_F(PreprocessTest, ContentsListsAndBlocks) {
    EXPECT_EQ(Delivered("$_$_BEGIN_CONTENTS"), kTaggedBeginContents);
    EXPECT_EQ(policies.insideContentsList, 1);
    EXPECT_EQ(context.trackers.trackers[0].insideContentsList, 1);
    EXPECT_EQ(Delivered("$_$_END_CONTENTS"), kTaggedEndContents);
    EXPECT_EQ(policies.insideContentsList, 0);
    EXPECT_EQ(policies.contentsListFinished, 1);
    // Only the first contents list of the pass is entered.
    EXPECT_EQ(Delivered("$_$_BEGIN_CONTENTS"), kTaggedBeginContents);
    EXPECT_EQ(policies.insideContentsList, 0);

    // The two flags carry over from row to row, so the order of the cases counts. The HTML
    // fragment sets the first flag, the text fragment adds the second, EMBED_BLOCK changes
    // neither, and END_BLOCK clears both.
    struct Case {
        const char* text;
        int type;
        int html;
        int plain;
    } cases[] = {
        {"$_$_DEFINE_BLOCK B", kTaggedDefineBlock, 0, 0},
        {"$_$_DEFINE_HTML_FRAGMENT F", kTaggedDefineHtmlFragment, 1, 0},
        {"$_$_DEFINE_TEXT_FRAGMENT T", kTaggedDefineTextFragment, 1, 1},
        {"$_$_EMBED_BLOCK B", kTaggedEmbedBlock, 1, 1},
        {"$_$_END_BLOCK", kTaggedEndBlock, 0, 0},
        {"$_$_INSERT_BLOCK B", kTaggedInsertBlock, 0, 0},
        {"$_$_RESET_BLOCK B", kTaggedResetBlock, 0, 0},
        {"$_$_SAVE_CONTEXT", kTaggedSaveContext, 0, 0},
        {"$_$_RESTORE_CONTEXT", kTaggedRestoreContext, 0, 0},
        {"$_$_DEFINE_VARIABLE A,b", kTaggedDefineVariable, 0, 0},
        {"$_$_RESET_HTML_FRAGMENT F", kTaggedResetHtmlFragment, 0, 0},
        {"$_$_RESET_TEXT_FRAGMENT T", kTaggedResetTextFragment, 0, 0},
        {"$_$_INSERT_FRAGMENT F", kTaggedInsertFragment, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Delivered(c.text), c.type) << c.text;
        EXPECT_EQ(policies.insideHtmlFragmentDefinition, c.html) << c.text;
        EXPECT_EQ(policies.insideTextFragmentDefinition, c.plain) << c.text;
    }
}

// Repeated lines add to what is there: title and description parts are joined with a blank,
// keywords with a comma and no blank. So "A  b" and "c" give "A b c", and "one, two" and "three"
// give "one, two,three". The document text is brought up to date along with the collected one, and
// a tab may follow the directive in place of a blank.
TEST_F(PreprocessTest, DocumentTextsAreTakenByTheAnalysisPass) {
    SetPass(Analysis);
    EXPECT_EQ(Run("$_$_TITLE A  b"), 1);
    EXPECT_EQ(Run("$_$_TITLE\tc"), 1);
    EXPECT_EQ(Run("$_$_KEYWORDS one, two"), 1);
    EXPECT_EQ(Run("$_$_KEYWORDS three"), 1);
    EXPECT_EQ(Run("$_$_DESCRIPTION About"), 1);
    EXPECT_EQ(Run("$_$_DESCRIPTION  this"), 1);
    EXPECT_EQ(Run("$_$_BASEHREF http://x.org/"), 1);
    EXPECT_EQ(Run("$_$_AUTHOR_URL a"), 1);
    EXPECT_EQ(Run("$_$_BOOKMARK_URL b"), 1);
    EXPECT_EQ(Run("$_$_COPYRIGHT_URL c"), 1);
    EXPECT_EQ(Run("$_$_SHORTCUT_ICON i.ico"), 1);
    const FileState& state = context.fileState;
    EXPECT_STREQ(state.collectedTitle.GetText(), "A b c");
    EXPECT_STREQ(state.documentTexts[DocumentTitle].GetText(), "A b c");
    EXPECT_STREQ(state.collectedKeywords.GetText(), "one, two,three");
    EXPECT_STREQ(state.documentTexts[DocumentKeywords].GetText(), "one, two,three");
    EXPECT_STREQ(state.documentTexts[DocumentDescription].GetText(), "About this");
    EXPECT_STREQ(state.baseReference.GetText(), "http://x.org/");
    EXPECT_STREQ(state.authorUrl.GetText(), "a");
    EXPECT_STREQ(state.bookmarkUrl.GetText(), "b");
    EXPECT_STREQ(state.copyrightUrl.GetText(), "c");
    EXPECT_STREQ(state.shortcutIcon.GetText(), "i.ico");

    // The later passes consume them without acting, except STYLE_SHEET.
    SetPass(Output);
    EXPECT_EQ(Run("$_$_TITLE again"), 1);
    EXPECT_EQ(Run("$_$_STYLE_SHEET s.css"), 1);
    EXPECT_STREQ(state.collectedTitle.GetText(), "A b c");
    EXPECT_STREQ(state.styleSheet.GetText(), "s.css");
    EXPECT_TRUE(messages().empty());
}

// Blank runs at either end are dropped, and a run inside shrinks to its first character: a blank
// in the second case, a tab in the last. A line with nothing but blanks adds no text and no
// joining blank, so the title stays "A b".
TEST_F(PreprocessTest, TitleLinesJoinWithTheirBlankRunsCollapsed) {
    SetPass(Analysis);
    struct Case {
        const char* line;
        const char* title;
    } cases[] = {
        {"$_$_TITLE    ", ""},
        {"$_$_TITLE \t A \t\t b  ", "A b"},
        {"$_$_TITLE    ", "A b"},
        {"$_$_TITLE\t\tc\t d", "A b c\td"},
    };
    const FileState& state = context.fileState;
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.line), 1);
        EXPECT_STREQ(state.collectedTitle.GetText(), c.title) << c.line;
        EXPECT_STREQ(state.documentTexts[DocumentTitle].GetText(), c.title) << c.line;
    }
}

// Each TITLE line costs what its own text does: four times the lines take
// about four times as long, where collapsing the whole title at each line
// would take sixteen times as long.
TEST_F(PreprocessTest, ManyTitleLinesTakeLinearTime) {
    SetPass(Analysis);
    FileState& state = context.fileState;
    // Starts from an empty title on each call, so the measurement can be repeated without the
    // earlier lines adding to the cost.
    const auto collect = [&](int lines) {
        state.collectedTitle.Clear();
        state.documentTexts[DocumentTitle] = "** UNKNOWN **";
        for (int i = 0; i < lines; ++i) {
            Run("$_$_TITLE  word  of   title ");
        }
        // "word of title" has 13 characters and the joining blank makes 14 per line, less the one
        // the first line does not need: 69,999 for 5,000 lines.
        EXPECT_EQ(state.collectedTitle.GetLength(), lines * 14 - 1);
        EXPECT_STREQ(state.documentTexts[DocumentTitle].GetText(), state.collectedTitle.GetText());
    };
    const double few = LeastSeconds(3, [&] { collect(5000); });
    const double many = LeastSeconds(3, [&] { collect(20000); });
    // The limit of 8 lies between the factor 4 of linear growth and the factor 16 of quadratic
    // growth, which leaves room for noise in the timing.
    EXPECT_LT(many, 8 * few) << few << " s for 5,000 lines";
}

// The directive must be cut without regard to case, as it is recognised; otherwise its own name
// would end up in the title.
TEST_F(PreprocessTest, ADirectiveInAnotherCaseIsCutFromItsValue) {
    SetPass(Analysis);
    EXPECT_EQ(Run("$_$_title Report"), 1);
    EXPECT_STREQ(context.fileState.collectedTitle.GetText(), "Report");
}

// This directive is not consumed: the line goes on as text with the directive and the blanks
// behind it removed. The flag tells the caller that it is HTML. TagText is the one form checked
// here that keeps the original line.
TEST_F(PreprocessTest, HtmlLines) {
    EXPECT_EQ(Run("$_$_HTML_LINE  <HR>"), 0);
    EXPECT_EQ(line.TagType, -3);
    EXPECT_EQ(htmlLine, 1);
    EXPECT_STREQ(line.GetText(), "<HR>");
    EXPECT_STREQ(line.AnalysisText.GetText(), "<HR>");
    EXPECT_STREQ(line.OutputText.GetText(), "<HR>");
    EXPECT_STREQ(line.TagText.GetText(), "$_$_HTML_LINE  <HR>");
}

// A recorded position is one line past the tracker's, so (0, 6) becomes (0, 7). When the first
// part of the position is 2, the tag is recorded at (0, 0) instead. FILENAME is consumed but
// NEWFILE is delivered, and both are recorded.
TEST_F(PreprocessTest, RecordedTags) {
    SetPass(Analysis);
    context.trackers.trackers[0].position = LinePosition(0, 6);
    EXPECT_EQ(Run("$_$_FILENAME part2"), 1);
    EXPECT_EQ(Delivered("$_$_NEWFILE part3"), kTaggedNewFile);
    context.trackers.trackers[0].position = LinePosition(2, 3);
    EXPECT_EQ(Run("$_$_HELP_TOPIC_ID 42"), 1);
    const TagList& tags = context.fileState.tags;
    ASSERT_NE(tags.pGetTag(2), nullptr);
    EXPECT_STREQ(tags.pGetTag(0)->name.GetText(), "FILENAME");
    EXPECT_EQ(tags.pGetTag(0)->position, LinePosition(0, 7));
    EXPECT_STREQ(tags.pGetTag(1)->name.GetText(), "NEWFILE");
    EXPECT_EQ(tags.pGetTag(2)->position, LinePosition(0, 0));
    EXPECT_EQ(context.fileState.newFileSeen, 1);

    SetPass(Output);
    EXPECT_EQ(Run("$_$_FILENAME other"), 1);
    // Index 3 would be the next entry; null shows that the output pass recorded nothing.
    EXPECT_EQ(tags.pGetTag(3), nullptr);
}

// The name is the first word, or the quoted text when it contains blanks, and the rest is the
// content with its blank runs reduced to one. The output pass consumes the line without adding an
// entry, or the list would grow again.
TEST_F(PreprocessTest, MetaTags) {
    SetPass(Analysis);
    EXPECT_EQ(Run("$_$_META_TAG robots noindex"), 1);
    EXPECT_EQ(Run("$_$_META_TAG \"my name\" some  content"), 1);
    ASSERT_EQ(context.fileState.metaEntries.size(), 2u);
    EXPECT_STREQ(context.fileState.metaEntries[0].name.GetText(), "robots");
    EXPECT_STREQ(context.fileState.metaEntries[0].content.GetText(), "noindex");
    EXPECT_STREQ(context.fileState.metaEntries[1].name.GetText(), "my name");
    EXPECT_STREQ(context.fileState.metaEntries[1].content.GetText(), "some content");
    EXPECT_EQ(CountMessages("Meta Tag line - robots=noindex"), 1);
    SetPass(Output);
    EXPECT_EQ(Run("$_$_META_TAG robots none"), 1);
    EXPECT_EQ(context.fileState.metaEntries.size(), 2u);
}

// These lines are consumed but are given a type all the same, so the type is read from the line
// and not through Delivered. The definition with the unknown type "between" is reported and
// dropped, which leaves one alarm. Table data goes to the default table policy, while the other
// definitions go to lists in the context.
TEST_F(PreprocessTest, DataDefinitionsAreStoredByTheAnalysisPass) {
    SetPass(Analysis);
    EXPECT_EQ(Run("$_$_ALARM_DEFINITION name=hot type=gt column_value=3 value=100"), 1);
    EXPECT_EQ(line.TagType, kTaggedAlarmDefinition);
    EXPECT_EQ(Run("$_$_ALARM_DEFINITION name=x type=between"), 1);
    EXPECT_EQ(Run("$_$_FORMAT_DEFINITION name=c CSS_ID=money"), 1);
    EXPECT_EQ(Run("$_$_GRAPH_DEFINITION name=b min=1 max=5"), 1);
    EXPECT_EQ(Run("$_$_TABLE_DATA_DEFINITION name=t row=1 col=2"), 1);
    EXPECT_EQ(line.TagType, kTaggedDataDefinition);
    EXPECT_EQ(context.alarmDefinitions.GetCount(), 1);
    EXPECT_EQ(context.columnFormatDefinitions.GetCount(), 1);
    EXPECT_EQ(context.graphDefinitions.GetCount(), 1);
    EXPECT_EQ(policies.pGetDefaultTabPolicy()->GetTableDataDefinitionCount(), 1);
    EXPECT_EQ(CountMessages("TAG ERROR: Failed to parse \"TYPE\" value - \"between\""), 1);

    SetPass(Output);
    EXPECT_EQ(Run("$_$_ALARM_DEFINITION name=cold type=lt"), 1);
    EXPECT_EQ(context.alarmDefinitions.GetCount(), 1);
}

TEST_F(PreprocessTest, TableSettings) {
    SetPass(Output);
    // The settings below go to the group that this line opens. The test has to stop if that fails,
    // because the group is dereferenced next.
    ASSERT_EQ(Delivered("$_$_BEGIN_TABLE"), kTaggedBeginTable);
    TabPolicy& group = *policies.pGetOuterTabPolicy();
    // Cases for the same policy build on each other: "thick" is not a number, so the border stays
    // at the 2 set before it. "(none)" stands for 0 as a border but for 1 as a column separation.
    // A switch without a value counts as yes.
    struct NumberCase {
        const char* text;
        const IntPolicy* policy;
        int value;
    } numbers[] = {
        {"$_$_TABLE_BORDER 2", &group.defaultTableBorderSize, 2},
        {"$_$_TABLE_BORDER thick", &group.defaultTableBorderSize, 2},
        {"$_$_TABLE_BORDER (none)", &group.defaultTableBorderSize, 0},
        {"$_$_TABLE_MIN_COLUMN_SEPARATION (None)", &group.minimumTableColumnSeparation, 1},
        {"$_$_TABLE_HEADER_ROWS -1", &group.defaultTableHeaderRows, -1},
        {"$_$_TABLE_HEADER_COLS 2", &group.defaultTableHeaderCols, 2},
        {"$_$_TABLE_CELLPADDING 3", &group.defaultTableCellPadding, 3},
        {"$_$_TABLE_CELLSPACING 4", &group.defaultTableCellSpacing, 4},
        {"$_$_TABLE_ALIGN Centre", &group.defaultTableAlignment, 2},
        {"$_$_TABLE_ALIGN (none)", &group.defaultTableAlignment, 0},
        {"$_$_TABLE_CELL_ALIGN right", &group.defaultTableCellAlignment, 3},
        {"$_$_TABLE_ADD_TOTAL_WIDTH no", &group.addTableWidthMarkup, 0},
        {"$_$_TABLE_ADD_TOTAL_WIDTH", &group.addTableWidthMarkup, 1},
        {"$_$_TABLE_COLOUR_ROWS No", &group.colourDataRows, 0},
        {"$_$_TABLE_COLOR_ROWS yes", &group.colourDataRows, 1},
        {"$_$_TABLE_USE_PERCENTAGES", &group.usePercentageWidthsInTables, 1},
        {"$_$_TABLE_MAY_BE_SPARSE no", &group.expectSparseTables, 1},
        {"$_$_TABLE_CONVERT_XREFS", &group.convertTableXRefsToLinks, 1},
    };
    for (const NumberCase& c : numbers) {
        EXPECT_EQ(Run(c.text), 1) << c.text;
        EXPECT_EQ(c.policy->GetValue(), c.value) << c.text;
    }
    // "(none)" empties the table colour but gives the row colours fixed values. It is accepted in
    // any case, and blanks around a caption are trimmed.
    struct TextCase {
        const char* text;
        const TextPolicy* policy;
        const char* value;
    } texts[] = {
        {"$_$_TABLE_BORDERCOLOR red", &group.defaultTableBorderColour, "red"},
        {"$_$_TABLE_BGCOLOR (none)", &group.defaultTableColour, ""},
        {"$_$_TABLE_ODD_ROW_COLOUR (NONE)", &group.defaultTableOddRowColour, "#F0F0F0"},
        {"$_$_TABLE_EVEN_ROW_COLOR (none)", &group.defaultTableEvenRowColour, "#E0F0E0"},
        {"$_$_TABLE_CAPTION  Prices ", &group.defaultTableCaption, "Prices"},
        {"$_$_TABLE_DELIMITER ;", &group.defaultTableDelimiterCharacter, ";"},
        {"$_$_TABLE_WIDTH 80%", &group.defaultTableWidth, "80%"},
        {"$_$_TABLE_LAYOUT grid", &group.defaultTableLayout, "grid"},
    };
    for (const TextCase& c : texts) {
        EXPECT_EQ(Run(c.text), 1) << c.text;
        EXPECT_STREQ(c.policy->GetText().GetText(), c.value) << c.text;
    }
    EXPECT_EQ(group.defaultTableDelimiterCharacter.IsSet(), 1);
    // A word that names no alignment is consumed and reported, and the policy keeps the 0 that
    // "(none)" gave it earlier.
    EXPECT_EQ(Run("$_$_TABLE_ALIGN middle"), 1);
    EXPECT_EQ(CountMessages("TAG ERROR: Invalid value - \"middle"), 1);
    EXPECT_EQ(group.defaultTableAlignment.GetValue(), 0);
}

// An include opens the file on the reader, so the next line read comes from that file. The
// directive is consumed whether or not the file can be opened.
TEST_F(PreprocessTest, IncludeFiles) {
    TemporaryFolder folder;
    folder.Write("part.txt", "included line\n");
    // The input directory is the first place searched, and a file found there is reported by the
    // name given in the directive.
    policies.inputDirectory.SetText(folder.GetPath().string().c_str());
    SetPass(Output);
    EXPECT_EQ(Run("$_$_INCLUDE part.txt"), 1);
    String text;
    EXPECT_EQ(reader.ReadLineInto(text, nullptr), 1);
    EXPECT_STREQ(text.GetText(), "included line");
    EXPECT_EQ(CountMessages("INFO: Opened include file \"part.txt\""), 1);

    EXPECT_EQ(Run("$_$_INCLUDE missing.txt"), 1);
    EXPECT_EQ(CountMessages("ERROR: Failed to open include file \"missing.txt\""), 1);

    // The policy folder is tried second, and its path becomes the name.
    TemporaryFolder policyFolder;
    const std::string other = policyFolder.Write("other.txt", "x\n");
    context.options.policyFolder = (policyFolder.GetPath().string() + "/").c_str();
    EXPECT_EQ(Run("$_$_INCLUDE other.txt"), 1);
    EXPECT_EQ(CountMessages(("INFO: Opened include file \"" + other + "\"").c_str()), 1);

    // An include of a file that is still open is refused.
    EXPECT_EQ(Run("$_$_INCLUDE other.txt"), 1);
    EXPECT_EQ(CountMessages(("ERROR: Failed to open include file \"" + other + "\"").c_str()), 1);

    // The same missing file gives no message in the analysis pass, so it is reported once and not
    // again in every pass.
    SetPass(Analysis);
    messages().clear();
    EXPECT_EQ(Run("$_$_INCLUDE missing.txt"), 1);
    EXPECT_TRUE(messages().empty());
}

// The category of a policy decides three things: whether the line is consumed, whether the change
// reaches the current set at once, and whether it is carried on in the file's own set. The carried
// set is a separate object here, so the two effects can be told apart.
TEST_F(PreprocessTest, PolicyChangesByCategory) {
    FC carried;
    context.fileState.ownPolicies = &carried;
    SetPass(Analysis);
    // Category 2: taken by the pass set (and carried on) at once.
    EXPECT_EQ(Run("$_$_CHANGE_POLICY Page Width : 60"), 1);
    EXPECT_EQ(policies.pageWidth.GetValue(), 60);
    EXPECT_EQ(carried.pageWidth.GetValue(), 60);
    EXPECT_EQ(CountMessages("POLICY: Changed - Page Width : 60"), 1);
    // Category 3: delivered for the statement writer, carried on.
    EXPECT_EQ(Delivered("$_$_CHANGE_POLICY Document Title : T"), kTaggedChangePolicy);
    EXPECT_STREQ(carried.documentTitle.GetText().GetText(), "T");
    // Category 4: delivered, not carried.
    EXPECT_EQ(Delivered("$_$_CHANGE_POLICY Text justification : right"), kTaggedChangePolicy);
    EXPECT_EQ(CountMessages("POLICY: Changed - Text justification"), 0);
    // The private set belongs to no context.
    ASSERT_NE(privatePolicies, nullptr);
    EXPECT_EQ(privatePolicies->pGetContext(), nullptr);
    // The carried set is local to this test while the context belongs to the fixture, so the
    // pointer is taken back before the set is destroyed.
    context.fileState.ownPolicies = nullptr;
}

// A change is refused for an unknown policy, for the two policies naming an output directory and a
// command file, and for a value that cannot be read. The line is consumed with a warning, and the
// policies keep their values, such as the page width of 80.
TEST_F(PreprocessTest, RefusedPolicyChanges) {
    SetPass(Output);
    for (const char* text :
         {"$_$_CHANGE_POLICY No such policy : 1", "$_$_CHANGE_POLICY Output directory : /tmp",
          "$_$_CHANGE_POLICY Text command file : /etc/passwd",
          "$_$_CHANGE_POLICY Page Width : wide"}) {
        EXPECT_EQ(Run(text), 1) << text;
    }
    EXPECT_EQ(CountMessages("WARNING: Ignored CHANGE_POLICY line \""), 4);
    EXPECT_EQ(policies.outputDirectory.GetText().GetLength(), 0);
    EXPECT_EQ(policies.textCommandFile.IsSet(), 0);
    EXPECT_EQ(policies.pageWidth.GetValue(), 80);
    // A directive without any policy text gets a message of its own.
    EXPECT_EQ(Run("$_$_CHANGE_POLICY"), 1);
    EXPECT_EQ(CountMessages("UNSUPPORTED CASE : Valid Policy Type"), 1);
}

// The directive names are rebuilt as soon as the delimiter changes, so the very next line is
// recognised by its new prefix.
TEST_F(PreprocessTest, AChangedDirectiveDelimiterTakesEffect) {
    EXPECT_EQ(Run("$_$_CHANGE_POLICY Directive delimiter : ##"), 1);
    EXPECT_STREQ(context.directiveTags.Text(Directive::TITLE).GetText(), "##TITLE");
    EXPECT_EQ(Run("##BEGIN_IGNORE"), 1);
    EXPECT_EQ(policies.ignoreDepth, 1);
}

} // namespace
} // namespace vpg
