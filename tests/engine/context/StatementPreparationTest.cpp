/*
 * Runs single statements through PrepareStatement and checks the type, the text, the messages and
 * the changed policies or switches that come out. Most tests fill a line, call Prepare and look at
 * the effects on the line, the policies or the context. Those with a directive first call
 * BuildDirectiveTags with the prefix that their text starts with, and set TagType besides the
 * type.
 */
#include "engine/context/PassReader.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/SourceLine.h"
#include "tests/engine/context/ContextFixture.h"

namespace vpg {
namespace {

// Statements prepared in the output pass.
class StatementPreparationTest : public ContextFixture {
protected:
    StatementPreparationTest() {
        context.fileState.analysisState = 0;
        context.fileState.outputPass = 1;
        // The tests set and read trackers[2], which is the tracker that the converter works with
        // after this call.
        StandAt(3, 0, 0);
        context.logSink.SetReportingLevel(5);
    }

    // The type the statement ends with.
    int Prepare(SourceLine& line) {
        int type = line.Type;
        int value = 5;
        SourceLine work;
        converter.PrepareStatement(policies, context, &converter, &line, type, work, value);
        // The converter reports the type twice, through the reference and in the line, and both
        // must agree.
        EXPECT_EQ(type, line.Type);
        return type;
    }

    static void Fill(SourceLine& line, const char* text, int type) {
        line.SetText(text);
        line.Type = type;
        line.SetStartPosition(LinePosition(0, 7));
    }

    PassReader converter;
};

TEST_F(StatementPreparationTest, BlankStatementsBecomeBulletBlanksInsideLists) {
    struct Case {
        const char* text;
        int type;
        int listDepth;
        // Inside a list an empty blank becomes a bullet blank, and one with a tag a bullet blank
        // with tags. Outside a list the same tagged blank turns into text and the empty one stays
        // as it is. Lines that are bullet blanks already are sorted by their text even at depth 0.
        int expected;
    } cases[] = {
        {"", kBlankType, 1, kBulletBlankType},
        {"tag", kBlankType, 1, kBulletBlankWithTagsType},
        {"tag", kBlankType, 0, kTextType},
        {"", kBlankType, 0, kBlankType},
        {"tag", kBulletBlankType, 0, kBulletBlankWithTagsType},
        {"a FOLIO", kBulletBlankWithTagsType, 0, kBulletBlankWithCommentType},
        {"text", kTextType, 1, kTextType},
    };
    for (const Case& c : cases) {
        // Set in every round, as the tracker belongs to the fixture and would keep the depth of
        // the case before.
        context.trackers.trackers[2].listDepth = c.listDepth;
        SourceLine line;
        Fill(line, c.text, c.type);
        EXPECT_EQ(c.expected, Prepare(line)) << c.text << " " << c.type;
    }
}

TEST_F(StatementPreparationTest, APolicyChangeTakesEffectWhenWritten) {
    context.BuildDirectiveTags(&policies, "$_$_");
    SourceLine line;
    Fill(line, "$_$_CHANGE_POLICY Keep it simple : yes", 1008);
    line.TagType = 1008;
    // Checked first, so that the 1 afterwards can come from nothing but the statement.
    ASSERT_EQ(0, policies.keepItSimple.GetValue());
    Prepare(line);
    EXPECT_EQ(1, policies.keepItSimple.GetValue());
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ("Line 7 - POLICY: Changed - Keep it simple : yes", messages().back());
}

// The listing shows each message of a line once: those of the analysis and
// then those of the statement's preparation.
TEST_F(StatementPreparationTest, TheLineKeepsEachMessageOnce) {
    context.BuildDirectiveTags(&policies, "$_$_");
    TextFile listing;
    context.fileState.listingFile = &listing;
    const struct {
        const char* text;
        int tagType;
        const char* expected;
    } cases[] = {{"plain text", kNoType, "*** earlier"},
                 {"$_$_CHANGE_POLICY Keep it simple : yes", 1008,
                  "*** earlier\n*** POLICY: Changed - Keep it simple : yes"}};
    for (const auto& c : cases) {
        SourceLine line;
        Fill(line, c.text, c.tagType == kNoType ? kTextType : c.tagType);
        line.TagType = c.tagType;
        // Plays a message left by the analysis. The preparation has to add to it and neither
        // replace nor repeat it: the plain text ends with one line, the policy change with two.
        line.Annotation = std::make_unique<String>("*** earlier");
        Prepare(line);
        ASSERT_TRUE(line.Annotation);
        EXPECT_STREQ(c.expected, line.Annotation->GetText());
    }
    // The listing is local to this test while the context lives on in the fixture, so the pointer
    // is taken back.
    context.fileState.listingFile = nullptr;
}

TEST_F(StatementPreparationTest, FoldersAndFilesCannotBeChangedByTheText) {
    context.BuildDirectiveTags(&policies, "$_$_");
    SourceLine line;
    // The directive is understood but this policy is closed to it: the value stays as it was, and
    // the warning quotes all that follows the keyword. It has no line number, unlike the message
    // for an accepted change.
    Fill(line, "$_$_CHANGE_POLICY Output directory : /etc/", 1008);
    line.TagType = 1008;
    Prepare(line);
    EXPECT_STREQ("", policies.outputDirectory.GetText().GetText());
    EXPECT_EQ("WARNING: Ignored CHANGE_POLICY line \"Output directory : /etc/\"",
              messages().back());
}

TEST_F(StatementPreparationTest, DisallowChangesTheSwitchesOfTheOutput) {
    context.BuildDirectiveTags(&policies, "$_$_");
    SourceLine line;
    // The word Headings turns off the numbered headings alone; numbered bullets must stay allowed.
    Fill(line, "$_$_DISALLOW Headings", 1031);
    line.TagType = 1031;
    Prepare(line);
    EXPECT_EQ(0, context.trackers.trackers[2].allow[AllowNumberedHeadings]);
    EXPECT_EQ(1, context.trackers.trackers[2].allow[AllowNumberedBullets]);
}

TEST_F(StatementPreparationTest, TheSimpleOutputTakesTheTextAsRead) {
    policies.simpleOutput = 1;
    SourceLine line;
    Fill(line, "tidied", kTextType);
    // Differs from the line's text, so that the result shows which of the two was taken.
    line.RawText = "as read";
    line.RegionFormat = 2;
    SourceLine work;
    int type = 0;
    int value = 0;
    // Called directly because Prepare keeps its work line to itself, and here the result is the
    // text in that line.
    converter.PrepareStatement(policies, context, &converter, &line, type, work, value);
    EXPECT_STREQ("as read", work.GetText());
}

} // namespace
} // namespace vpg
