/*
 * Feeds lines one by one to ProcessBlockTags and checks the numbering, the line types and the
 * recorded definitions. Feed plays the reader and hands over a line whose tag type is already set.
 * What is remembered between lines lives in the context and in the policies' counters, so the
 * order of the Feed calls is part of each test. Definitions are kept in the file state and outlast
 * a pass. The fragment file tests cover an earlier step, where lines of a fragment file or
 * built-in fragments are queued on a LineFile.
 */
#include "engine/directives/BlockTags.h"
#include "DirectiveFixture.h"
#include "engine/context/LineFile.h"
#include "engine/directives/TaggedLineType.h"
#include "engine/lines/SourceLine.h"
#include "tests/foundation/TemporaryFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace vpg {
namespace {

class BlockTagsTest : public DirectiveFixture {
protected:
    // Tests begin in the analysis pass because that is the pass that records definitions.
    BlockTagsTest() { StartPass(Analysis); }

    // The start of a pass: the counters at block 0, line 0, the trackers reset.
    void StartPass(Pass pass) {
        SetPass(pass);
        context.ResetTrackerSet();
        // A position is a block number and a line number, and block 0 is the main text. If these
        // counters kept their values, a second pass would go on from the numbers of the first and
        // the positions of the passes could not be compared.
        policies.currentPosition = LinePosition(0, 0);
        policies.linesRead = LinePosition(0, 0);
        policies.mainTextPosition = LinePosition(0, 0);
        // This destroys the lines of the previous pass, so a reference that Feed returned before
        // must not be used afterwards.
        lines.clear();
    }

    // A line as the reader delivers it, then numbered.
    SourceLine& Feed(const char* text, int tagType = kNoTagType) {
        // Each line has its own allocation, so references returned earlier stay valid when the
        // vector grows.
        lines.push_back(std::make_unique<SourceLine>());
        SourceLine& line = *lines.back();
        line.SetText(text);
        line.TagType = tagType;
        ProcessBlockTags(policies, context, line);
        return line;
    }

    // The entry is dereferenced without a check, so the index must be below the count. The tests
    // assert the count before they call this.
    const DefineEntry& Entry(int index) { return *context.fileState.definitions.pGetEntry(index); }

    // The tag type given to lines without a directive. The table of types in the numbering test
    // writes it as a plain -3.
    static constexpr int kNoTagType = -3;
    std::vector<std::unique_ptr<SourceLine>> lines;
};

TEST_F(BlockTagsTest, FragmentLinesAreRecordedAndKeptOutOfTheText) {
    Feed("first");
    SourceLine& start = Feed("$_$_DEFINE_HTML_FRAGMENT NAV", kTaggedDefineHtmlFragment);
    SourceLine& one = Feed("<A HREF=\"a\">A</A>");
    SourceLine& two = Feed("<A HREF=\"b\">B</A>");
    SourceLine& end = Feed("$_$_END_BLOCK", kTaggedEndBlock);
    SourceLine& next = Feed("after");
    ASSERT_EQ(context.fileState.definitions.GetCount(), 1);
    const DefineEntry& nav = Entry(0);
    EXPECT_EQ(nav.kind, FragmentDefinition);
    EXPECT_STREQ(nav.name.GetText(), "NAV");
    ASSERT_EQ(nav.body.size(), 2u);
    EXPECT_STREQ(nav.body[1].GetText(), "<A HREF=\"b\">B</A>");
    EXPECT_EQ(start.Type, kTaggedDefineHtmlFragment);
    // Body lines get type -1, which marks them as withheld from the text, while the two directive
    // lines take their tag type.
    EXPECT_EQ(one.Type, -1);
    EXPECT_EQ(two.Type, -1);
    EXPECT_EQ(end.Type, kTaggedEndBlock);
    EXPECT_EQ(start.StartPosition, LinePosition(1, 1));
    EXPECT_EQ(two.StartPosition, LinePosition(1, 3));
    EXPECT_EQ(end.StartPosition, LinePosition(1, 4));
    EXPECT_EQ(next.StartPosition, LinePosition(0, 2));
    EXPECT_EQ(next.EndPosition, LinePosition(0, 2));
    // This counter goes over main text and definitions alike: six lines were fed, so it stands at
    // 6.
    EXPECT_EQ(policies.linesRead.line, 6);
}

TEST_F(BlockTagsTest, EveryPassNumbersAlikeButOnlyTheAnalysisRecords) {
    const char* texts[] = {"a", "$_$_DEFINE_BLOCK FOOTER", "x", "$_$_END_BLOCK", "b"};
    const int types[] = {-3, kTaggedDefineBlock, -3, kTaggedEndBlock, -3};
    std::vector<LinePosition> first;
    // The analysis pass runs first and fills the reference positions; the two later passes are
    // compared with them.
    for (Pass pass : {Analysis, Contents, Output}) {
        StartPass(pass);
        std::vector<LinePosition> positions;
        for (int i = 0; i < 5; ++i) {
            positions.push_back(Feed(texts[i], types[i]).StartPosition);
        }
        if (first.empty()) {
            first = positions;
        }
        EXPECT_EQ(positions, first);
    }
    // The same block went by three times, yet there is one entry, so the later passes neither add
    // it again nor remove it.
    EXPECT_EQ(context.fileState.definitions.GetCount(), 1);
    EXPECT_EQ(first[4], LinePosition(0, 2));
}

TEST_F(BlockTagsTest, ResetFormsRecordEmptyDefinitions) {
    SourceLine& reset = Feed("$_$_RESET_BLOCK PAGE_HEAD", kTaggedResetBlock);
    SourceLine& text = Feed("text");
    ASSERT_EQ(context.fileState.definitions.GetCount(), 1);
    EXPECT_STREQ(Entry(0).name.GetText(), "PAGE_HEAD");
    EXPECT_EQ(Entry(0).body.size(), 0u);
    EXPECT_EQ(reset.Type, kTaggedResetBlock);
    EXPECT_EQ(text.Type, 0);
    EXPECT_EQ(text.StartPosition, LinePosition(0, 1));
}

TEST_F(BlockTagsTest, DefinitionErrorsAreReportedInTheOutputPassOnly) {
    for (Pass pass : {Analysis, Output}) {
        StartPass(pass);
        // Cleared for each pass, so the counts below belong to one pass and not to the sum of
        // both.
        messages().clear();
        SourceLine& stray = Feed("$_$_END_BLOCK", kTaggedEndBlock);
        EXPECT_EQ(stray.Type, kTaggedEndBlock);
        Feed("$_$_DEFINE_BLOCK OUTER", kTaggedDefineBlock);
        // The nested start is refused but does not close OUTER. The one END_BLOCK that follows
        // ends it: a second open level would make the later DEFINE_BLOCK count as recursive too.
        Feed("$_$_DEFINE_BLOCK INNER", kTaggedDefineBlock);
        Feed("$_$_END_BLOCK", kTaggedEndBlock);
        Feed("$_$_DEFINE_VARIABLE AUTHOR", kTaggedDefineVariable);
        Feed("$_$_DEFINE_BLOCK ODD,SOMETIMES", kTaggedDefineBlock);
        // A start that fails to parse still has to be ended. This END_BLOCK is therefore expected
        // and adds nothing to the count for the stray one at the top.
        Feed("$_$_END_BLOCK", kTaggedEndBlock);
        // Without a name the scope is not read: only the parse failure shows.
        Feed("$_$_DEFINE_BLOCK ,NEVER", kTaggedDefineBlock);
        Feed("$_$_END_BLOCK", kTaggedEndBlock);
        const int expected = pass == Output ? 1 : 0;
        EXPECT_EQ(CountMessages("TAG ERROR: END_BLOCK not expected here."), expected);
        EXPECT_EQ(CountMessages("TAG ERROR: recursive DEFINE_BLOCK detected."), expected);
        EXPECT_EQ(CountMessages("TAG ERROR: Failed to parse DEFINE_VARIABLE"), expected);
        EXPECT_EQ(CountMessages("TAG ERROR: Unknown scope attribute \"SOMETIMES\""), expected);
        EXPECT_EQ(CountMessages("TAG ERROR: Unknown scope attribute \"NEVER\""), 0);
        EXPECT_EQ(CountMessages("TAG ERROR: Failed to parse DEFINE_BLOCK"), 2 * expected);
    }
    // OUTER was recorded by the analysis round. The nested block, the one with the unknown scope
    // word, the nameless one and the variable without a value leave no entry.
    ASSERT_EQ(context.fileState.definitions.GetCount(), 1);
    EXPECT_STREQ(Entry(0).name.GetText(), "OUTER");
}

TEST_F(BlockTagsTest, LinesAfterAFailedStartGoNowhere) {
    Feed("$_$_DEFINE_BLOCK GOOD", kTaggedDefineBlock);
    Feed("kept");
    Feed("$_$_END_BLOCK", kTaggedEndBlock);
    Feed("$_$_DEFINE_BLOCK", kTaggedDefineBlock);
    SourceLine& withheld = Feed("withheld");
    Feed("$_$_END_BLOCK", kTaggedEndBlock);
    ASSERT_EQ(context.fileState.definitions.GetCount(), 1);
    // GOOD is still the newest entry when "withheld" is read. If lines after a failed start were
    // added to the newest entry, this size would be 2.
    EXPECT_EQ(Entry(0).body.size(), 1u);
    EXPECT_EQ(withheld.Type, -1);
}

TEST_F(BlockTagsTest, AVariableInsideABlockLeavesTheBlockWhole) {
    Feed("$_$_DEFINE_BLOCK FOOTER", kTaggedDefineBlock);
    Feed("one");
    SourceLine& variable = Feed("$_$_DEFINE_VARIABLE AUTHOR,Jane", kTaggedDefineVariable);
    Feed("two");
    Feed("$_$_END_BLOCK", kTaggedEndBlock);
    ASSERT_EQ(context.fileState.definitions.GetCount(), 2);
    // The three lines are "one", the variable's own directive line and "two". The block is entry 0
    // and the variable entry 1, because a block gets its entry at its start, not at END_BLOCK.
    EXPECT_EQ(Entry(0).body.size(), 3u);
    EXPECT_STREQ(Entry(0).body[2].GetText(), "two");
    EXPECT_EQ(Entry(1).kind, VariableDefinition);
    EXPECT_EQ(Entry(1).value, "Jane");
    EXPECT_EQ(variable.Type, kTaggedDefineVariable);
    // The block and the variable inside it each took a number.
    EXPECT_EQ(context.trackers.blockCounter, 2);
}

TEST_F(BlockTagsTest, VariablesNeedANameAndAValueOrAScope) {
    Feed("$_$_DEFINE_VARIABLE AUTHOR,Jane", kTaggedDefineVariable);
    // A name with neither value nor scope records nothing, so TITLE becomes entry 1 and not entry
    // 2.
    Feed("$_$_DEFINE_VARIABLE AUTHOR", kTaggedDefineVariable);
    Feed("$_$_DEFINE_VARIABLE TITLE,Draft,ODD_PAGES_ONLY", kTaggedDefineVariable);
    ASSERT_EQ(context.fileState.definitions.GetCount(), 2);
    EXPECT_STREQ(Entry(0).name.GetText(), "AUTHOR");
    EXPECT_EQ(Entry(1).value, "Draft");
    // The scope word ODD_PAGES_ONLY shows here as the flag for even pages being off.
    EXPECT_EQ(Entry(1).scope.appliesToEven, 0);
}

TEST_F(BlockTagsTest, BookmarkNames) {
    String name;
    // The escape \'7b becomes a single underscore, and the blanks, the slash and the brackets
    // become one each, without merging neighbours: the blank and the bracket before "notes" give
    // two. Letters go to lower case.
    MakeBookmarkName(policies, String("\\'7b Part 1/2 [notes]"), name);
    EXPECT_STREQ(name.GetText(), "__part_1_2__notes_");
}

class FragmentFileTest : public DirectiveFixture {
protected:
    FragmentFileTest() {
        SetPass(Output);
        // The tests name their files without a folder; this directory is where those names, and
        // the name in the INCLUDE line, are found.
        policies.inputDirectory.SetText(folder.GetPath().string().c_str());
    }

    // Copies the texts in queue order and leaves the queue as it is, so it can be called again.
    std::vector<std::string> Queued() const {
        std::vector<std::string> queued;
        for (int i = 0; i < reader.pendingLines.GetCount(); ++i) {
            queued.push_back(reader.pendingLines.GetItem(i)->GetText());
        }
        return queued;
    }

    TemporaryFolder folder;
    LineFile reader;
};

TEST_F(FragmentFileTest, DefinitionsAreQueuedAndCommentsDropped) {
    folder.Write("more.txt", "included line\n");
    // Text outside a definition is dropped, here "comment" and "between". A directive outside one,
    // the TITLE line, is dropped too but reported. Inside the definition the INCLUDE line is
    // queued along with the line it brings in.
    folder.Write("frag.txt", "comment\n"
                             "$_$_DEFINE_TEXT_FRAGMENT NAV\n"
                             "body\n"
                             "$_$_INCLUDE more.txt\n"
                             "$_$_END_BLOCK\n"
                             "$_$_TITLE stray\n"
                             "between\n");
    policies.fragmentsFile.SetText("frag.txt");
    ReadFragmentFile(policies, reader);
    const std::vector<std::string> expected = {"$_$_DEFINE_TEXT_FRAGMENT NAV", "body",
                                               "$_$_INCLUDE more.txt", "included line",
                                               "$_$_END_BLOCK"};
    EXPECT_EQ(Queued(), expected);
    EXPECT_EQ(CountMessages("TAG ERROR: fragment file contains : $_$_TITLE stray"), 1);
    EXPECT_EQ(CountMessages("INFO: Opened include file \"more.txt\""), 1);
}

TEST_F(FragmentFileTest, AMissingFileIsReported) {
    policies.fragmentsFile.SetText("none.txt");
    ReadFragmentFile(policies, reader);
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(CountMessages("ERROR: Can't find file none.txt"), 1);
}

TEST_F(FragmentFileTest, ByOutputType) {
    folder.Write("frag.txt", "$_$_DEFINE_TEXT_FRAGMENT A\nx\n$_$_END_BLOCK\n");
    policies.fragmentsFile.SetText("frag.txt");
    LoadDefaultFragments(policies, reader);
    // A fragment file is set, yet nothing is queued for the fixture's own output type. With type
    // 2, the same call reads the file and queues its three lines.
    EXPECT_TRUE(Queued().empty());
    context.outputType = 2;
    LoadDefaultFragments(policies, reader);
    EXPECT_EQ(Queued().size(), 3u);
    // The context is declared before the policy set attached to it, so it is destroyed after it.
    Context html(3, 0);
    FC htmlPolicies;
    htmlPolicies.AttachContext(&html);
    htmlPolicies.ruleSet = kQuistelRuleSet;
    LineFile htmlReader;
    LoadDefaultFragments(htmlPolicies, htmlReader);
    // No fragment file is named for this policy set, so the eleven lines are built in. The count
    // is asserted first because the next check reads the last of them, index 10.
    ASSERT_EQ(htmlReader.pendingLines.GetCount(), 11);
    EXPECT_STREQ(htmlReader.pendingLines.GetItem(10)->GetText(), "[_[PAGE_MARKER]_]");
}

} // namespace
} // namespace vpg
