/*
 * Feeds hand-made statistics to CalculatePolicies and checks what it settles from them: page
 * width, indents, bullets, headings, contents lists, character sets and the messages on the way.
 * The statistics live in the file state of a context, so they must be filled before the
 * calculation, and two sets attached to one context read the same counts. Cases whose counts must
 * not add up get a context of their own. Messages land in one shared list, which has to be cleared
 * before a step that compares it whole.
 */
#include "FCTestSupport.h"
#include "engine/context/Context.h"
#include "policies/FC.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vpg {
namespace {

using testing::ShownMessages;
using Messages = std::vector<std::string>;

// Enters the value one occurrence at a time, so a count of 30 means thirty separate calls. The
// text goes along with every one of them, which the prefix words of headings rely on.
void Add(ValueDistribution& distribution, int value, int times, const char* text = nullptr) {
    for (int i = 0; i < times; ++i) {
        distribution.Add(value, text);
    }
}

// A policy set attached to a context whose statistics the tests fill; every
// message the set reports is kept.
class PolicyCalculationTest : public ::testing::Test {
protected:
    PolicyCalculationTest() : context(3, 3) {
        // The reporting level belongs to the set and the callback to the context. A second set on
        // this context therefore needs only the level, while a test with its own context has to
        // set up both before it can expect messages. The shared list outlives a fixture, so it is
        // emptied last.
        policies.AttachContext(&context);
        policies.errorReportingLevel.SetValue(10);
        context.logSink.SetReportCallback(testing::ShowMessage);
        ShownMessages().clear();
    }

    AnalysisStatistics& Statistics() { return context.fileState.statistics; }

    // Lines of one length, counted as lines of the file.
    void AddLines(int length, int count) {
        Add(Statistics().lineLengths, length, count);
        // The line total is kept apart from the distribution of lengths. Tests that fill
        // lineLengths directly leave this total unchanged.
        Statistics().lines += count;
    }

    // Counts whole messages that are equal to the given one, so a result of 0 or 1 says nothing
    // about other messages in the list.
    int Shown(const std::string& message) const {
        return static_cast<int>(
            std::count(ShownMessages().begin(), ShownMessages().end(), message));
    }

    // Declared before the set, so that it is constructed first and destroyed last: the set is
    // given its address.
    Context context;
    FC policies;
};

TEST_F(PolicyCalculationTest, AnEmptyFile) {
    // Nothing has been counted, so these are the results that stand when there is no evidence at
    // all, among them a contentsPassRequest of 1.
    policies.CalculatePolicies(1);
    EXPECT_EQ(80, policies.pageWidth.GetValue());
    EXPECT_EQ(1, policies.textJustification.GetValue());
    EXPECT_EQ(0, policies.indentPositionsValid);
    EXPECT_EQ(0, policies.bulletCharCount);
    EXPECT_STREQ("", policies.characterEncoding.GetText().GetText());
    EXPECT_EQ(1, policies.contentsPassRequest);
    EXPECT_EQ(0, context.fileState.longestLine);
}

TEST_F(PolicyCalculationTest, PageWidthFromTheLongestLines) {
    // Fifty lines of one length give a page width one larger, 101 for 100 and 61 for 60, but 140
    // and 30 both end at 80. Only length 60 yields justification 4. At 140 no line is short enough
    // for a region, so the longest line is 0.
    struct Case {
        int length;
        int pageWidth;
        int justification;
        int longest; // the longest line a found region may hold
    } cases[] = {{140, 80, 1, 0}, {100, 101, 1, 100}, {60, 61, 4, 60}, {30, 80, 1, 30}};
    for (const Case& c : cases) {
        // With a shared context the lengths of earlier cases would stay in the distribution and
        // change the later results.
        Context fresh(3, 3);
        FC set;
        set.AttachContext(&fresh);
        Add(fresh.fileState.statistics.lineLengths, c.length, 50);
        set.CalculatePolicies(0);
        EXPECT_EQ(c.pageWidth, set.pageWidth.GetValue()) << c.length;
        EXPECT_EQ(c.justification, set.textJustification.GetValue()) << c.length;
        EXPECT_EQ(c.longest, fresh.fileState.longestLine);
    }
}

// Paragraphs written as one line each are filled as text: the fixed-pitch
// size is fitted to the lines that a found region may hold.
TEST_F(PolicyCalculationTest, TheLongestLineLeavesOutLinesTooLongForARegion) {
    Add(Statistics().lineLengths, 72, 40);
    // 110 and 111 lie on either side of the limit. The six lines of 420 and the one of 111 are
    // present, yet 110 comes out as the longest.
    Add(Statistics().lineLengths, 110, 1);
    Add(Statistics().lineLengths, 111, 1);
    Add(Statistics().lineLengths, 420, 6);
    policies.CalculatePolicies(0);
    EXPECT_EQ(110, context.fileState.longestLine);
    // "Keep it simple" sets every line in the fixed-pitch font.
    policies.keepItSimple.SetValue(1);
    policies.CalculatePolicies(0);
    // The second calculation runs on the same counts, and now that every line is set in the
    // fixed-pitch font the limit no longer applies, so 420 is found.
    EXPECT_EQ(420, context.fileState.longestLine);
}

TEST_F(PolicyCalculationTest, DoubleSpacingUnlessTheUserSaidOtherwise) {
    AddLines(60, 10);
    // Four double-spaced lines beside ten counted lines are enough to switch the policy on.
    Statistics().doubleSpacedLines = 4;
    policies.CalculatePolicies(1);
    EXPECT_EQ(1, policies.inputFileIsDoubleSpaced.GetValue());
    EXPECT_EQ(1, Shown("INFO: Treating file as double spaced"));

    FC userSet;
    userSet.AttachContext(&context);
    // Only the flag is set, and the value stays at 0. The same statistics that gave 1 above must
    // not change it, because a policy marked as set belongs to the user.
    userSet.inputFileIsDoubleSpaced.SetSetFlag(1);
    userSet.CalculatePolicies(1);
    EXPECT_EQ(0, userSet.inputFileIsDoubleSpaced.GetValue());
}

TEST_F(PolicyCalculationTest, AddIndentPosition) {
    // A column next to one already held is refused, as 5 and 3 are beside 4, and so is 12 straight
    // after 0, while 11 is taken. An empty list receives 0 first. A column already held succeeds
    // without being entered twice, and 4 is sorted in between 0 and 8. With six positions held, 24
    // is refused without a message.
    struct Case {
        std::vector<int> before;
        int column;
        int result;
        std::vector<int> after;
        const char* message;
    } cases[] = {
        {{0, 4}, 5, 0, {0, 4}, "Policy calculation: Rejecting indent of 5 "},
        {{0, 4}, 3, 0, {0, 4}, "Policy calculation: Rejecting indent of 3 "},
        {{0}, 12, 0, {0}, "Policy calculation: Rejecting indent of 12"},
        {{0}, 11, 1, {0, 11}, nullptr},
        {{}, 8, 1, {0, 8}, nullptr},
        {{0, 8}, 8, 1, {0, 8}, nullptr},
        {{0, 8, 16}, 4, 1, {0, 4, 8, 16}, nullptr},
        {{0, 4, 8, 12, 16, 20}, 24, 0, {0, 4, 8, 12, 16, 20}, nullptr},
    };
    for (const Case& c : cases) {
        ShownMessages().clear();
        int positions[kMaxIndentPositions] = {-1, -1, -1, -1, -1, -1};
        int count = static_cast<int>(c.before.size());
        // The known positions overwrite the front of the array and the rest stays at -1. The call
        // updates the count together with the array, so the comparison below takes just the first
        // count entries.
        std::copy(c.before.begin(), c.before.end(), positions);
        EXPECT_EQ(c.result, policies.AddIndentPosition(c.column, count, positions)) << c.column;
        EXPECT_EQ(c.after, std::vector<int>(positions, positions + count)) << c.column;
        EXPECT_EQ(c.message != nullptr ? Messages{c.message} : Messages{}, ShownMessages());
    }
    // Under this rule set a column is refused however well it is spaced: 8 after 0 leaves the
    // count at 1.
    policies.ruleSet = kQuistelRuleSet;
    int positions[kMaxIndentPositions] = {0};
    int count = 1;
    EXPECT_EQ(0, policies.AddIndentPosition(8, count, positions));
    EXPECT_EQ(1, count);
}

TEST_F(PolicyCalculationTest, IndentPositionsFromTheCommonestColumns) {
    // The hundred indents split into 50, 30, 17 and 3. Columns 0, 8 and 16 become positions, 30
    // does not, and the slot after the last position reads -1.
    Add(Statistics().indents, 0, 50);
    Add(Statistics().indents, 8, 30);
    Add(Statistics().indents, 16, 17);
    Add(Statistics().indents, 30, 3);
    policies.CalculatePolicies(0);
    EXPECT_EQ(1, policies.indentPositionsValid);
    EXPECT_EQ(3, policies.indentPositionCount);
    EXPECT_EQ(16, policies.indentPositions[2]);
    EXPECT_EQ(-1, policies.indentPositions[3]);
}

TEST_F(PolicyCalculationTest, BulletCharacters) {
    ValueDistribution& bullets = Statistics().bulletCharacters;
    // 'O' is the commonest with 10 but is dropped with a message, which moves 'o' with 9 and '*'
    // with 5 to the front; '+' with 3 is not taken. Three numbered bullets switch their policy on,
    // whereas two lettered ones leave theirs off.
    Add(bullets, 'O', 10);
    Add(bullets, 'o', 9);
    Add(bullets, '*', 5);
    Add(bullets, '+', 3);
    Statistics().bullets[NumberBullet] = 3;
    Statistics().bullets[LetterBullet] = 2;
    policies.CalculatePolicies(1);
    EXPECT_EQ(2, policies.bulletCharCount);
    EXPECT_EQ('o', policies.bulletChars[0]);
    EXPECT_EQ('*', policies.bulletChars[1]);
    EXPECT_EQ(1, policies.bulletCharsSet);
    EXPECT_EQ(0, policies.recogniseOAsABullet.GetValue());
    EXPECT_EQ(1, policies.expectNumberedBullets.GetValue());
    EXPECT_EQ(0, policies.expectAlphabeticBullets.GetValue());
    EXPECT_EQ(Messages{"INFO: Policy: Ignoring \"bullet\" : 'O'"}, ShownMessages());

    ShownMessages().clear();
    FC quiet;
    quiet.AttachContext(&context);
    // The statistics are the same as before, so 'O' is passed over again, but with argument 0 no
    // message may appear.
    quiet.CalculatePolicies(0);
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(PolicyCalculationTest, NumberedSectionsMeanNumberedBullets) {
    for (int depth = 0; depth < 3; ++depth) {
        // No numbered bullet is counted here; three sections at each of three depths are enough to
        // expect them.
        Statistics().sectionCounts[depth] = 3;
    }
    policies.CalculatePolicies(0);
    EXPECT_EQ(1, policies.expectNumberedBullets.GetValue());
}

TEST_F(PolicyCalculationTest, DefinitionCharacters) {
    // A share of 3 in 10 makes no definition character, and 8 in 10 makes one that is not strong.
    // 50 of 50 and 170 of 200 are strong while 4 of 4 is not, so the share alone does not decide.
    // A strong flag set beforehand survives, even when nothing was counted. Dash and colon receive
    // the same counts, so one table serves both.
    struct Case {
        int inText, inDefinitions, strongBefore;
        int isDefinitionChar, isStrong;
    } cases[] = {
        {10, 8, 0, 1, 0}, {10, 8, 1, 1, 1}, {50, 50, 0, 1, 1}, {200, 170, 0, 1, 1},
        {10, 3, 0, 0, 0}, {0, 0, 1, 0, 1},  {4, 4, 0, 1, 0},
    };
    for (const Case& c : cases) {
        // The PDF output switches definitions off afterwards; HTML-like
        // output keeps what the calculation found.
        Context fresh(3, 0);
        FC set;
        set.AttachContext(&fresh);
        fresh.fileState.statistics.dashInText = c.inText;
        fresh.fileState.statistics.dashInDefinitions = c.inDefinitions;
        fresh.fileState.statistics.colonInText = c.inText;
        fresh.fileState.statistics.colonInDefinitions = c.inDefinitions;
        set.hyphenDefinitionIsStrong = c.strongBefore;
        set.colonDefinitionIsStrong = c.strongBefore;
        set.CalculatePolicies(0);
        EXPECT_EQ(c.isDefinitionChar, set.hyphenIsDefinitionChar) << c.inDefinitions;
        EXPECT_EQ(c.isStrong, set.hyphenDefinitionIsStrong) << c.inDefinitions;
        EXPECT_EQ(c.isDefinitionChar, set.colonIsDefinitionChar) << c.inDefinitions;
        EXPECT_EQ(c.isStrong, set.colonDefinitionIsStrong) << c.inDefinitions;
    }
}

TEST_F(PolicyCalculationTest, ParagraphsCodeAndNavigation) {
    AddLines(60, 90);
    Add(Statistics().paragraphIndents, 4, 3);
    // Four blank lines beside 90 lines of text are too few to expect one between paragraphs.
    Statistics().blankLines = 4;
    Statistics().hangingParagraphs = 6;
    // 8 is entered before 3 and equally often, yet it has to end up in the second slot.
    Add(Statistics().hangingIndents, 8, 5);
    Add(Statistics().hangingIndents, 3, 5);
    Statistics().codeLines = 4;
    context.fileState.inlineFontFlag = 1;
    // With this policy on, the navigation bar is expected too; the next test leaves it alone and
    // expects no bar.
    policies.splitAtPageMarkers.SetValue(1);
    policies.CalculatePolicies(1);
    EXPECT_EQ(4, policies.newParagraphOffset.GetValue());
    EXPECT_EQ(0, policies.expectBlankLinesBetweenParas.GetValue());
    EXPECT_EQ(2, policies.hangingPositionCount);
    EXPECT_EQ(8, policies.hangingPositions[1]);
    EXPECT_EQ(1, policies.lookForHangingParagraphs.GetValue());
    EXPECT_EQ(1, policies.expectCodeSamples.GetValue());
    EXPECT_EQ(1, Shown("INFO: Policy: Detected \"C\" code samples"));
    EXPECT_EQ(1, policies.addNavigationBar.GetValue());
    EXPECT_EQ(1, policies.addFontMarkup.GetValue());
}

TEST_F(PolicyCalculationTest, FewHangingParagraphsSwitchTheSearchOff) {
    // Four hanging paragraphs switch the search off, where six in the test above left it on.
    Statistics().hangingParagraphs = 4;
    policies.CalculatePolicies(0);
    EXPECT_EQ(0, policies.lookForHangingParagraphs.GetValue());
    EXPECT_EQ(0, policies.addNavigationBar.GetValue());
}

TEST_F(PolicyCalculationTest, TheMainDialogsSimpleChoiceWins) {
    // The set was attached before this choice was made, so it is the calculation that carries the
    // value and its set flag over into keepItSimple.
    context.carriedSimpleFile.SetValue(1);
    context.carriedSimpleFile.SetSetFlag(1);
    // These five headings would count as evidence for a level, but a file that is kept simple gets
    // no recognised levels.
    Add(Statistics().headingLevels[0].indents, 0, 5);
    policies.CalculatePolicies(0);
    EXPECT_EQ(1, policies.keepItSimple.GetValue());
    EXPECT_TRUE(policies.keepItSimple.IsSet());
    EXPECT_EQ(0, policies.recognisedHeadingLevels);
}

// Character-set counters of a file of 1000 examined characters in 1000 pairs.
struct CharsetCase {
    const char* name;
    std::vector<std::pair<CharacterPair, int>> counters;
    const char* encoding;
    // Null when the calculation must report nothing.
    const char* message;
};

// What the calculation makes of the counters of a case, in a context of its
// own whose input was, or was not, found to be UTF-8.
struct CharsetResult {
    // Holds copies, because the set and its context end with the call that fills the result and
    // the message list is cleared by the next one.
    std::string encoding;
    Messages messages;
    bool dos;
    bool japanese;
};

CharsetResult CalculateCharacterSet(const CharsetCase& c, int utf8Input) {
    Context fresh(3, 3);
    fresh.fileState.utf8Input = utf8Input;
    FC set;
    set.AttachContext(&fresh);
    set.errorReportingLevel.SetValue(10);
    fresh.logSink.SetReportCallback(testing::ShowMessage);
    ShownMessages().clear();
    AnalysisStatistics& statistics = fresh.fileState.statistics;
    // With both totals at 1000 the counters of a case read as thousandths: 100 pairs are a tenth
    // of the file.
    statistics.characterPairs[TotalPairs] = 1000;
    statistics.charactersExamined = 1000;
    for (const auto& [counter, count] : c.counters) {
        statistics.characterPairs[counter] = count;
    }
    set.CalculatePolicies(1);
    return {set.characterEncoding.GetText().GetText(), ShownMessages(),
            set.inputFileContainsDosCharacters.GetValue() != 0,
            set.inputFileContainsJapaneseCharacters.GetValue() != 0};
}

TEST_F(PolicyCalculationTest, CharacterSets) {
    // For koi8-r 100 pairs are enough and 30 are not, while 50 do for windows-1250 and UTF-8.
    // Three cases share 200 ChinesePairs and differ only in the finer counters: 9 against 3 gives
    // big5, a lone gb2312 count of 3 gives gb2312, and neither of the two gives euc-kr.
    const CharsetCase cases[] = {
        {"koi8-r", {{Koi8rPairs, 100}}, "koi8-r", "INFO: Cyrillic (koi8-r) characters detected"},
        {"east",
         {{Windows1250Pairs, 50}},
         "windows-1250",
         "INFO: East Eurpean (windows-1250) characters detected"},
        {"turkish",
         {{Windows1254Pairs, 25}, {CharacterCount, 30}},
         "windows-1254",
         "INFO: Turkish (windows-1254) characters detected"},
        {"too few", {{Koi8rPairs, 30}}, "", nullptr},
        {"utf-8", {{Utf8Pairs, 50}}, "UTF-8", "INFO: Unicode (UTF-8) characters detected"},
        {"big5",
         {{ChinesePairs, 200}, {Big5Characters, 9}, {Gb2312Characters, 3}},
         "big5",
         "INFO: Chinese (big5) characters detected"},
        {"gb2312",
         {{ChinesePairs, 200}, {Gb2312Characters, 3}},
         "gb2312",
         "INFO: Chinese (gb2312) characters detected"},
        {"euc-kr", {{ChinesePairs, 200}}, "euc-kr", "INFO: Korean (euc-kr) characters detected"},
        {"sjis", {{JapanesePairs, 200}}, "x-sjis", "INFO: Japanese (x-sjis) characters detected"},
    };
    for (const CharsetCase& c : cases) {
        const CharsetResult result = CalculateCharacterSet(c, 0);
        EXPECT_EQ(c.encoding, result.encoding) << c.name;
        // The whole list is compared, so a second message about another character set would fail
        // the case as well.
        const Messages expected = c.message != nullptr ? Messages{c.message} : Messages{};
        EXPECT_EQ(expected, result.messages) << c.name;
        EXPECT_EQ(c.encoding == std::string("x-sjis"), result.japanese) << c.name;
    }
}

TEST_F(PolicyCalculationTest, DosMimeAndAmbiguity) {
    AnalysisStatistics& statistics = Statistics();
    statistics.characterPairs[TotalPairs] = 1000;
    // A tenth of the pairs is enough for the DOS flag, and 31 characters are enough for Mime. The
    // two findings do not exclude each other, and each has its own message.
    statistics.characterPairs[DosPairs] = 100;
    statistics.mimeCharacters = 31;
    policies.CalculatePolicies(1);
    EXPECT_EQ(1, policies.inputFileContainsDosCharacters.GetValue());
    EXPECT_EQ(1, policies.inputFileContainsMimeEncoding.GetValue());
    EXPECT_EQ(1, Shown("INFO: DOS characters detected.  Converting to ANSI"));
    EXPECT_EQ(1, Shown("INFO: Mime encoding detected.  Converting to ANSI"));

    ShownMessages().clear();
    FC user;
    user.AttachContext(&context);
    user.errorReportingLevel.SetValue(10);
    // The text and the flag are both needed: the flag is what keeps the calculation from replacing
    // the user's encoding.
    user.characterEncoding.SetText("iso-8859-1");
    user.characterEncoding.SetSetFlag(1);
    // The context is reused, so the DOS count has to be taken back by hand. The 31 Mime characters
    // stay and are reported a second time.
    statistics.characterPairs[DosPairs] = 0;
    statistics.characterPairs[Koi8rPairs] = 120;
    statistics.characterPairs[Windows1251Pairs] = 150;
    user.CalculatePolicies(1);
    EXPECT_STREQ("iso-8859-1", user.characterEncoding.GetText().GetText());
    EXPECT_EQ(0, Shown("INFO: Cyrillic (windows-1251) characters detected"));
    // 120 koi8-r pairs come close to the 150 of windows-1251. The warning appears although the
    // user's encoding stands and the detection itself is not announced.
    EXPECT_EQ(1, Shown("WARNING: Character set calculation ambiguous - could be koi8-r"));
    EXPECT_EQ(1, Shown("INFO: Mime encoding detected.  Converting to ANSI"));

    ShownMessages().clear();
    // With this state at 0 the larger count still names the encoding, windows-1251 with 150 over
    // 120, but the detection message must not appear.
    context.fileState.analysisState = 0;
    FC outsideAnalysis;
    outsideAnalysis.AttachContext(&context);
    outsideAnalysis.CalculatePolicies(1);
    EXPECT_STREQ("windows-1251", outsideAnalysis.characterEncoding.GetText().GetText());
    EXPECT_EQ(0, Shown("INFO: Cyrillic (windows-1251) characters detected"));
}

TEST_F(PolicyCalculationTest, AUtf8InputIsNamedNoOtherCharacterSet) {
    // The first two cases use counts that name koi8-r and set the DOS flag when the input is not
    // UTF-8. Here both have to be ignored without a message, and only the UTF-8 pairs may name an
    // encoding.
    const CharsetCase cases[] = {
        {"koi8-r", {{Koi8rPairs, 100}}, "", nullptr},
        {"dos", {{DosPairs, 100}}, "", nullptr},
        {"utf-8", {{Utf8Pairs, 50}}, "UTF-8", "INFO: Unicode (UTF-8) characters detected"},
    };
    for (const CharsetCase& c : cases) {
        const CharsetResult result = CalculateCharacterSet(c, 1);
        EXPECT_EQ(c.encoding, result.encoding) << c.name;
        EXPECT_FALSE(result.dos) << c.name;
        const Messages expected = c.message != nullptr ? Messages{c.message} : Messages{};
        EXPECT_EQ(expected, result.messages) << c.name;
    }
}

TEST_F(PolicyCalculationTest, HeadingKindsFromTheirCounts) {
    // Exactly one kind wins in each case. Three numbered headings suffice on their own but give
    // way to 6 capitalised or 7 embedded ones, and 5 give way to 6 underlined ones. Six
    // capitalised headings lose in turn to 12 underlined ones.
    struct Case {
        int n, u, c, e, m;
        int numbered, underlined, capitalised, embedded, mail;
    } cases[] = {
        {0, 12, 6, 0, 0, 0, 1, 0, 0, 0}, {3, 0, 6, 0, 0, 0, 0, 1, 0, 0},
        {3, 0, 0, 7, 0, 0, 0, 0, 1, 0},  {3, 0, 0, 0, 0, 1, 0, 0, 0, 0},
        {1, 0, 0, 0, 6, 0, 0, 0, 0, 1},  {5, 6, 0, 0, 0, 0, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Context fresh(3, 3);
        FC set;
        set.AttachContext(&fresh);
        AnalysisStatistics& statistics = fresh.fileState.statistics;
        statistics.numberedHeadings = c.n;
        statistics.underlinedHeadings = c.u;
        statistics.capitalisedHeadings = c.c;
        statistics.embeddedHeadings = c.e;
        statistics.mailHeadings = c.m;
        set.CalculatePolicies(0);
        EXPECT_EQ(c.numbered, set.expectNumberedHeadings.GetValue()) << c.n << c.u << c.c;
        EXPECT_EQ(c.underlined, set.expectUnderlinedHeadings.GetValue()) << c.u;
        EXPECT_EQ(c.capitalised, set.expectCapitalisedHeadings.GetValue()) << c.c;
        EXPECT_EQ(c.embedded, set.expectEmbeddedHeadings.GetValue()) << c.e;
        EXPECT_EQ(c.mail, set.addMailHeadersToContentsList.GetValue()) << c.m;
    }
    FC user;
    user.AttachContext(&context);
    user.expectNumberedHeadings.SetValue(1);
    // The fixture's context holds no headings, which by itself would not lead to numbered ones, so
    // the value stands because of this flag.
    user.expectNumberedHeadings.SetSetFlag(1);
    user.CalculatePolicies(0);
    EXPECT_EQ(1, user.expectNumberedHeadings.GetValue());
}

TEST_F(PolicyCalculationTest, HeadingStylesByLevel) {
    AnalysisStatistics& statistics = Statistics();
    Add(statistics.headingLevels[0].indents, 0, 6);
    Add(statistics.headingLevels[1].indents, 2, 4);
    // The two limits come back in the first style in reverse order: the maximum 7 as
    // firstLevelValue and the minimum 1 as secondLevelValue.
    statistics.headingLevels[0].minimumNumber = 1;
    statistics.headingLevels[0].maximumNumber = 7;
    Add(statistics.preHeaderCharacters, '(', 5);
    // ')' with 5 outweighs '.' with 2 and becomes the trailing bracket.
    Add(statistics.postHeaderCharacters, ')', 5);
    Add(statistics.postHeaderCharacters, '.', 2);
    statistics.lettersAfterHeadings = 2;
    policies.CalculatePolicies(0);
    EXPECT_EQ(2, policies.recognisedHeadingLevels);
    EXPECT_EQ(0, policies.headingStyles[0].indent);
    EXPECT_EQ(2, policies.headingStyles[1].indent);
    EXPECT_EQ(7, policies.headingStyles[0].firstLevelValue);
    EXPECT_EQ(1, policies.headingStyles[0].secondLevelValue);
    EXPECT_EQ(7, policies.contentsStyles[0].firstLevelValue);
    // Only two levels are recognised, so slots 3 and 5 show that brackets and the trailing letter
    // are also given to levels without counts of their own, in the heading styles and the contents
    // styles alike.
    for (const HeadingStyle* styles : {policies.headingStyles, policies.contentsStyles}) {
        EXPECT_STREQ("(", styles[3].leadingBrackets.GetText());
        EXPECT_STREQ(")", styles[3].trailingBrackets.GetText());
        EXPECT_EQ(1, styles[5].trailingLetter);
    }
    EXPECT_EQ(0, policies.expectContentsList.GetValue());
}

TEST_F(PolicyCalculationTest, AFirstLevelRightOfTheSecondIsReplaced) {
    AnalysisStatistics& statistics = Statistics();
    // Column 8 is the commonest for the first level, but it lies to the right of the second
    // level's 4. It is rejected with a message, and the level falls back on its next column, 0.
    Add(statistics.headingLevels[0].indents, 8, 6);
    Add(statistics.headingLevels[0].indents, 0, 2);
    Add(statistics.headingLevels[1].indents, 4, 4);
    policies.CalculatePolicies(1);
    EXPECT_EQ(0, policies.headingStyles[0].indent);
    EXPECT_EQ(1, Shown("Policy calculation: Rejecting header level [0] value = 8"));

    ShownMessages().clear();
    Context fresh(3, 3);
    FC set;
    set.AttachContext(&fresh);
    set.errorReportingLevel.SetValue(10);
    fresh.logSink.SetReportCallback(testing::ShowMessage);
    AnalysisStatistics& other = fresh.fileState.statistics;
    Add(other.headingLevels[0].indents, 0, 6);
    // This level has no column besides 8, which lies to the right of the 4 of the level below it.
    // With nothing to fall back on, the calculation reports an ambiguity.
    Add(other.headingLevels[1].indents, 8, 6);
    Add(other.headingLevels[2].indents, 4, 6);
    set.CalculatePolicies(1);
    EXPECT_EQ(1, Shown("Policy Calculation: *** Ambiguity detected for header level 2"));
}

TEST_F(PolicyCalculationTest, ContentsListsAndSecondWordHeadings) {
    AnalysisStatistics& statistics = Statistics();
    // Twelve headings, twelve contents lines and twelve sections agree, so a contents list is
    // expected. It keeps its own indent of 2 although the headings stand at 0.
    Add(statistics.headingLevels[0].indents, 0, 12);
    Add(statistics.contentsLevels[0].indents, 2, 12);
    statistics.sectionCounts[0] = 12;
    statistics.headingLevels[0].secondWordHeadings = 10;
    // The word itself travels as the text of the distribution. Ten of the twelve headings carry
    // it, which is enough to make it the prefix of the level.
    Add(statistics.headingLevels[0].prefixWords, 1, 10, "Chapter");
    policies.CalculatePolicies(0);
    EXPECT_EQ(1, policies.expectContentsList.GetValue());
    EXPECT_EQ(2, policies.contentsStyles[0].indent);
    EXPECT_EQ(1, policies.expectSecondWordHeadings.GetValue());
    EXPECT_EQ(1, policies.headingStyles[0].prefixFlag);
    EXPECT_STREQ("Chapter", policies.headingStyles[0].prefixWord.GetText());

    FC marked;
    Context other(3, 3);
    marked.AttachContext(&other);
    // This one flag does without any counts: a list found in the file is expected and also noted
    // as marked for the file.
    other.fileState.statistics.contentsListFound = 1;
    marked.CalculatePolicies(0);
    EXPECT_EQ(1, marked.expectContentsList.GetValue());
    EXPECT_EQ(1, marked.contentsListMarkedForFile);
}

TEST_F(PolicyCalculationTest, NumberedParagraphLevels) {
    AnalysisStatistics& statistics = Statistics();
    Add(statistics.headingLevels[0].indents, 0, 12);
    Add(statistics.headingLevels[1].indents, 4, 12);
    // Seven of twelve headings make the level one of numbered paragraphs, but six of twelve do
    // not: exactly half is not enough.
    statistics.headingLevels[1].numberedParagraphs = 7;
    Add(statistics.headingLevels[2].indents, 8, 12);
    statistics.headingLevels[2].numberedParagraphs = 6;
    policies.CalculatePolicies(0);
    EXPECT_EQ(1, policies.headingStyles[1].numberedParagraph);
    EXPECT_EQ(0, policies.headingStyles[2].numberedParagraph);
}

TEST_F(PolicyCalculationTest, NoIndentPositionsUnderARuleSet) {
    policies.ruleSet = kZuzRuleSet;
    // Ten indents at column 8 are ignored under the rule set, so 0 stays the only position.
    Add(Statistics().indents, 8, 10);
    policies.CalculatePolicies(0);
    EXPECT_EQ(1, policies.indentPositionCount);
    EXPECT_EQ(0, policies.indentPositions[0]);
}

} // namespace
} // namespace vpg
