/*
 * Tests how in-line heading, contents and indent tags change a line, the heading list and the
 * shared policies. A test builds linked lines with Chain; RunTags then takes the tags from a copy
 * of one line, left to right, and passes them to the line's ExecuteEmbeddedTag. The contents pass
 * is expected to enter headings in the list, while the output pass sets the line's TagType and
 * gives the messages. An open heading lives in policies.headingTagOpen between calls, so the order
 * in which lines are run matters.
 */
#include "engine/directives/HeadingTags.h"
#include "DirectiveFixture.h"
#include "engine/lines/HeadingEntry.h"
#include "engine/lines/SourceLine.h"
#include "tests/foundation/CpuStopwatch.h"

#include <memory>
#include <string>
#include <vector>

namespace vpg {
namespace {

class HeadingTagsTest : public DirectiveFixture {
protected:
    HeadingTagsTest() { StartPass(Contents); }

    // The contents pass runs heading tags while a line is read; the output
    // pass while it writes the line's statement.
    void StartPass(Pass pass) {
        // The pass and the code location must change together, as the tags act by both. Position
        // (0, 4) is a fixed start, which RunTags overwrites in the contents pass.
        SetPass(pass);
        context.trackers.codeLocation = pass == Output ? OutputLocation : ReaderLocation;
        context.pGetTracker()->position = LinePosition(0, 4);
    }

    // A chain of lines, each text in all its variants.
    std::vector<SourceLine*> Chain(std::initializer_list<const char*> texts) {
        // This frees the lines of the previous chain, so pointers and references from an earlier
        // call must not be used after the next one.
        lines.clear();
        SourceLine* previous = nullptr;
        std::vector<SourceLine*> chain;
        for (const char* text : texts) {
            lines.push_back(std::make_unique<SourceLine>(previous));
            previous = lines.back().get();
            previous->SetText(text);
            chain.push_back(previous);
        }
        return chain;
    }

    // Runs the in-line tags of the line in order, as the line code does; the
    // n-th line of the chain is read after line 3 + n.
    std::string RunTags(SourceLine& line) {
        // In the contents pass the position follows the line's place in the chain, so the third
        // line gets (0, 6). A line that is not part of the chain leaves the position as it was.
        for (std::size_t n = 0; n < lines.size() && !IsOutput(); ++n) {
            if (lines[n].get() == &line) {
                context.pGetTracker()->position = LinePosition(0, 4 + static_cast<int>(n));
            }
        }
        // The tags are searched in a copy because running a tag rewrites the line itself, which
        // would shift the offsets.
        String copy(line);
        // The start value only decides whether the loop is entered; it never changes, and the loop
        // ends at the break once no complete pair of brackets is left.
        for (int start = copy.FindNoCase("[[") ? 0 : -1; start >= 0;) {
            int open = -1;
            int close = -1;
            if (!copy.Find(0, "[[", open, 1, 0) || !copy.Find(open, "]]", close, 1, 0)) {
                break;
            }
            String tag;
            // The length takes in both pairs of brackets: for "[[BR]]" opening at 3, the close is
            // found at 7 and 7 + 2 - 3 gives 6.
            tag.AssignSubstring(copy.GetText(), open, close + 2 - open);
            // Dropping everything through the closing brackets lets the next search start at 0
            // again.
            copy.KeepFrom(close + 2);
            String message;
            int level = -1;
            line.ExecuteEmbeddedTag(0, nullptr, tag, policies, context.tagWorkArea, message, level);
        }
        return line.GetText();
    }

    bool IsOutput() const { return context.fileState.outputPass != 0; }

    const HeadingList& Headings() const { return context.fileState.headingList; }

    // Owns the lines; Chain hands out plain pointers into it.
    std::vector<std::unique_ptr<SourceLine>> lines;
};

// The end tag leaves a blank behind, which gives two blanks before "more". The entry's position is
// one line past the tracker's: 4 becomes 5.
TEST_F(HeadingTagsTest, AHeadingOnOneLineIsEnteredAndItsTextStays) {
    SourceLine& line = *Chain({"[[HEADING 1]]Introduction[[END_HEADING]] more"})[0];
    EXPECT_EQ(RunTags(line), "Introduction  more");
    ASSERT_EQ(Headings().GetCount(), 1);
    const HeadingEntry& entry = *Headings().pGetEntry(0);
    EXPECT_EQ(entry.type, 111);
    EXPECT_STREQ(entry.headingText.GetText(), "Introduction");
    EXPECT_EQ(entry.position, LinePosition(0, 5));
    EXPECT_EQ(policies.headingTagOpen, 0);
}

// The two middle lines are never run themselves, so their text has to come through the chain. The
// directive line between the parts is left out of the joined text, and a HEADING without a level
// gets type 112, as level 2 does.
TEST_F(HeadingTagsTest, AHeadingOverSeveralLinesJoinsThem) {
    std::vector<SourceLine*> chain =
        Chain({"See [[HEADING]]Part one", "$_$_PAGE", "two", "three[[END_HEADING]] rest"});
    RunTags(*chain[0]);
    EXPECT_EQ(policies.headingTagOpen, 1);
    RunTags(*chain[3]);
    ASSERT_EQ(Headings().GetCount(), 1);
    EXPECT_EQ(Headings().pGetEntry(0)->type, 112);
    EXPECT_STREQ(Headings().pGetEntry(0)->headingText.GetText(), "Part one two three");
}

// The value after the comma becomes the anchor name and stays out of the heading text.
TEST_F(HeadingTagsTest, TwoHeadingsOnOneLine) {
    RunTags(*Chain({"[[HEADING 1]]A[[END_HEADING]] [[HEADING 2,b-link]]B[[END_HEADING]]"})[0]);
    ASSERT_EQ(Headings().GetCount(), 2);
    EXPECT_STREQ(Headings().pGetEntry(0)->headingText.GetText(), "A");
    EXPECT_STREQ(Headings().pGetEntry(1)->headingText.GetText(), "B");
    EXPECT_STREQ(Headings().pGetEntry(1)->GetAnchorName().GetText(), "b-link");
}

TEST_F(HeadingTagsTest, ThousandsOfHeadingsOnOneLineTakeLinearTime) {
    std::string text;
    for (int i = 0; i < 3000; ++i) {
        text += "[[HEADING 1]]H" + std::to_string(i) + "[[END_HEADING]] ";
    }
    const CpuStopwatch stopwatch;
    SourceLine& line = *Chain({text.c_str()})[0];
    String copy(line);
    String tag;
    int from = 0;
    // Two tags for each of the 3000 headings. The search moves an offset through an uncut copy,
    // unlike RunTags, so the test's own scanning passes over the text just once.
    for (int n = 0; n < 6000; ++n) {
        int open = -1;
        int close = -1;
        copy.Find(from, "[[", open, 1, 0);
        copy.Find(open, "]]", close, 1, 0);
        tag.AssignSubstring(copy.GetText(), open, close + 2 - open);
        from = close + 2;
        String message;
        int level = -1;
        line.ExecuteEmbeddedTag(0, nullptr, tag, policies, context.tagWorkArea, message, level);
    }
    ASSERT_EQ(Headings().GetCount(), 3000);
    EXPECT_STREQ(Headings().pGetEntry(2999)->headingText.GetText(), "H2999");
    EXPECT_LT(stopwatch.Seconds(), 5.0);
}

// Level 0 is within the range, so it gives no message, yet it enters no heading either. Levels 9
// and -1 are run in both passes but reported once.
TEST_F(HeadingTagsTest, LevelsOutsideTheRangeEnterNothing) {
    for (Pass pass : {Contents, Output}) {
        StartPass(pass);
        RunTags(*Chain({"[[HEADING 0]]Quiet[[END_HEADING]]"})[0]);
        RunTags(*Chain({"[[HEADING 9]]Deep[[END_HEADING]]"})[0]);
        RunTags(*Chain({"[[HEADING -1]]Negative[[END_HEADING]]"})[0]);
    }
    EXPECT_EQ(Headings().GetCount(), 0);
    // Messages about a line are given in the output pass.
    EXPECT_EQ(CountMessages("TAG ERROR: HEADING level 9 out of range (0 to 6)"), 1);
    EXPECT_EQ(CountMessages("TAG ERROR: HEADING level -1 out of range (0 to 6)"), 1);
    EXPECT_EQ(policies.headingTagOpen, 0);
}

TEST_F(HeadingTagsTest, UnmatchedTagsAreReported) {
    StartPass(Output);
    RunTags(*Chain({"[[END_HEADING]]"})[0]);
    EXPECT_EQ(CountMessages("TAG ERROR: END_HEADER tag seen with no matching HEADING tag"), 1);
    // A heading closes lists that are still open: the depth falls from 2 to 0, so the second
    // heading finds nothing more to report about lists. It does find the first heading without its
    // end.
    context.pGetTracker()->listDepth = 2;
    RunTags(*Chain({"[[HEADING 2]]One"})[0]);
    RunTags(*Chain({"[[HEADING 2]]Two"})[0]);
    EXPECT_EQ(CountMessages("TAG ERROR: Missing END_LIST detected at HEADING tag"), 1);
    EXPECT_EQ(CountMessages("TAG ERROR: Missing END_HEADING detected at HEADING tag"), 1);
    EXPECT_EQ(context.pGetTracker()->listDepth, 0);
}

// A single value after the level serves as both display text and anchor name, and the tag stays in
// the line. The tags with errors add no entry, so the count remains 1.
TEST_F(HeadingTagsTest, ContentsEntriesOfTocTags) {
    SourceLine& line = *Chain({"[[TOC 2,Summary]]"})[0];
    EXPECT_EQ(RunTags(line), "[[TOC 2,Summary]]");
    ASSERT_EQ(Headings().GetCount(), 1);
    EXPECT_EQ(Headings().pGetEntry(0)->type, 112);
    EXPECT_STREQ(Headings().pGetEntry(0)->headingText.GetText(), "Summary");
    EXPECT_STREQ(Headings().pGetEntry(0)->GetAnchorName().GetText(), "Summary");
    const struct {
        const char* tag;
        const char* message;
    } errors[] = {
        {"[[TOC 3]]", "TAG ERROR: Must supply link or display text in TOC tag3"},
        {"[[TOC x,y]]", "TAG ERROR: Failed to parse: x y"},
        {"[[TOC 7,Deep]]", "TAG ERROR: TOC level 7 out of range (0 to 6)"},
    };
    StartPass(Output);
    for (const auto& error : errors) {
        RunTags(*Chain({error.tag})[0]);
        EXPECT_EQ(CountMessages(error.message), 1) << error.tag;
    }
    EXPECT_EQ(Headings().GetCount(), 1);
}

// The cases build on one another. A value that is not a number keeps that side, so "x,3" after
// "4,x" gives 4 and 3; a tag without values sets both sides to 0.
TEST_F(HeadingTagsTest, IndentChanges) {
    const struct {
        const char* tag;
        int left;
        int right;
    } cases[] = {{"[[CHANGE_INDENT 4,x]]", 4, 0},
                 {"[[CHANGE_INDENT x,3]]", 4, 3},
                 {"[[CHANGE_INDENT 5,6]]", 5, 6},
                 {"[[CHANGE_INDENT]]", 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(RunTags(*Chain({c.tag})[0]), "") << c.tag;
        EXPECT_EQ(context.trackers.indentLeft, c.left) << c.tag;
        EXPECT_EQ(context.trackers.indentRight, c.right) << c.tag;
    }
}

// SUPER is replaced by its value and BR by a blank, an unknown tag is kept as it stands, and the
// outer blanks are trimmed.
TEST_F(HeadingTagsTest, TagsInHeadingTexts) {
    String out;
    ExpandTagsInText(policies, context, 0, String(" A[[SUPER 2]]B[[BR]]C[[CAD 1]] "), out);
    EXPECT_STREQ(out.GetText(), "A2B C[[CAD 1]]");
}

// Here the heading shows in the line's TagType and not in the list. Level 0 leaves the type at -3.
TEST_F(HeadingTagsTest, TheOutputPassMakesAHeadingStatement) {
    StartPass(Output);
    SourceLine& line = *Chain({"See [[HEADING 2]]Results[[END_HEADING]]"})[0];
    EXPECT_EQ(RunTags(line), "See Results ");
    EXPECT_EQ(line.TagType, 112);
    EXPECT_EQ(Headings().GetCount(), 0);
    SourceLine& quiet = *Chain({"[[HEADING 0]]Quiet[[END_HEADING]]"})[0];
    RunTags(quiet);
    EXPECT_EQ(quiet.TagType, -3);
}

// The text in front of the heading is taken out of both the line and its RawText, and the heading
// tag stays at the start of RawText.
TEST_F(HeadingTagsTest, AnHtmlLikeWriterTakesTheTextBeforeTheHeading) {
    StartPass(Output);
    context.fileState.htmlLike = 1;
    SourceLine& line = *Chain({"Intro [[HEADING 1]]Title[[END_HEADING]]"})[0];
    EXPECT_EQ(RunTags(line), "Title ");
    EXPECT_STREQ(line.RawText.GetText(), "[[HEADING 1]]Title[[END_HEADING]]");
    EXPECT_EQ(line.TagType, -3);
}

TEST_F(HeadingTagsTest, TheOutputPassJoinsTheLinesOfAHeading) {
    StartPass(Output);
    std::vector<SourceLine*> ring =
        Chain({"[[HEADING 1]]Part one", "two", "three[[END_HEADING]] after"});
    context.pGetTracker()->currentLine = ring[0];
    // The work line stands outside the chain, so the following lines can be reached only through
    // the tracker's currentLine.
    SourceLine work;
    work.SetText(ring[0]->TagText.GetText());
    EXPECT_EQ(RunTags(work), "Part one two three");
    EXPECT_EQ(work.TagType, 111);
    EXPECT_EQ(policies.headingTagOpen, 0);
    // A line joined whole is emptied and gets type -1, so its text is not left to appear twice.
    // The last line keeps what follows the end tag.
    EXPECT_STREQ(ring[1]->GetText(), "");
    EXPECT_EQ(ring[1]->Type, -1);
    EXPECT_STREQ(ring[2]->TagText.GetText(), "after");
    EXPECT_EQ(ring[2]->Type, 0);
}

// Another HEADING comes before any END_HEADING, so the following lines keep their text and the
// heading stays open.
TEST_F(HeadingTagsTest, AnUnendedHeadingJoinsNothing) {
    StartPass(Output);
    std::vector<SourceLine*> ring = Chain({"[[HEADING 1]]Part one", "two", "[[HEADING 2]]B"});
    context.pGetTracker()->currentLine = ring[0];
    SourceLine work;
    work.SetText(ring[0]->TagText.GetText());
    EXPECT_EQ(RunTags(work), "Part one");
    EXPECT_EQ(policies.headingTagOpen, 1);
    EXPECT_STREQ(ring[1]->GetText(), "two");
}

} // namespace
} // namespace vpg
