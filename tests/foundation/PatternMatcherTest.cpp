/*
 * Exercises PatternMatcher and PatternReplacer, which derives from it. Patterns are added first,
 * then Scan or Run goes through a text with optional ScanOptions and a length, where -1 takes the
 * whole text, and returns the number of actions. pGetResult then gives the edited text, or an
 * empty string when nothing matched. Callback patterns hand the state of the match, the work text
 * and the scan position to a function whose return value steers the scan. The rest covers limits
 * on endless rescans, pattern validation and character classes.
 */
#include "foundation/PatternMatcher.h"
#include "foundation/PatternReplacer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg {
namespace {

// One row for either engine. What a null expectation means depends on the table: the replacer test
// wants no match at all, the matcher test an unchanged text.
struct ReplaceCase {
    // A % with a class letter stands for one character of that class, ? with a class letter for a
    // run of them, and ** for a run of anything. | makes the next special character literal, and
    // |n and |t are newline and tab.
    const char* pattern;
    int type;
    const char* replacement;
    int caseSensitive;
    const char* text;
    const char* expected; // nullptr: nothing matches
};

// One pattern run by a PatternReplacer without options.
std::string RunOne(const ReplaceCase& c, int* count) {
    PatternReplacer replacer;
    EXPECT_NE(replacer.AddPattern(c.type, c.pattern, c.replacement, c.caseSensitive), nullptr)
        << c.pattern;
    *count = replacer.Run(c.text, nullptr, -1);
    // The text is copied into the returned string before the local replacer is destroyed.
    return replacer.pGetResult();
}

// The AB, AAB and AAAB rows show that attempts run side by side, and that a character which breaks
// one does not start another. Over "aaab", the attempt from index 0 breaks at index 2 while the
// one from index 1 goes on to match "aab", giving "a#". Over "xaab", the attempt from index 1
// breaks at index 2, and no other is left to meet the "b".
TEST(PatternReplacerTest, SinglePatternTable) {
    const ReplaceCase cases[] = {
        {"?1", MatchReplace, "#", 0, "abc 123 d", "abc # d"},
        {"**", MatchReplace, "X", 0, "whole text", "X"},
        {"%A", MatchReplace, "#", 0, "a", nullptr}, // classes test the raw character
        {"%A", MatchReplace, "#", 0, "xAy", "x#y"},
        {"AB", MatchReplace, "#", 0, "xaab", nullptr}, // the second "a" ends the attempt
        {"AB", MatchReplace, "#", 0, "xab", "x#"},
        {"AAB", MatchReplace, "#", 0, "aaab", "a#"},
        {"AAAB", MatchReplace, "#", 0, "aaaaab", "aa#"},
        {"Cat", MatchReplace, "#", 1, "cat Cat", "cat #"},
        {"cat", MatchReplace, "#", 0, "CAT cat", "# #"},
        {"CAT", MatchInsertAfter, "!", 0, "a cat b", "a cat! b"},
        {"CAT", MatchInsertBefore, "!", 0, "a cat b", "a !cat b"},
        {"CAT", MatchDelete, nullptr, 0, "a cat b", "a  b"},
        {"<**>", MatchReplace, "", 0, "a <b> c <de>", "a  c "},
        {"?W", MatchReplace, " ", 0, "a \t\n b", "a b"},
        {"|*%1", MatchReplace, "#", 0, "x*5y", "x#y"},
        {"A|nB", MatchReplace, "#", 0, "a\nb", "#"},
        {"A|tB", MatchReplace, "#", 0, "a\tb", "#"},
        {"*1*1A", MatchReplace, "#", 0, "12a", nullptr}, // adjacent wildcards never advance
        {"?.", MatchReplace, "#", 0, "x...y!", "x#y#"},
        {"%(**%)", MatchReplace, "#", 0, "a[bc]d", "a#d"},
        {"A**B?1C", MatchReplace, "#", 0, "aXB1yB2C", "#"}, // resumes at the earlier "**"
        {"\\a", MatchReplace, "#", 0, "x\\Ay", "x#y"},      // a backslash is an ordinary literal
        {"x", MatchReplace, "#", 0, "", nullptr},
    };
    for (const ReplaceCase& c : cases) {
        int count = 0;
        std::string result = RunOne(c, &count);
        // Without a match the result is empty and not a copy of the input, so a caller has to look
        // at the count before using it.
        if (c.expected == nullptr) {
            EXPECT_EQ(count, 0) << c.pattern << " over " << c.text;
            EXPECT_EQ(result, "") << c.pattern << " over " << c.text;
        } else {
            EXPECT_GT(count, 0) << c.pattern << " over " << c.text;
            EXPECT_EQ(result, c.expected) << c.pattern << " over " << c.text;
        }
    }
}

// Null options and a default ScanOptions are not the same for Run. With null, the table above
// turns "123" as a whole into "#"; here the leading wildcard stays outside the match and just the
// final "3" is replaced.
TEST(PatternReplacerTest, LeadingWildcardOffLeavesTheWildcardOutOfTheMatch) {
    PatternReplacer replacer;
    replacer.AddPattern(MatchReplace, "?1", "#", 0);
    ScanOptions options; // leading wildcard in match off
    EXPECT_EQ(replacer.Run("abc 123 d", &options, -1), 1);
    EXPECT_STREQ(replacer.pGetResult(), "abc 12# d");
}

// Text behind the given length is left out of the result as well as the scan: "abab" with length 2
// gives "a#" and not "a#ab".
TEST(PatternReplacerTest, ExplicitLengthScansOnlyThatPart) {
    PatternReplacer replacer;
    replacer.AddPattern(MatchReplace, "B", "#", 0);
    EXPECT_EQ(replacer.Run("abab", nullptr, 2), 1);
    EXPECT_STREQ(replacer.pGetResult(), "a#");
}

// The replacements are shorter than what they replace, so later matches must be found at shifted
// positions. The count covers both patterns together.
TEST(PatternMatcherTest, ManyPatternsInOnePass) {
    PatternMatcher matcher;
    matcher.AddPattern(MatchReplace, "FOO", "1", 0);
    matcher.AddPattern(MatchReplace, "BAR", "22", 0);
    EXPECT_EQ(matcher.Scan("foo bar foo!", nullptr, -1), 3);
    EXPECT_STREQ(matcher.pGetResult(), "1 22 1!");
}

TEST(PatternMatcherTest, InsertAndDeleteEditTheWorkText) {
    const ReplaceCase cases[] = {
        {"CAT", MatchInsertAfter, "!", 0, "a cat cat", "a cat! cat!"},
        {"CAT", MatchInsertBefore, "!", 0, "a cat cat", "a !cat !cat"},
        {"CAT", MatchDelete, nullptr, 0, "a cat b", "a  b"},
        {"CAT", MatchInsertAfter, nullptr, 0, "a cat b", nullptr}, // nothing to insert
    };
    for (const ReplaceCase& c : cases) {
        PatternMatcher matcher;
        matcher.AddPattern(c.type, c.pattern, c.replacement, c.caseSensitive);
        int count = matcher.Scan(c.text, nullptr, -1);
        // The match was found and counted, so the result is the unchanged text, unlike the empty
        // result of a scan without a match.
        if (c.expected == nullptr) {
            EXPECT_EQ(count, 1) << "an attempted action counts";
            EXPECT_STREQ(matcher.pGetResult(), c.text);
        } else {
            EXPECT_STREQ(matcher.pGetResult(), c.expected) << c.type;
        }
    }
}

// Null text and an empty pattern set are accepted and simply give 0 actions.
TEST(PatternMatcherTest, NothingMatchedLeavesTheResultEmpty) {
    PatternMatcher matcher;
    matcher.AddPattern(MatchReplace, "ZZ", "#", 0);
    EXPECT_EQ(matcher.Scan("abc", nullptr, -1), 0);
    EXPECT_STREQ(matcher.pGetResult(), "");
    EXPECT_EQ(matcher.Scan(nullptr, nullptr, -1), 0);
    PatternMatcher empty;
    EXPECT_EQ(empty.Scan("abc", nullptr, -1), 0);
}

// The second pattern looks for what the first one writes, so the outcome tells where the scan
// resumes after a replacement.
TEST(PatternMatcherTest, RestartRescansButStartsAtIndexOne) {
    ScanOptions options;
    options.singleAction = 1;
    options.resetStates = 1;
    options.restart = 1;
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Xb", "Yb"}, // the new "Y" at index 0 is not found again
        {"aX", "aZ"}, // the new "Y" at index 1 is
    };
    for (const Case& c : cases) {
        PatternMatcher matcher;
        matcher.AddPattern(MatchReplace, "X", "Y", 1);
        matcher.AddPattern(MatchReplace, "Y", "Z", 1);
        matcher.Scan(c.text, &options, -1);
        EXPECT_STREQ(matcher.pGetResult(), c.expected) << c.text;
    }
}

TEST(PatternMatcherTest, ActionsThatRecreateTheirMatchesStillEnd) {
    ScanOptions options;
    options.restart = 1;
    options.leadingWildcardInMatch = 1;
    const std::string text = "1a%?|>> Aa%bWX>W";
    const ScanOptions* choices[] = {nullptr, &options};
    for (const ScanOptions* chosen : choices) {
        PatternMatcher matcher; // inserts before a digit and deletes one: the digit walks on
        matcher.AddPattern(MatchInsertBefore, "1", "RR", 0);
        matcher.AddPattern(MatchDelete, "%1", nullptr, 0);
        matcher.Scan(text.c_str(), chosen, -1);
        // The size itself does not matter. What counts is that the scan comes back at all, with a
        // text that has stopped growing.
        EXPECT_LT(std::string(matcher.pGetResult()).size(), 100000u);
    }
    PatternReplacer replacer; // restarting over an unchanged text finds the same match again
    replacer.AddPattern(MatchInsertBefore, "A", "R", 0);
    int actions = replacer.Run(text.c_str(), &options, -1);
    EXPECT_GT(actions, 0);
    // The limit on work grows with the text: 16 characters plus 256 make 272 times
    // kStepsPerCharacter. The number of actions must stay within it.
    EXPECT_LE(actions, PatternMatcher::kStepsPerCharacter * (static_cast<int>(text.size()) + 256));
}

TEST(PatternMatcherTest, StopOptionEndsAfterTheFirstAction) {
    ScanOptions options;
    options.stop = 1;
    PatternMatcher matcher;
    matcher.AddPattern(MatchReplace, "A", "#", 0);
    EXPECT_EQ(matcher.Scan("aaa", &options, -1), 1);
    EXPECT_STREQ(matcher.pGetResult(), "#aa");
}

// Reaches the callback as an untyped pointer, so RecordMatch must cast it back to exactly this
// type. The result is set before the run and decides what each call tells the engine.
struct CallbackLog {
    std::vector<int> starts;
    std::vector<int> positionsAfter;
    int result = MatchNothingDone;
};

// Leaves the position alone, so that where the scan goes next depends on the returned value and
// not on the callback.
int RecordMatch(PatternMatcher* matcher, MatchPattern*, MatchState* state, CharBuffer*,
                int* position, void* userData) {
    auto* log = static_cast<CallbackLog*>(userData);
    log->starts.push_back(state->start);
    log->positionsAfter.push_back(matcher->GetScanPosition());
    (void)position;
    return log->result;
}

// The callback reports a deletion but edits nothing, so the text comes out unchanged. The starts
// 1, 3, 5 and 7 show that no bracket is skipped or found twice.
TEST(PatternReplacerTest, DeletedResultOfOneCharacterKeepsThePosition) {
    CallbackLog log;
    log.result = MatchDeleted;
    PatternReplacer replacer;
    replacer.AddCallbackPattern(MatchCallReplacer, "<", "", 0, RecordMatch, &log);
    replacer.AddCallbackPattern(MatchCallReplacer, ">", "", 0, RecordMatch, &log);
    EXPECT_EQ(replacer.Run("a<b>c<d>", nullptr, -1), 4);
    EXPECT_EQ(log.starts, (std::vector<int>{1, 3, 5, 7}));
    EXPECT_STREQ(replacer.pGetResult(), "a<b>c<d>");
}

struct SpanLog {
    std::vector<std::pair<int, int>> spans;
};

int KeepFirstMatchGrowing(PatternMatcher*, MatchPattern*, MatchState* state, CharBuffer*,
                          int* position, void* userData) {
    auto* log = static_cast<SpanLog*>(userData);
    log->spans.emplace_back(state->start, state->end);
    *position = state->end;
    // The first call keeps the state alive, so its ** can stretch to a later ">". The second call
    // lets it end.
    return log->spans.size() == 1 ? MatchKeepState : MatchNothingDone;
}

// In "<a>b>c" the state that began at index 0 is reported at the first ">" with end 2 and, having
// been kept, again at the second with end 4.
TEST(PatternMatcherTest, KeptStateGrowsToALaterEnd) {
    SpanLog log;
    PatternMatcher matcher;
    matcher.AddCallbackPattern(MatchCallMatcher, "<**>", nullptr, 0, KeepFirstMatchGrowing, &log);
    EXPECT_EQ(matcher.Scan("<a>b>c", nullptr, -1), 2);
    EXPECT_EQ(log.spans, (std::vector<std::pair<int, int>>{{0, 2}, {0, 4}}));
}

// The digits at indexes 3 and 5 are not reported, since the callback ends the scan at the first
// one.
TEST(PatternReplacerTest, StopResultEndsTheScan) {
    CallbackLog log;
    log.result = MatchStopScan;
    PatternReplacer replacer;
    replacer.AddCallbackPattern(MatchCallReplacer, "%1", "", 0, RecordMatch, &log);
    EXPECT_EQ(replacer.Run("a1b2c3", nullptr, -1), 1);
    EXPECT_EQ(log.starts, (std::vector<int>{1}));
}

// The position is set from the value ReplaceRange returns, so that the scan goes on behind the new
// text. If it met the digits of "[12]" again, they would be put in brackets a second time.
int ReplaceMatchByBrackets(PatternMatcher* matcher, MatchPattern*, MatchState* state,
                           CharBuffer* work, int* position, void*) {
    // The end is the index of the last matched character, hence the + 1. The match is copied out
    // before ReplaceRange changes the work text.
    std::string inner(work->pGetText() + state->start, state->end - state->start + 1);
    std::string text = "[" + inner + "]";
    *position =
        matcher->ReplaceRange(state->start, state->end - state->start + 1, text.c_str()) - 1;
    return MatchReplaced;
}

// Runs the same callback on both engines. The plain matcher is given three options so that "12" is
// one match handled once; the replacer gets the same result with null options.
TEST(PatternReplacerTest, CallbackReplacesThroughReplaceRange) {
    for (int asReplacer : {0, 1}) {
        PatternReplacer replacer;
        PatternMatcher matcher;
        PatternMatcher& engine = asReplacer ? static_cast<PatternMatcher&>(replacer) : matcher;
        int type = asReplacer ? MatchCallReplacer : MatchCallMatcher;
        ASSERT_NE(engine.AddCallbackPattern(type, "?1", "", 0, ReplaceMatchByBrackets, nullptr),
                  nullptr);
        ScanOptions options;
        options.singleAction = 1;
        options.resetStates = 1;
        options.leadingWildcardInMatch = 1;
        if (asReplacer) {
            EXPECT_EQ(replacer.Run("a12b3", nullptr, -1), 2);
        } else {
            EXPECT_EQ(matcher.Scan("a12b3", &options, -1), 2);
        }
        EXPECT_STREQ(engine.pGetResult(), "a[12]b[3]") << asReplacer;
    }
}

// Refusal is reported by a null pointer. A callback type is refused by AddPattern, which has no
// function to go with it, and the matcher's callback type is refused by the replacer even with
// one.
TEST(PatternReplacerTest, AcceptsOnlyItsOwnTypes) {
    PatternReplacer replacer;
    EXPECT_EQ(replacer.AddPattern(MatchCallMatcher, "A", "", 0), nullptr);
    EXPECT_EQ(replacer.AddPattern(MatchCallReplacer, "A", "", 0), nullptr);
    EXPECT_EQ(replacer.AddCallbackPattern(MatchCallMatcher, "A", "", 0, RecordMatch, nullptr),
              nullptr);
    EXPECT_NE(replacer.AddPattern(MatchDelete, "A", nullptr, 0), nullptr);
    EXPECT_EQ(replacer.AddPattern(MatchReplace, "%x", "", 0), nullptr) << "malformed";
}

// A locked set refuses a new pattern with null, but RemoveAllPatterns returns nothing, so the
// count is the way to see that it had no effect.
TEST(PatternMatcherTest, LockedSetCannotChange) {
    PatternMatcher matcher;
    matcher.AddPattern(MatchReplace, "A", "#", 0);
    matcher.SetLocked(1);
    EXPECT_EQ(matcher.AddPattern(MatchReplace, "B", "#", 0), nullptr);
    matcher.RemoveAllPatterns();
    EXPECT_EQ(matcher.GetPatternCount(), 1);
    matcher.SetLocked(0);
    matcher.RemoveAllPatterns();
    EXPECT_EQ(matcher.GetPatternCount(), 0);
}

// In "aaab" the third "a" breaks the partial "aa" and is tried again just as a possible first
// character of "aab". The "b" after it then fails, so nothing is removed, although "aab" does
// occur from index 1.
TEST(PatternReplacerTest, RemoveAllFromInputRetriesOnlyTheFailingCharacter) {
    struct Case {
        const char* text;
        const char* remove;
        int removed;
        const char* expected;
    } cases[] = {
        {"xabyab", "ab", 2, "xy"},
        {"aaab", "aab", 0, "aaab"}, // the partial "aa" stays
        {"abab", "", 0, "abab"},
    };
    for (const Case& c : cases) {
        PatternReplacer replacer;
        std::string text = c.text;
        int removed = -1;
        // Remove from within a callback, where the work text is live.
        struct Request {
            const Case* c;
            int* removed;
        } request{&c, &removed};
        // The lambda captures nothing, because it has to convert to a plain function pointer. The
        // case and the place for the count travel through the user data instead.
        auto callback = [](PatternMatcher* matcher, MatchPattern*, MatchState*, CharBuffer*,
                           int* position, void* data) {
            auto* r = static_cast<Request*>(data);
            *r->removed = static_cast<PatternReplacer*>(matcher)->RemoveAllFromInput(r->c->remove);
            *position = -1;
            return static_cast<int>(MatchReplaced);
        };
        replacer.AddCallbackPattern(MatchCallReplacer, "%*", "", 0, callback, &request);
        ScanOptions options;
        // "%*" matches any single character, so without this the callback would run again on the
        // remaining text and overwrite the count, 2 for "xabyab", with 0.
        options.stop = 1;
        replacer.Run(c.text, &options, -1);
        EXPECT_EQ(removed, c.removed) << c.text;
        EXPECT_STREQ(replacer.pGetResult(), c.expected) << c.text;
    }
}

// 0 means well formed and -1 null or empty. A wrong or absent class letter gives the index just
// behind the two-character item, so "x?q" gives 1 + 2 = 3, and so does "a%" although its text ends
// at 2. A ** refused at the end gives the index where it starts, 3 for "abc**" and 2 for "?1**".
TEST(ValidatePatternTest, Table) {
    struct Case {
        const char* pattern;
        int expected;
    } cases[] = {
        {"%x", 2},   {"abc**", 3}, {"**", 0},   {"", -1},    {nullptr, -1},
        {"|x", 2},   {"|n", 0},    {"?1", 0},   {"a%", 3},   {"a*Wb", 0},
        {"?1**", 2}, {"%***", 0},  {"|||*", 0}, {"*W*1", 0}, {"x?q", 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValidatePattern(c.pattern), c.expected) << (c.pattern ? c.pattern : "(null)");
    }
}

// Members and others are walked as C strings, so the NUL character is not tested. Class W takes
// space, tab and newline but not carriage return.
TEST(MatchPatternTest, ClassesTable) {
    struct Case {
        char letter;
        const char* members;
        const char* others;
    } cases[] = {
        {'(', "(<[{", ")>]}a"},     {')', ")>]}", "(<[{1"}, {'.', "!\"&'(),.:;<>[]{}", "a1 -?"},
        {'1', "0123456789", "a "},  {'A', "AZ", "az1"},     {'a', "az", "AZ1"},
        {'Z', "AZaz", "1 _"},       {'S', " ", "\t\n"},     {'W', " \t\n", "a\r"},
        {'*', "a1 \t\x80\xff", ""},
    };
    for (const Case& c : cases) {
        for (const char* m = c.members; *m; ++m) {
            EXPECT_TRUE(MatchPattern::IsInClass(c.letter, *m)) << c.letter << " " << *m;
        }
        for (const char* o = c.others; *o; ++o) {
            EXPECT_FALSE(MatchPattern::IsInClass(c.letter, *o)) << c.letter << " " << *o;
        }
        if (c.letter != '*') {
            // A byte above ASCII belongs to no class in the table but *, even where it is an
            // accented letter in Latin-1. It is negative where char is signed, so range tests have
            // to cope with that.
            EXPECT_FALSE(MatchPattern::IsInClass(c.letter, '\xe9')) << c.letter;
        }
    }
}

// No time is measured; with 3000000 characters, a cost growing with the square of the length would
// show as a test that hardly ends. Each of the 200000 pieces holds one tag and one number, hence
// 400000 actions, and shrinks to the eight characters "word  # ", so the first 20 characters cover
// two pieces and a half.
TEST(PatternMatcherTest, LongTextStaysLinear) {
    std::string text;
    for (int i = 0; i < 200000; ++i) {
        text += "word <tag> 123 ";
    }
    PatternReplacer replacer;
    replacer.AddPattern(MatchReplace, "<**>", "", 0);
    replacer.AddPattern(MatchReplace, "?1", "#", 0);
    EXPECT_EQ(replacer.Run(text.c_str(), nullptr, -1), 400000);
    EXPECT_EQ(std::string(replacer.pGetResult()).substr(0, 20), "word  # word  # word");
}

} // namespace
} // namespace vpg
