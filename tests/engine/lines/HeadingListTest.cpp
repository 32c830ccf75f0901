/*
 * Checks the list that stores headings and anchors under normalised keys, and the helpers that
 * turn its entries into link targets. Tests fill a list of the context, then ask for a best match,
 * a match count or the fields of an entry. The heading list serves the plain cases, and the
 * separate anchor list serves those with the duplicate check switched off. Entries are addressed
 * by a 0-based index in the order they were added, so the order of the Add calls decides the
 * expected numbers. Searches compare keys rather than texts, and can be limited to entries near a
 * given line.
 */
#include "engine/lines/HeadingList.h"
#include "engine/lines/ContentsListSwitches.h"
#include "engine/lines/HeadingSearch.h"

#include "LineTestSupport.h"
#include "tests/foundation/CpuStopwatch.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace vpg {
namespace {

class HeadingListTest : public ::testing::Test, public LineTestBase {
protected:
    // The name part "manual" comes back in later tests as the file name stored in an entry, as the
    // file of a found heading and as a prefix of an anchor name.
    HeadingListTest() {
        SetPass(Contents);
        context.fileState.inputNamePart = "manual";
    }

    HeadingList& List() { return context.fileState.headingList; }

    // Passes one text as both the full text and the heading text, and uses it as the anchor too
    // unless another is given. Everything goes into block 0, so only the line tells positions
    // apart.
    void Add(int type, const char* text, int line, const char* anchor = nullptr) {
        String a, b, c;
        List().Add(fc, type, String(text), String(text), String(anchor ? anchor : text),
                   LinePosition(0, line), a, b, c);
    }

    std::string Key(const char* text) {
        String key;
        HeadingList::MakeKey(fc, String(text), key);
        return key.GetText();
    }

    // The 0-based index of the best entry for the text, or -1.
    int Best(const char* text, const char* second, int useDistance, int line) {
        // Callers pass line -1 to search without a position; the distance is then ignored even if
        // useDistance is 1.
        int index = -1;
        int count = 0;
        List().FindBest(fc, String(text), String(second), useDistance, LinePosition(0, line), index,
                        count);
        return index;
    }
};

TEST_F(HeadingListTest, KeysIgnoreCaseBracketsQuotesAndBlankRuns) {
    // Blanks at the ends go and runs of them shrink to one, but a tab is kept. Only the bracket
    // and quote characters themselves are dropped, not what they enclose: "<b>&amp;" loses "<",
    // ">" and "&" and leaves "bamp;".
    const struct {
        const char* text;
        const char* key;
    } cases[] = {
        {"Introduction", "introduction"},
        {"  The   BIG\tpicture ", "the big\tpicture"},
        {"(Scope) [of] \"this\" 'work'", "scope of this work"},
        {"*bold* _under_ `tick` <b>&amp;", "bold under tick bamp;"},
        {"\x93Smart\x94 quotes", "smart quotes"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Key(c.text), c.key) << c.text;
    }
}

TEST_F(HeadingListTest, KeysOfAUtf8InputFoldItsCharactersNotItsBytes) {
    // With the flag set, the three-byte quotes vanish as whole characters, the two-byte no-break
    // space becomes a blank and the long dash a hyphen, while the accented letters keep their
    // bytes. With it cleared, the single bytes 0x93, 0x94 and 0xA0 are folded instead.
    context.fileState.utf8Input = 1;
    EXPECT_EQ(Key("\xE2\x80\x9CSmart\xE2\x80\x9D\xC2\xA0quotes"), "smart quotes");
    EXPECT_EQ(Key("Caf\xC3\xA9 \xE2\x80\x93 voil\xC3\xA0"), "caf\xC3\xA9 - voil\xC3\xA0");
    context.fileState.utf8Input = 0;
    EXPECT_EQ(Key("\x93Smart\x94\xA0quotes"), "smart quotes");
}

TEST_F(HeadingListTest, LongTextsMatchIgnoringBlanksShortOnesOnlyExactly) {
    // Without blanks both entries read "abcde", so a search that ignores blanks could take either;
    // the one added first wins. An empty text matches nothing.
    Add(120, "ab c de", 10);
    Add(120, "ab cde", 20);
    EXPECT_EQ(Best("A BC DE", "", 0, -1), 0); // three words: blanks may differ
    EXPECT_EQ(Best("a bcde", "", 0, -1), -1); // two words: exact only
    EXPECT_EQ(Best("AB CDE", "", 0, -1), 1);
    EXPECT_EQ(Best("", "", 0, -1), -1);
}

TEST_F(HeadingListTest, SearchesWithoutADistanceCountEntriesAddedBetweenThem) {
    // The first match and the number of matches of a search without a
    // distance, for each way of matching one key.
    auto search = [this](const char* key, int strictness, int keyLevel) {
        // Strictness 1 lets blanks differ and 0 wants the exact key; key level 1 also looks at the
        // anchor. The far match stays -1 because no distance is used.
        int nearMatch = -1;
        int farMatch = -1;
        int count = 0;
        List().FindInRange(fc, strictness, keyLevel, 0, String(key), LinePosition(), nearMatch,
                           farMatch, count);
        EXPECT_EQ(farMatch, -1) << key;
        return std::pair<int, int>(nearMatch, count);
    };
    using Found = std::pair<int, int>;
    EXPECT_EQ(search("ab c de", 1, 0), Found(-1, 0));
    Add(120, "ab c de", 10, "ab cd e");
    EXPECT_EQ(search("ab c de", 1, 0), Found(0, 1));
    // The entry has this text only as its anchor, so key level 0 must not find it.
    EXPECT_EQ(search("ab cd e", 0, 0), Found(-1, 0));
    Add(120, "abc de", 20);
    Add(120, "ab cd e", 30);
    Add(120, "ab c de", 40);
    // The same key again, and the same key matched another way.
    EXPECT_EQ(search("ab c de", 1, 0), Found(0, 3));
    EXPECT_EQ(search("ab c de", 0, 0), Found(0, 2));
    EXPECT_EQ(search("ab cd e", 0, 1), Found(0, 2)); // the first entry by its anchor
    EXPECT_EQ(search("ab cd e", 0, 0), Found(2, 1));
    // Adding after a search must show up in the next one: the exact count for this key goes from 1
    // to 2, and the count that ignores blanks from 3 to 4.
    Add(120, "ab cd e", 50);
    EXPECT_EQ(search("ab cd e", 0, 0), Found(2, 2));
    EXPECT_EQ(search("ab cd e", 0, 1), Found(0, 3));
    EXPECT_EQ(search("ab c de", 1, 0), Found(0, 4));
    EXPECT_EQ(search("", 1, 1), Found(-1, 0));
    // Clearing must also drop whatever earlier searches learned. The entry added afterwards gets
    // index 0 again and is counted once.
    List().Clear();
    EXPECT_EQ(search("ab c de", 1, 0), Found(-1, 0));
    Add(120, "ab c de", 60);
    EXPECT_EQ(search("ab c de", 1, 0), Found(0, 1));
}

TEST_F(HeadingListTest, NearHeadingsArePreferredAndFarOnesPassedOver) {
    Add(120, "Results", 10, "first");
    Add(120, "Results", 210, "second");
    EXPECT_EQ(List().pGetEntry(1)->duplicateNumber, 1);
    int nearMatch = -1;
    int farMatch = -1;
    int count = 0;
    List().FindInRange(fc, 0, 0, 1, String("results"), LinePosition(0, 213), nearMatch, farMatch,
                       count);
    EXPECT_EQ(nearMatch, 1);
    EXPECT_EQ(farMatch, -1);
    EXPECT_EQ(count, 1);
    List().FindInRange(fc, 0, 0, 1, String("results"), LinePosition(0, 260), nearMatch, farMatch,
                       count);
    EXPECT_EQ(nearMatch, -1);
    EXPECT_EQ(farMatch, 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Best("Results", "", 1, 260), 1);
    EXPECT_EQ(Best("Results", "", 1, -1), 0);   // no position: no distance
    EXPECT_EQ(Best("Results", "", 1, 500), -1); // both too far
    // With the distance switched off the line plays no part, and the first of the two entries is
    // taken.
    EXPECT_EQ(Best("Results", "", 0, 500), 0);
}

TEST_F(HeadingListTest, SearchesNearALineSeeEntriesUpToAHundredLinesAwayInAnyOrder) {
    // Three entries in line order, then one added at an earlier line and
    // one of another block: the last two put the key's entries out of order.
    struct Found {
        int nearMatch, farMatch, count;
        bool operator==(const Found&) const = default;
    };
    auto search = [this](int block, int line) {
        // The fields start at 0, a valid index, so an expected -1 proves that the search wrote it.
        Found found{};
        List().FindInRange(fc, 0, 0, 1, String("results"), LinePosition(block, line),
                           found.nearMatch, found.farMatch, found.count);
        return found;
    };
    Add(120, "Results", 100);
    Add(120, "Results", 200);
    Add(120, "Results", 300);
    const struct {
        int block, line;
        Found found;
    } inOrder[] = {
        {0, 200, {1, 2, 3}},   {0, 201, {1, 2, 2}},  {0, 99, {0, -1, 1}},
        {0, 401, {-1, -1, 0}}, {0, 303, {2, -1, 1}}, {1, 50, {0, -1, 3}},
    };
    for (const auto& c : inOrder) {
        EXPECT_TRUE(search(c.block, c.line) == c.found) << c.block << "/" << c.line;
    }
    Add(120, "Results", 150);
    String a, b, c;
    List().Add(fc, 120, String("Results"), String("Results"), String("Results"),
               LinePosition(2, 160), a, b, c);
    EXPECT_TRUE(search(0, 152) == (Found{3, 1, 4})); // 100, 200, 150 and the other block's
    EXPECT_TRUE(search(0, 260) == (Found{4, 2, 3})); // 200, 300 and the other block's
    // The four entries of block 0 count as near from block 2 whatever their line, so entry 0 comes
    // before entry 4, which is only 2 lines away.
    EXPECT_TRUE(search(2, 158) == (Found{0, -1, 5}));
}

TEST_F(HeadingListTest, AnchorsMatchAtKeyLevelOneOrThroughTheSecondText) {
    // Underscores are dropped when keys are made, so the anchor and the searched text meet as
    // "starthere".
    Add(120, "Getting started", 10, "start_here");
    EXPECT_EQ(Best("start_here", "", 0, -1), 0);        // key level 1 without a second text
    EXPECT_EQ(Best("Missing", "start_here", 0, -1), 0); // second search by the anchor
    EXPECT_EQ(Best("Missing", "nowhere", 0, -1), -1);
}

TEST_F(HeadingListTest, DuplicatesAreReportedNumberedAndNeverAddedTwiceAtOnePosition) {
    // The same heading at the same position is taken as one: the second call adds nothing and
    // reports nothing.
    Add(120, "Configuration of the system", 12);
    Add(120, "Configuration of the system", 12);
    EXPECT_EQ(List().GetCount(), 1);
    EXPECT_TRUE(Reported().empty());
    // At a new position the heading is stored, and its anchor gets the number of earlier ones as a
    // suffix to stay unique. The warnings name the first position, 0/12, each time, and shorten
    // the long text.
    Add(120, "Configuration of the system", 40);
    Add(120, "Configuration of the system", 80);
    ASSERT_EQ(List().GetCount(), 3);
    EXPECT_STREQ(List().pGetEntry(1)->GetAnchorName().GetText(), "Configuration of the system_1");
    EXPECT_STREQ(List().pGetEntry(2)->GetAnchorName().GetText(), "Configuration of the system_2");
    ASSERT_EQ(Reported().size(), 2u);
    EXPECT_EQ(Reported()[0],
              "WARNING: 1 duplicate heading(s) \"Configuration of ...\" found at 0/12 and 0/40");
    EXPECT_EQ(Reported()[1],
              "WARNING: 2 duplicate heading(s) \"Configuration of ...\" found at 0/12 and 0/80");
    // With the check off, even the same text at the same position is stored twice.
    context.fileState.anchorList.noDuplicateCheck = 1;
    String a, b, c;
    context.fileState.anchorList.Add(fc, -3, String("x"), String("x"), String("x"),
                                     LinePosition(0, 5), a, b, c);
    context.fileState.anchorList.Add(fc, -3, String("x"), String("x"), String("x"),
                                     LinePosition(0, 5), a, b, c);
    EXPECT_EQ(context.fileState.anchorList.GetCount(), 2);
}

// A list without the duplicate check is not searched as it is filled: it
// must still find every entry once it is, and after being cleared only the
// entries added since.
TEST_F(HeadingListTest, AListFilledWithoutSearchesFindsItsEntriesWhenSearched) {
    HeadingList& anchors = context.fileState.anchorList;
    anchors.noDuplicateCheck = 1;
    String a, b, c;
    // Entry i is named "p" plus i and stands at line i + 1, so "p599" has index 599. No search
    // runs until all 600 are in.
    for (int i = 0; i < 600; ++i) {
        const String name((std::string("p") + std::to_string(i)).c_str());
        anchors.Add(fc, -3, name, name, name, LinePosition(0, i + 1), a, b, c);
    }
    int index = -1;
    int count = 0;
    EXPECT_NE(anchors.FindBest(fc, String("P599"), String(), 0, LinePosition(), index, count),
              nullptr);
    EXPECT_EQ(index, 599);
    // This entry arrives after the first search. The next one must count it together with the "p7"
    // from the loop, which makes 2.
    anchors.Add(fc, -3, String("p7"), String("p7"), String("p7"), LinePosition(0, 900), a, b, c);
    anchors.FindBest(fc, String("p7"), String(), 0, LinePosition(), index, count);
    EXPECT_EQ(count, 2);
    anchors.Clear();
    anchors.Add(fc, -3, String("late"), String("late"), String("late"), LinePosition(0, 3), a, b,
                c);
    EXPECT_EQ(anchors.FindBest(fc, String("p7"), String(), 0, LinePosition(), index, count),
              nullptr);
    anchors.FindBest(fc, String("late"), String(), 0, LinePosition(), index, count);
    EXPECT_EQ(index, 0);
}

// An anchor's key and section-number texts read as its text, and the entries
// of one output file as its name, whether shared or kept apart.
TEST_F(HeadingListTest, TextsThatReadAlikeStayCorrectWhenShared) {
    HeadingList& anchors = context.fileState.anchorList;
    anchors.noDuplicateCheck = 1;
    String a, b, c;
    anchors.Add(fc, -3, String("p1"), String("p1"), String("p1"), LinePosition(0, 1), a, b, c);
    // The capital makes text and key differ, "Q2" against "q2", whereas "p1" reads the same in
    // both. An entry that shares its text with its key must tell these two cases apart.
    anchors.Add(fc, -3, String("Q2"), String("Q2"), String("Q2"), LinePosition(0, 2), a, b, c);
    // The name part changes between two calls of Add. The entries made before must keep "manual".
    context.fileState.inputNamePart = "other";
    anchors.Add(fc, -3, String("p3"), String("p3"), String("p3"), LinePosition(0, 3), a, b, c);
    const HeadingEntry& first = *anchors.pGetEntry(0);
    const HeadingEntry& second = *anchors.pGetEntry(1);
    EXPECT_STREQ(first.headingKey.GetText(), "p1");
    EXPECT_STREQ(second.headingText.GetText(), "Q2");
    EXPECT_STREQ(second.headingKey.GetText(), "q2");
    // EXPECT_EQ on character pointers compares addresses, so this asks for one shared copy of the
    // file name; EXPECT_STREQ on the next line compares the characters.
    EXPECT_EQ(first.fileName.GetText(), second.fileName.GetText());
    EXPECT_STREQ(second.fileName.GetText(), "manual");
    EXPECT_STREQ(anchors.pGetEntry(2)->fileName.GetText(), "other");
}

TEST_F(HeadingListTest, TheDuplicateWarningOfTheContentsPassReachesTheLog) {
    SourceLine current;
    current.SetStartPosition(LinePosition(0, 9));
    // The tracker keeps a pointer to this local line, so the line has to outlive the calls of Add
    // below.
    context.pGetTracker()->currentLine = &current; // a line would only annotate it
    context.pGetTracker()->position = LinePosition(0, 9);
    Add(120, "Notes", 3);
    Add(120, "Notes", 9);
    ASSERT_EQ(Reported().size(), 1u);
    // The message carries the positions of both entries and no line prefix, although the tracker
    // has a current line.
    EXPECT_EQ(Reported()[0], "WARNING: 1 duplicate heading(s) \"Notes\" found at 0/3 and 0/9");
}

TEST_F(HeadingListTest, AnEntryHoldsItsTextsKeysAndNumbers) {
    String a("Ann"), b("1 May"), c("ann@example.org");
    // The first text is the full one with its tags, the second the heading text, the third the
    // anchor. They differ on purpose, so that each stored field can be traced to its source.
    List().Add(fc, 102, String("3.2.  <B>Results</B>   of  tests"), String(" 3.2. Results  (2) "),
               String("Section_3.2"), LinePosition(0, 44), a, b, c);
    const HeadingEntry& entry = *List().pGetEntry(0);
    EXPECT_EQ(entry.type, 102);
    EXPECT_STREQ(entry.GetFullText().GetText(), "3.2. <B>Results</B> of tests");
    EXPECT_STREQ(entry.headingText.GetText(), "3.2. Results (2)");
    // The title is the heading text without its leading section number, and the number itself is
    // kept without its last dot.
    EXPECT_STREQ(entry.GetTitle().GetText(), "Results (2)");
    EXPECT_STREQ(entry.sectionNumber.GetText(), "3.2");
    EXPECT_STREQ(entry.secondWord.GetText(), "Results");
    EXPECT_STREQ(entry.headingKey.GetText(), "3.2. results 2");
    // The key of the full text loses only the angle brackets, so the tag letters stay:
    // "bresults/b". The untagged key below drops the whole tags.
    EXPECT_STREQ(entry.fullTextKey.GetText(), "3.2. bresults/b of tests");
    EXPECT_STREQ(entry.untaggedKey.GetText(), "3.2. results of tests");
    EXPECT_STREQ(entry.titleKey.GetText(), "results 2");
    EXPECT_STREQ(entry.anchorKey.GetText(), "section3.2");
    EXPECT_EQ(entry.fullTextKeyIsHeadingKey, 0);
    EXPECT_STREQ(entry.callerTexts[2].GetText(), "ann@example.org");
    EXPECT_STREQ(entry.fileName.GetText(), "manual");
    EXPECT_EQ(entry.position, LinePosition(0, 44));
    // The stored index counts from 1, while pGetEntry counts from 0.
    EXPECT_EQ(entry.index, 1);
    EXPECT_EQ(Best("3.2. results of tests", "", 0, -1), 0); // by the untagged key
}

TEST_F(HeadingListTest, TextsAndKeysEqualToTheHeadingsAreKeptOnceAndStillFound) {
    // The double blank collapses, so full text, title and heading text are equal. The anchor
    // differs only in case: its name must be kept as written, but its key equals the heading key.
    Add(120, "Plans  for May", 3, "plans for MAY");
    Add(120, "Budget", 9, "budget_2");
    Add(120, "Plans for May", 30);
    const HeadingEntry& same = *List().pGetEntry(0);
    EXPECT_STREQ(same.headingText.GetText(), "Plans for May");
    // Comparing addresses shows that the getter hands out the heading text itself and not an equal
    // copy.
    EXPECT_EQ(&same.GetFullText(), &same.headingText);
    EXPECT_EQ(&same.GetTitle(), &same.headingText);
    EXPECT_EQ(same.fullText.GetLength() + same.title.GetLength(), 0);
    EXPECT_STREQ(same.GetAnchorName().GetText(), "plans for MAY"); // case kept
    const HeadingEntry& repeated = *List().pGetEntry(2);
    // The repeated heading got the suffix "_1", so its anchor name can no longer be taken from the
    // heading text.
    EXPECT_EQ(repeated.anchorNameIsHeadingText, 0);
    EXPECT_STREQ(repeated.GetAnchorName().GetText(), "Plans for May_1");
    EXPECT_STREQ(same.headingKey.GetText(), "plans for may");
    EXPECT_EQ(same.fullTextKeyIsHeadingKey + same.untaggedKeyIsHeadingKey +
                  same.anchorKeyIsHeadingKey + same.titleKeyIsHeadingKey,
              4);
    // A key equal to the heading key leaves its own field empty and sets a flag. Code that reads
    // the field directly would see an empty key, so it has to go through the getters below.
    for (const PooledText* key :
         {&same.fullTextKey, &same.untaggedKey, &same.anchorKey, &same.titleKey}) {
        EXPECT_EQ(key->GetLength(), 0);
    }
    for (const PooledText* key : {&same.GetFullTextKey(), &same.GetUntaggedKey(),
                                  &same.GetAnchorKey(), &same.GetTitleKey()}) {
        EXPECT_EQ(key, &same.headingKey);
    }
    const HeadingEntry& other = *List().pGetEntry(1);
    EXPECT_EQ(other.anchorKeyIsHeadingKey, 0);
    EXPECT_STREQ(other.GetAnchorKey().GetText(), "budget2");
    EXPECT_EQ(Best("PLANS FOR MAY", "", 0, -1), 0);
    EXPECT_EQ(Best("plans  for  may", "plans for may", 0, -1), 0);
    // The first text matches nothing, so the second one is looked up among the anchors, where
    // "budget_2" has the key "budget2".
    EXPECT_EQ(Best("nothing", "budget2", 0, -1), 1); // by the anchor key
}

TEST_F(HeadingListTest, RuleSetsOneAndTwoPutTheFileNameBeforeTheAnchor) {
    // The file name part set by the fixture is joined to the anchor with an underscore, "manual"
    // and "scope" giving "manual_scope".
    fc.ruleSet = kQuistelRuleSet;
    Add(120, "Scope", 3, "scope");
    EXPECT_STREQ(List().pGetEntry(0)->GetAnchorName().GetText(), "manual_scope");
}

TEST_F(HeadingListTest, HeadingsAreFoundByTextSectionNumberOrTitle) {
    fc.outputExtension = ".pdf";
    Add(102, "3.2. Results", 40);
    Add(111, "Overview", 50);
    String file, extension;
    HeadingEntry* entry = nullptr;
    // Type 152 is a contents entry, yet it finds the heading of type 102. The file name and the
    // extension are returned along with the entry.
    EXPECT_EQ(FindHeadingByText(String("3.2. RESULTS"), 152, fc, context, 0, LinePosition(), file,
                                extension, entry),
              1);
    EXPECT_EQ(entry, List().pGetEntry(0));
    EXPECT_STREQ(file.GetText(), "manual");
    EXPECT_STREQ(extension.GetText(), ".pdf");
    EXPECT_EQ(FindHeadingByText(String("3.2 Findings"), 152, fc, context, 0, LinePosition(), file,
                                extension, entry),
              1); // by its section number
    EXPECT_EQ(entry, List().pGetEntry(0));
    // No heading has this text or the number 3.3, so the result is 0 and the warning is left in
    // the message buffer.
    EXPECT_EQ(FindHeadingByText(String("3.3 Findings"), 102, fc, context, 0, LinePosition(), file,
                                extension, entry),
              0);
    EXPECT_STREQ(fc.messageBuffer.GetText(), "WARNING: Failed to match heading \"3.3 Findings\"");
    // The type is handed over as a variable, and it must still be 111 after the call.
    int type = 111;
    String link;
    EXPECT_EQ(
        FindHeadingTarget(fc, 0, LinePosition(), type, String("overview"), file, extension, link),
        List().pGetEntry(1));
    EXPECT_EQ(type, 111);
    EXPECT_STREQ(link.GetText(), "overview");
    type = 102;
    EXPECT_NE(FindHeadingTarget(fc, 0, LinePosition(), type, String("3.2. Results"), file,
                                extension, link),
              nullptr);
    // For a numbered heading the link is built from the section number, not from the anchor text
    // "3.2. Results" the entry was added with.
    EXPECT_STREQ(link.GetText(), "Section_3.2");
}

TEST_F(HeadingListTest, ContentsTypesBecomeHeadingTypes) {
    // A contents entry of level n, 150 + n, becomes the heading type 100 + n, so 153 gives 103.
    // The values 150 and 160 come back unchanged.
    EXPECT_EQ(ContentsTypeToHeadingType(153), 103);
    EXPECT_EQ(ContentsTypeToHeadingType(151), 101);
    EXPECT_EQ(ContentsTypeToHeadingType(160), 160);
    EXPECT_EQ(ContentsTypeToHeadingType(150), 150);
}

TEST_F(HeadingListTest, ContentsListSwitchesFollowThePolicies) {
    // An expected list that may be reused sets switch 3, an external file switch 2, a split switch
    // 1 and a plain added list switch 0. Splitting counts only with several output files: with
    // split level 2, three files give switch 1 but one file gives switch 0. A directive in the
    // source sets switches 4 and 5 instead.
    const struct {
        int expect, useExisting, add, external, splitLevel, files, directive;
        int switches[kContentsListSwitches];
    } cases[] = {
        {1, 1, 1, 0, 0, 1, 0, {0, 0, 0, 1, 0, 0}}, {0, 1, 1, 0, 0, 1, 0, {1, 0, 0, 0, 0, 0}},
        {0, 0, 1, 1, 0, 1, 0, {0, 0, 1, 0, 0, 0}}, {0, 0, 1, 0, 2, 3, 0, {0, 1, 0, 0, 0, 0}},
        {0, 0, 1, 0, 2, 1, 0, {1, 0, 0, 0, 0, 0}}, {0, 0, 0, 0, 0, 1, 0, {0, 0, 0, 0, 0, 0}},
        {0, 0, 1, 0, 2, 3, 1, {0, 0, 0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        fc.expectContentsList.SetValue(c.expect);
        fc.useAnyExistingContentsList.SetValue(c.useExisting);
        fc.addContentsList.SetValue(c.add);
        fc.generateExternalContentsFile.SetValue(c.external);
        fc.splitLevel.SetValue(c.splitLevel);
        context.fileState.outputFiles.resize(c.files);
        context.fileState.contentsListDirectiveSeen = c.directive;
        SetContentsListSwitches(fc);
        for (int i = 0; i < kContentsListSwitches; ++i) {
            EXPECT_EQ(context.fileState.contentsListSwitches[i], c.switches[i])
                << &c - cases << " switch " << i;
        }
    }
}

TEST_F(HeadingListTest, TensOfThousandsOfHeadingsAreAddedAndFoundQuickly) {
    const CpuStopwatch stopwatch;
    const int headings = 40000;
    for (int i = 1; i <= headings; ++i) {
        const std::string text = "Heading number " + std::to_string(i);
        Add(120, text.c_str(), i);
    }
    // Each repeat gets a line of its own; at a shared position it would be dropped and the count
    // would fall short.
    for (int i = 0; i < 2000; ++i) {
        Add(120, "Reply", headings + 1 + i);
    }
    EXPECT_EQ(List().GetCount(), headings + 2000);
    EXPECT_EQ(List().pGetEntry(headings + 1999)->duplicateNumber, 1999);
    // Heading i has index i - 1, so 39999 is found at 39998.
    EXPECT_EQ(Best("heading  number 39999", "", 1, 39999), 39998);
    // Comparing each new heading with all earlier ones would take about 880 million comparisons
    // for 42000 entries. The limit is there to catch that kind of growth, not small changes in
    // speed.
    EXPECT_LT(stopwatch.Seconds(), 10.0);
}

} // namespace
} // namespace vpg
