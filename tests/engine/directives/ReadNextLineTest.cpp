/*
 * Runs small input files through OutputConverter's ReadNextLine and checks which lines come out,
 * and with what text, tag type, flags and region format. ReadAll writes the input to a temporary
 * folder, opens it with a Reader and loops until ReadNextLine returns zero, copying what it needs
 * of a delivered line into a Seen. One ReadLine object serves all the reads of a test, so its
 * recorded in-line tags pile up until the test clears them, and policies, context and messages
 * carry over in the same way. The pass has to be set before ReadAll, since it decides what is
 * handed over and what is reported.
 */
#include "engine/context/OutputConverter.h"

#include "DirectiveFixture.h"
#include "engine/directives/TaggedLineType.h"
#include "engine/lines/SourceLine.h"
#include "tests/foundation/TemporaryFolder.h"

#include <string>
#include <vector>

namespace vpg {
namespace {

// A source line whose reading-time tidying only copies its text into the
// text variants, and which records the in-line tags handed to it.
class ReadLine : public SourceLine {
public:
    void TidyLine(LineFile*, FC&, Context&) override {
        TagText = *this;
        AnalysisText = *this;
        OutputText = *this;
    }
    // Records the tag and leaves the line's text alone, so a test can compare the list with the
    // tags it wrote.
    void ExpandInlineTags(const String& tagText, FC&, TagWorkArea&) override {
        inlineTags.push_back(tagText.GetText());
    }
    std::vector<std::string> inlineTags;
};

// A reader that writes nothing.
class Reader : public OutputConverter {
public:
    int MakeOutputFileName(const String&, FC&, String&) override { return 1; }
    int OpenOutputFile(const String&, FC&, int, int, int) override { return 1; }
    int WriteOutStatement(SourceLine&, FC&, Context&) override { return 1; }
};

// What the pass saw of one delivered line.
struct Seen {
    // A copy, because the next read puts other text into the shared line.
    std::string text;
    int tagType;
    // A set of bits, tested with masks such as InIgnoreSection.
    int flags;
    int regionFormat;
};

class ReadNextLineTest : public DirectiveFixture {
protected:
    // Reads the whole input through the gate.
    std::vector<Seen> ReadAll(const std::string& input) {
        const std::string name = folder.Write("input.txt", input);
        // The include test writes part.txt to this folder and names it without a path.
        policies.inputDirectory.SetText((folder.GetPath().string() + "/").c_str());
        Reader reader;
        EXPECT_EQ(reader.OpenRead(name.c_str()), 1);
        std::vector<Seen> seen;
        while (reader.ReadNextLine(line, policies, context, 1)) {
            seen.push_back({line.GetText(), line.TagType, line.Flags, line.RegionFormat});
            // Reading must not leave a code location set once a line has been delivered.
            EXPECT_EQ(context.trackers.codeLocation, NoCodeLocation);
        }
        // The call that ends the loop has to empty the line too, not leave the last text in it.
        EXPECT_EQ(line.GetLength(), 0);
        return seen;
    }
    static std::vector<std::string> Texts(const std::vector<Seen>& seen) {
        std::vector<std::string> texts;
        for (const Seen& line : seen) {
            texts.push_back(line.text);
        }
        return texts;
    }

    TemporaryFolder folder;
    ReadLine line;
};

// Ignored sections nest. The first END_IGNORE does not end the outer section, as "four" after it
// is still hidden. Of the directive lines a single END_IGNORE is delivered, followed by "last",
// whose tag type -3 marks plain text.
TEST_F(ReadNextLineTest, IgnoredSectionsReachNoLine) {
    SetPass(Output);
    const auto seen = ReadAll("$_$_BEGIN_IGNORE\none\ntwo\n$_$_BEGIN_IGNORE\nthree\n"
                              "$_$_END_IGNORE\nfour\n$_$_END_IGNORE\nlast\n");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, "$_$_END_IGNORE");
    EXPECT_EQ(seen[0].tagType, kTaggedEndIgnore);
    EXPECT_EQ(seen[1].text, "last");
    EXPECT_EQ(seen[1].tagType, -3);
    EXPECT_FALSE(seen[1].flags & InIgnoreSection);
    EXPECT_TRUE(messages().empty());
}

// A section left open hides the rest of the input. The warning is checked in the Output pass, and
// the Analysis pass must end inside such a section without any message. The messages are cleared
// in between because the first warning is still in the list.
TEST_F(ReadNextLineTest, APassEndingInsideAnIgnoredSectionWarnsOnce) {
    SetPass(Output);
    EXPECT_EQ(Texts(ReadAll("shown\n$_$_BEGIN_ASCII\nhidden\n")),
              std::vector<std::string>{"shown"});
    EXPECT_EQ(CountMessages("WARNING: The input ended inside an IGNORE or ASCII section"), 1);
    SetPass(Analysis);
    messages().clear();
    ReadAll("$_$_BEGIN_IGNORE\nhidden\n");
    EXPECT_TRUE(messages().empty());
}

// No section is selected here, so the text under "draft" is dropped. Both "all" and a SECTION
// without a name let text through again, and the SECTION lines themselves are not delivered.
TEST_F(ReadNextLineTest, DocumentSections) {
    SetPass(Output);
    EXPECT_EQ(Texts(ReadAll("a\n$_$_SECTION draft\nb\n$_$_SECTION all\nc\n$_$_SECTION\nd\n")),
              (std::vector<std::string>{"a", "c", "d"}));
}

// A line that begins with the directive delimiter, in any case, goes to the
// preprocessor and is not delivered; a line that shares only the delimiter's
// first character stays text.
TEST_F(ReadNextLineTest, LinesBeginningWithTheDelimiterInAnyCaseArePreprocessed) {
    policies.directiveDelimiter.SetText("Vd");
    // The context holds tags built from the delimiter, so they are built again after the policy
    // changes.
    context.BuildDirectiveTags(&policies, "Vd");
    SetPass(Output);
    // The vD and VD lines are consumed but open no section here, so "hidden" is delivered. "V" and
    // "v" are shorter than the delimiter, and "Ve_BEGIN_IGNORE" differs from it in the second
    // character, so these three stay text.
    EXPECT_EQ(Texts(ReadAll("a\nvD_BEGIN_IGNORE\nhidden\nVD_END_IGNORE\nV\nVe_BEGIN_IGNORE\n"
                            "v\nb\n")),
              (std::vector<std::string>{"a", "hidden", "V", "Ve_BEGIN_IGNORE", "v", "b"}));
}

// A rule tag splits its line into the text before it, a directive line and the text after it, and
// the pieces end in an added blank: "Intro " becomes "Intro  " with two. Nothing stands before the
// second tag, so no empty piece is delivered for it, and its lower-case name comes out in
// capitals. "end" is not split and gets no blank.
TEST_F(ReadNextLineTest, InlineLineRulesBecomeLinesOfTheirOwn) {
    const auto seen = ReadAll("Intro [[LINERULE 2]] rest\n[[linerule]]tail\nend\n");
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].text, "Intro  ");
    EXPECT_EQ(seen[0].tagType, -3);
    EXPECT_EQ(seen[1].text, "$_$_LINERULE 2 ");
    EXPECT_EQ(seen[1].tagType, kTaggedLineRule);
    EXPECT_EQ(seen[2].text, " rest ");
    EXPECT_EQ(seen[3].text, "$_$_LINERULE ");
    EXPECT_EQ(seen[3].tagType, kTaggedLineRule);
    EXPECT_EQ(seen[4].text, "tail ");
    EXPECT_EQ(seen[5].text, "end");
}

// A section's flag covers the lines between its two directives: at BEGIN_HTML (6) it is not yet
// set, at END_HTML (8) it is already gone. HTML_LINE acts as a section of one line, delivered as
// its argument with the flag set, and the next line is clear again.
TEST_F(ReadNextLineTest, LineFlagsFollowTheDirectives) {
    const auto seen = ReadAll("$_$_BEGIN_PRE\ncode\n$_$_END_PRE\n$_$_BEGIN_CONTENTS\nentry\n"
                              "$_$_END_CONTENTS\n$_$_BEGIN_HTML\n<P>\n$_$_END_HTML\n"
                              "$_$_HTML_LINE <HR>\ntext\n");
    ASSERT_EQ(seen.size(), 11u);
    EXPECT_EQ(seen[0].tagType, kTaggedBeginPre);
    EXPECT_EQ(seen[1].regionFormat, 4);
    EXPECT_TRUE(seen[1].flags & InUserRegion);
    EXPECT_EQ(seen[2].regionFormat, 0);
    EXPECT_FALSE(seen[2].flags & InUserRegion);
    EXPECT_TRUE(seen[4].flags & InContentsList);
    EXPECT_FALSE(seen[5].flags & InContentsList);
    EXPECT_FALSE(seen[6].flags & InHtmlSection);
    EXPECT_TRUE(seen[7].flags & InHtmlSection);
    EXPECT_FALSE(seen[8].flags & InHtmlSection);
    EXPECT_EQ(seen[9].text, "<HR>");
    EXPECT_TRUE(seen[9].flags & InHtmlSection);
    EXPECT_FALSE(seen[10].flags & InHtmlSection);
    // Without a SECTION directive the whole input counts as active.
    for (const Seen& line : seen) {
        EXPECT_TRUE(line.flags & InActiveSection);
    }
}

// part.txt includes itself. The inner include is refused and reported like a missing file, which
// stops endless recursion. Reading goes on after a failed include, so "after" still arrives.
TEST_F(ReadNextLineTest, IncludedFilesAreReadInPlace) {
    folder.Write("part.txt", "inside\n$_$_INCLUDE part.txt\n");
    SetPass(Output);
    EXPECT_EQ(Texts(ReadAll("before\n$_$_INCLUDE part.txt\n$_$_INCLUDE none.txt\nafter\n")),
              (std::vector<std::string>{"before", "inside", "after"}));
    EXPECT_EQ(CountMessages("INFO: Opened include file \"part.txt\""), 1);
    EXPECT_EQ(CountMessages("ERROR: Failed to open include file \"part.txt\""), 1);
    EXPECT_EQ(CountMessages("ERROR: Failed to open include file \"none.txt\""), 1);
}

TEST_F(ReadNextLineTest, InlineTagsAreHandedToTheLine) {
    SetPass(Analysis);
    // The second tag lies in an ignored section and must not be handed over.
    ReadAll("a [[BR]] b\n$_$_BEGIN_IGNORE\n[[BR]]\n$_$_END_IGNORE\n");
    EXPECT_EQ(line.inlineTags, std::vector<std::string>{"[[BR]]"});

    // Later passes hand them over only when the file uses in-line tags.
    line.inlineTags.clear();
    SetPass(Output);
    ReadAll("a [[BR]] b\n");
    EXPECT_TRUE(line.inlineTags.empty());
    // Pass and input are the same as in the read before, so this flag alone makes the difference
    // between no tag and one.
    context.fileState.inlineTagsUsed = 1;
    ReadAll("a [[BR]] b\n");
    EXPECT_EQ(line.inlineTags.size(), 1u);
}

// In-line tags are found whatever character their delimiters begin with:
// punctuation, a letter or a byte above 127.
TEST_F(ReadNextLineTest, InlineTagsAreFoundWithAnyDelimiters) {
    // The literals with bytes above 127 are split because a hex escape would otherwise take the B
    // of "BR" as another digit. The last case has a start without an end and an end without a
    // start, and neither makes a tag.
    struct Case {
        const char* start;
        const char* end;
        const char* input;
        std::vector<std::string> tags;
    } cases[] = {
        {"{{", "}}", "a {{BR}} b\nno tag\n", {"{{BR}}"}},
        {"x<", ">x", "a x<BR>x b\nno tag\n", {"x<BR>x"}},
        {"\xAB",
         "\xBB",
         "a \xAB"
         "BR\xBB b\nno tag\n",
         {"\xAB"
          "BR\xBB"}},
        {"{{", "}}", "only {{ the start\nonly }} the end\n", {}},
    };
    for (const Case& c : cases) {
        SetPass(Analysis);
        policies.startTagDelimiter.SetText(c.start);
        policies.endTagDelimiter.SetText(c.end);
        line.inlineTags.clear();
        ReadAll(c.input);
        EXPECT_EQ(line.inlineTags, c.tags) << c.input;
    }
}

// The blank is added even to a line without tags. With no rule set, a plain line such as "end" in
// the line rule test comes through unchanged.
TEST_F(ReadNextLineTest, RuleSetsEndEveryTextWithABlank) {
    policies.ruleSet = kZuzRuleSet;
    const auto seen = ReadAll("word\n");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "word ");
}

// BEGIN_IGNORE hides nothing here and arrives with the tag type of plain text.
TEST_F(ReadNextLineTest, WithoutThePreprocessorEveryLineIsText) {
    policies.usePreprocessor.SetValue(0);
    const auto seen = ReadAll("$_$_BEGIN_IGNORE\ntext\n$_$_TITLE x\n");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].tagType, -3);
}

} // namespace
} // namespace vpg
