/*
 * Exercises tags inside a line: running one tag, scanning a text for tags, and escaping a text
 * while keeping its emphasis markup. The message and its level are passed in and out of each
 * execution, so several tags of a line can add to them; a level of -1 means that nothing was
 * reported. The pass decides which tags run and which problems are reported, and tests that need
 * another pass than Output switch it themselves.
 */
#include "DirectiveFixture.h"
#include "engine/directives/BlockTags.h"
#include "engine/directives/EmphasisMarkers.h"
#include "engine/directives/TagScanning.h"
#include "engine/lines/HeadingEntry.h"
#include "engine/lines/SourceLine.h"
#include "tests/foundation/CpuStopwatch.h"

#include <string>

namespace vpg {
namespace {

class EmbeddedTagTest : public DirectiveFixture {
protected:
    EmbeddedTagTest() {
        SetPass(Output);
        context.trackers.codeLocation = OutputLocation;
    }

    // Runs one tag of the line; the line's text afterwards.
    std::string Run(const char* text, const char* tag) {
        // Text, message and level are set anew for each run, but the line's type is not, so a test
        // can choose the type before the call.
        line.SetText(text);
        message.Clear();
        level = -1;
        line.ExecuteEmbeddedTag(0, nullptr, String(tag), policies, context.tagWorkArea, message,
                                level);
        return line.GetText();
    }

    SourceLine line;
    String message;
    int level = -1;
};

TEST_F(EmbeddedTagTest, AHandledTagIsReplaced) {
    // The tag gives two blanks, which join the one before it to make three.
    EXPECT_EQ(Run("a [[NB 2]]b", "[[NB 2]]"), "a   b");
    EXPECT_EQ(level, -1);
    // One call replaces one occurrence. The second, identical tag stays until it is run itself,
    // and the tag name may be in lower case.
    EXPECT_EQ(Run("a [[nb 2]]b [[nb 2]]", "[[nb 2]]"), "a   b [[nb 2]]");
}

TEST_F(EmbeddedTagTest, ATagOnABlankLineMakesItText) {
    // Type 1 is a blank line here. A tag that yields no visible text still turns it into type 0,
    // the type of a text line.
    line.Type = 1;
    Run("[[NEW_PAGE]]", "[[NEW_PAGE]]");
    EXPECT_EQ(line.Type, 0);
}

TEST_F(EmbeddedTagTest, ParseFailuresAndUnimplementedTags) {
    Run("[[NOSUCH]]", "[[NOSUCH]]");
    EXPECT_STREQ(message.GetText(), "TAG ERROR: Unrecognised tag \"NOSUCH\" : [[NOSUCH]]");
    EXPECT_EQ(level, 10);
    Run("x [[IMAGE a.gif]]", "[[IMAGE a.gif]]");
    EXPECT_STREQ(message.GetText(), "WARNING: Unimplemented tag \"IMAGE\" - [[IMAGE a.gif]]");
    // Errors come with level 10 and this warning with 4. The CT tag below is accepted without a
    // message.
    EXPECT_EQ(level, 4);
    Run("x [[CT]]", "[[CT]]");
    EXPECT_EQ(level, -1);
    // The same unimplemented tag is not reported in the contents pass, so the user does not get
    // the warning once per pass.
    SetPass(Contents);
    Run("x [[IMAGE a.gif]]", "[[IMAGE a.gif]]");
    EXPECT_EQ(level, -1);
}

TEST_F(EmbeddedTagTest, MessagesOfOneLineStandBelowEachOther) {
    line.SetText("x");
    // A message from an earlier tag is already present. The new one goes on a line of its own,
    // indented by ten blanks, and the level keeps the higher value, 10, although the warning alone
    // would have 4.
    message = "TAG ERROR: first";
    level = 10;
    line.ExecuteEmbeddedTag(0, nullptr, String("[[IMAGE a]]"), policies, context.tagWorkArea,
                            message, level);
    EXPECT_STREQ(message.GetText(),
                 "TAG ERROR: first\n          WARNING: Unimplemented tag \"IMAGE\" - [[IMAGE a]]");
    EXPECT_EQ(level, 10);
}

TEST_F(EmbeddedTagTest, TheContentsPassRunsLinkPointsAndPageMarkersOnly) {
    SetPass(Contents);
    line.SetText("Start [[LINKPOINT here]] and [[BR]] end");
    line.StartPosition = LinePosition(0, 7);
    ScanInlineTags(policies, context, line);
    ASSERT_EQ(context.fileState.anchorList.GetCount(), 1);
    EXPECT_STREQ(context.fileState.anchorList.pGetEntry(0)->GetAnchorName().GetText(), "here");
    // The scan recorded the link point but left the text unchanged, with both tags still in it.
    EXPECT_STREQ(line.GetText(), "Start [[LINKPOINT here]] and [[BR]] end");
    // A nonzero ignore depth keeps the scan from running tags, so the same line adds no second
    // anchor.
    policies.ignoreDepth = 1;
    ScanInlineTags(policies, context, line);
    EXPECT_EQ(context.fileState.anchorList.GetCount(), 1);
}

TEST_F(EmbeddedTagTest, ScanningKeepsOrStripsTagsByName) {
    // Without lists, the three tags are stripped. An allowed list keeps the tags it names; an
    // excluded list keeps those it does not name. Names are compared whole: excluding HEADING
    // leaves END_HEADING in place. The return value is the number of tags kept.
    const struct {
        const char* allowed;
        const char* excluded;
        int kept;
        const char* out;
    } cases[] = {
        {nullptr, nullptr, 0, "a b c"},
        {"HEADING,END_HEADING", nullptr, 2, "a[[HEADING 1]] b[[END_HEADING]] c"},
        {nullptr, "BR", 2, "a[[HEADING 1]] b[[END_HEADING]] c"},
        {nullptr, "HEADING", 2, "a b[[END_HEADING]] c[[BR]]"},
    };
    const String text("a[[HEADING 1]] b[[END_HEADING]] c[[BR]]");
    for (const auto& c : cases) {
        String out;
        EXPECT_EQ(ScanLineForInlineTags(policies, &context, c.allowed, c.excluded, text, out),
                  c.kept);
        EXPECT_STREQ(out.GetText(), c.out);
    }
    String out;
    // The same stripping works with other delimiters; neither list is given, so nothing is kept
    // and the result is 0.
    EXPECT_EQ(ScanLineForTags(policies, &context, "<", ">", nullptr, nullptr,
                              String("<B>bold</B> <A HREF=x>y</A>"), out),
              0);
    EXPECT_STREQ(out.GetText(), "bold y");
}

// Scanning a line takes about four times as long for four times the tags;
// moving the rest of the line at each tag would take sixteen times as long.
TEST_F(EmbeddedTagTest, ScanningALineOfManyTagsTakesLinearTime) {
    const auto scan = [this](int tags) {
        std::string text;
        for (int i = 0; i < tags; ++i) {
            // The BR tag is stripped and the NB tag kept, so each group shrinks to the letter and
            // a tag of six characters. That is the factor of 7 in the length check.
            text += "w[[BR]][[NB]]";
        }
        String out;
        EXPECT_EQ(ScanLineForInlineTags(policies, &context, "NB", nullptr, String(text.c_str()), out),
                  tags);
        EXPECT_EQ(out.GetLength(), tags * 7);
        line.SetText(text.c_str());
        ScanInlineTags(policies, context, line);
    };
    const double few = LeastSeconds(3, [&] { scan(10000); });
    const double many = LeastSeconds(3, [&] { scan(40000); });
    // The limit of 8 lies between the factor of 4 for linear time and 16 for quadratic time, which
    // leaves room for noise in the timing. The least of three runs reduces that noise further.
    EXPECT_LT(many, 8 * few) << few << " s for 10,000 tags";
}

TEST_F(EmbeddedTagTest, EmphasisMarkupSurvivesEscaping) {
    String text("<B>a & b</B> <x>");
    ConvertEmphasisMarkers(policies, context, text);
    // The fixture's PDF output needs no escaping, so the text comes back unchanged and can be used
    // again for the HTML case below.
    EXPECT_STREQ(text.GetText(), "<B>a & b</B> <x>");
    Context html(3, 0);
    FC htmlPolicies;
    htmlPolicies.AttachContext(&html);
    ConvertEmphasisMarkers(htmlPolicies, html, text);
    // The bold markup survives, while the ampersand and the unknown tag are escaped as ordinary
    // text.
    EXPECT_STREQ(text.GetText(), "<B>a &amp; b</B> &lt;x&gt;");
    Context rtf(3, 1);
    FC rtfPolicies;
    rtfPolicies.AttachContext(&rtf);
    String rtfText("{\\b bold\\b0} {x}");
    ConvertEmphasisMarkers(rtfPolicies, rtf, rtfText);
    // The braces and codes of the bold group stay as they are; the other pair of braces is text
    // and becomes \'7b and \'7d.
    EXPECT_STREQ(rtfText.GetText(), "{\\b bold\\b0} \\'7bx\\'7d");
}

} // namespace
} // namespace vpg
