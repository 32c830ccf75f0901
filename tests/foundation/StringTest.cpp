/*
 * Pins down the behaviour of String in small tests on fresh objects, many of them a table of cases
 * run through one loop. The class is held to two views of a text: its length, which may take in
 * NUL bytes, and the C string that ends at the first NUL. Copies, += and Equals follow the second
 * view, while AssignBytes, AppendBytes and AssignAllBytes keep the bytes after a NUL. Most calls
 * report 1 for success and 0 for failure, and many cases also check what a failed call leaves
 * behind. For Replace and GetField, plain reference functions work out the expected answer on
 * longer or odder texts.
 */
#include "foundation/String.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace vpg {
namespace {

// Takes the bytes by length, so a NUL and whatever follows it take part in the comparison.
// EXPECT_STREQ would stop at the NUL and miss a difference behind it.
std::string Text(const String& s) {
    return std::string(s.GetText(), static_cast<std::size_t>(s.GetLength()));
}

// ---- Storage and growth ----

TEST(StringStorageTest, NewStringIsEmptyWithCapacity254) {
    String s;
    EXPECT_EQ(s.GetLength(), 0);
    EXPECT_EQ(s.GetCapacity(), 254);
    EXPECT_STREQ(s.GetText(), "");
}

// A capacity is two less than its allocation, which is a multiple of 256 bytes: 600 needs 602,
// rounded up to 768, and leaves 766. A request above 512 and within 1.25 times the old capacity is
// raised before rounding, by doubling or, for a large string, by half. After 600 that limit is
// 957.5, so 800 is raised while 1000 is only rounded, to 1024, leaving 1022.
TEST(StringStorageTest, ReserveFollowsTheGrowthRule) {
    struct Case {
        int first;    // reserved first (0: none)
        int request;  // then reserved
        int capacity; // resulting capacity
    } cases[] = {
        {0, 600, 766},            // taken as asked: 768-byte allocation
        {600, 800, 1534},         // within 1.25 x 766: doubled to 1532, allocation 1536
        {600, 1000, 1022},        // beyond 1.25 x capacity: taken as asked
        {0, 254, 254},            // within the capacity: unchanged
        {0, 255, 510},            // the next 256-byte step
        {0, 510, 510},            //
        {0, 511, 766},            //
        {300, 512, 766},          // not above 512: taken as asked
        {600000, 700000, 900094}, // slow growth: 1.5 x 600062 = 900093, allocation 900096
    };
    for (const Case& c : cases) {
        String s;
        // Without a first reservation the case starts from the initial capacity of 254.
        if (c.first > 0) {
            s.Reserve(c.first);
        }
        s.Reserve(c.request);
        EXPECT_EQ(s.GetCapacity(), c.capacity) << c.first << " then " << c.request;
    }
}

TEST(StringStorageTest, GrowingKeepsTheText) {
    String s("abc");
    // 5000 is far beyond the first capacity, so the characters have to be carried into a larger
    // buffer.
    s.Reserve(5000);
    EXPECT_STREQ(s.GetText(), "abc");
    EXPECT_EQ(s.GetLength(), 3);
}

// Growing by one 256-byte step at a time would take about 390 growths for 100,000 characters.
// Staying below 20 is possible only if the capacity grows by a factor, which keeps the total
// copying proportional to the length.
TEST(StringStorageTest, RepeatedAppendingGrowsGeometrically) {
    String s;
    int growths = 0;
    int capacity = s.GetCapacity();
    for (int i = 0; i < 100000; ++i) {
        s.AppendChar('x');
        // A change of capacity stands for one growth, since the allocations themselves cannot be
        // seen from here.
        if (s.GetCapacity() != capacity) {
            ++growths;
            capacity = s.GetCapacity();
        }
    }
    EXPECT_EQ(s.GetLength(), 100000);
    EXPECT_LT(growths, 20);
}

TEST(StringStorageTest, CopiesHaveTheirOwnBuffers) {
    String a("hello");
    // The source gets much more room than its text needs. The copy still has 254, so it is sized
    // by the text and not by the capacity of its source.
    a.Reserve(2000);
    String b(a);
    EXPECT_NE(a.GetText(), b.GetText());
    EXPECT_EQ(b.GetCapacity(), 254);
    b.Append("!");
    EXPECT_STREQ(a.GetText(), "hello");
    EXPECT_STREQ(b.GetText(), "hello!");
}

TEST(StringStorageTest, BuffersGivenBackServeNewStringsClean) {
    // Freed first buffers are handed to later strings (more than are kept,
    // grown ones among them): each new string starts empty with the first
    // capacity and keeps its own text.
    {
        std::vector<String> many(3000, String("some text of a line"));
        // One string with a grown buffer and one with a NUL in its text are among those destroyed
        // at the end of this block. Neither the larger capacity nor the old bytes may show up in
        // the strings made next.
        many[7].Reserve(5000);
        many[9].AppendBytes("x\0y", 3);
    }
    std::vector<String> fresh(3000);
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        EXPECT_EQ(fresh[i].GetLength(), 0);
        fresh[i].AppendChar('a');
        EXPECT_EQ(fresh[i].GetCapacity(), 254);
        fresh[i].Append(std::to_string(i).c_str());
    }
    // The texts are read back in a second loop, after the last string has been written. If two
    // strings shared a buffer, the later one would have overwritten the earlier one's number by
    // now.
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        EXPECT_EQ(Text(fresh[i]), "a" + std::to_string(i));
    }
}

TEST(StringStorageTest, ConstructionFromNullAndInteger) {
    // A null text gives an empty string. In the lines below the argument is an int and is written
    // in decimal, so a plain 0 becomes "0" and is not taken for a null pointer.
    EXPECT_STREQ(String(static_cast<const char*>(nullptr)).GetText(), "");
    EXPECT_STREQ(String(-42).GetText(), "-42");
    EXPECT_STREQ(String(0).GetText(), "0");
}

// ---- Assignment and appending ----

TEST(StringAssignTest, AssignCopiesEmptiesAndKeepsOwnBuffer) {
    String s("abc");
    s.Reserve(1000);
    int capacity = s.GetCapacity();
    // Assigning null empties the text and counts as success. The capacity compared below shows
    // that the reserved room is kept for the next text.
    EXPECT_EQ(s.Assign(nullptr), 1);
    EXPECT_STREQ(s.GetText(), "");
    EXPECT_EQ(s.GetCapacity(), capacity);
    s.Assign("xyz");
    EXPECT_EQ(s.Assign(s.GetText()), 1);
    EXPECT_STREQ(s.GetText(), "xyz");
    // Source and destination overlap here: "yz" is moved one place down in the same buffer.
    // Emptying the string or writing the terminator before reading the source would lose the text.
    s.Assign(s.GetText() + 1); // a tail of the string itself
    EXPECT_STREQ(s.GetText(), "yz");
}

TEST(StringAssignTest, AssignBytesKeepsNuls) {
    String s;
    EXPECT_EQ(s.AssignBytes("a\0b", 3), 1);
    EXPECT_EQ(s.GetLength(), 3);
    // Four bytes are compared for a length of three, so the terminating NUL behind the counted
    // bytes is checked too.
    EXPECT_EQ(std::memcmp(s.GetText(), "a\0b", 4), 0);
    EXPECT_EQ(s.AssignBytes("x", -1), 0);
}

// A count of -1 means up to the end, and a count past the end is cut: offset 3 with count 10 in
// "hello" gives "lo". An offset equal to the length is valid and gives an empty text. An offset
// outside the text fails, and the target is emptied then, so the earlier "old" does not survive.
TEST(StringAssignTest, AssignSubstring) {
    struct Case {
        const char* text;
        int offset;
        int count;
        int result;
        const char* expected;
    } cases[] = {
        {"hello", 1, 3, 1, "ell"}, {"hello", 2, -1, 1, "llo"}, {"hello", 5, -1, 1, ""},
        {nullptr, 0, -1, 1, ""},   {"hello", 3, 10, 1, "lo"},  {"hello", 6, 1, 0, ""},
        {"hello", -1, 2, 0, ""},
    };
    for (const Case& c : cases) {
        String s("old");
        EXPECT_EQ(s.AssignSubstring(c.text, c.offset, c.count), c.result) << c.offset;
        EXPECT_STREQ(s.GetText(), c.expected) << c.offset;
        // A string source gives the same pieces from its known length.
        String fromString("old");
        EXPECT_EQ(fromString.AssignSubstring(String(c.text), c.offset, c.count), c.result);
        EXPECT_STREQ(fromString.GetText(), c.expected) << c.offset;
    }
}

TEST(StringAssignTest, AssignSubstringOfAStringEndsAtANulAndMayTakeItsOwnText) {
    String withNul;
    withNul.AssignBytes("ab\0cd", 5);
    String piece("old");
    // Three bytes from offset 1 would be 'b', NUL and 'c'. The NUL ends the piece, so the length
    // is 1 although more bytes were asked for.
    EXPECT_EQ(piece.AssignSubstring(withNul, 1, 3), 1);
    EXPECT_STREQ(piece.GetText(), "b");
    EXPECT_EQ(piece.GetLength(), 1);
    String self("hello");
    // Source and target are one object, so the piece must be taken before the old text is
    // overwritten.
    EXPECT_EQ(self.AssignSubstring(self, 1, 3), 1);
    EXPECT_STREQ(self.GetText(), "ell");
}

TEST(StringAssignTest, AppendingOperators) {
    String s("ab");
    // The result of += can be used to make a further String. That copy keeps "abcd" while s goes
    // on growing below.
    String copy = s += "cd";
    EXPECT_STREQ(s.GetText(), "abcd");
    EXPECT_STREQ(copy.GetText(), "abcd");
    s += String("e");
    s += 12;
    EXPECT_STREQ(s.GetText(), "abcde12");
    // Unlike +=, the + operator builds a new string and leaves its left operand as it was.
    String joined = s + "x";
    EXPECT_STREQ(joined.GetText(), "abcde12x");
    EXPECT_STREQ(s.GetText(), "abcde12");
    EXPECT_STREQ((s + String("y")).GetText(), "abcde12y");
    s.Append(nullptr);
    s.Append("");
    EXPECT_STREQ(s.GetText(), "abcde12");
    // The seven characters must be measured before any is written, because the first one written
    // replaces the NUL that ends the source. The result is fourteen characters long.
    s += s; // appending itself
    EXPECT_STREQ(s.GetText(), "abcde12abcde12");
}

TEST(StringAssignTest, CopiesStopAtAnEmbeddedNulAsAssignDoes) {
    // Copy construction, assignment and += measure the other string from its
    // length; the result must be what the C-string operations give.
    const std::string long300(300, 'x');
    // The NUL stands inside, in front of and behind the text. The 300-character texts do not fit
    // the first capacity of 254, so the copies also have to grow.
    const std::string cases[] = {
        std::string(""),         std::string("abc"),       std::string("a\0b", 3),
        std::string("\0ab", 3),  std::string("ab\0", 3),   long300,
        long300 + '\0' + "tail", std::string("\xBF\x80z"),
    };
    for (const std::string& text : cases) {
        String source;
        source.AssignBytes(text.data(), static_cast<int>(text.size()));
        String expected("old");
        // GetText hands over a C string, so this assignment ends at the first NUL by its nature
        // and gives the result that the three operators are measured against.
        expected.Assign(source.GetText());
        String copied(source);
        String assigned("old");
        assigned = source;
        String appended("<");
        appended += source;
        String appendedExpected("<");
        appendedExpected.Append(source.GetText());
        EXPECT_EQ(Text(copied), Text(expected)) << text.size();
        EXPECT_EQ(Text(assigned), Text(expected)) << text.size();
        EXPECT_EQ(Text(appended), Text(appendedExpected)) << text.size();
        // Copying by the full length could pick a larger buffer than the visible text needs, so
        // the capacities have to agree as well.
        EXPECT_EQ(copied.GetCapacity(), expected.GetCapacity()) << text.size();
    }
    String self("keep\0me");
    // The constructor above takes a C string and stops at "keep". Only AssignBytes brings in the
    // NUL and the "me" behind it, seven bytes together.
    self.AssignBytes("keep\0me", 7);
    String& alias = self;
    self = alias; // assigning itself changes nothing
    // Any other copy of this text would be cut to "keep". Assigning a string to itself must leave
    // the bytes behind the NUL alone.
    EXPECT_EQ(self.GetLength(), 7);
}

TEST(StringAssignTest, CopiesStopAtANulPutInByAnyWrite) {
    // Each write that can place a NUL inside the length: the copies that
    // follow must still stop there.
    String byChar("ab");
    byChar.AppendChar('\0');
    byChar.Append("c"); // appends after the NUL, as C-string appending does not look
    String byReplace("abcd");
    byReplace.ReplaceChar(0, 'c', '\0', 0);
    String byBuffer("abcd");
    // This write goes through a raw pointer after pGetBuffer has returned, so no String method
    // sees the NUL arrive. The copies below must notice it all the same.
    byBuffer.pGetBuffer()[2] = '\0';
    String byInsert("abcd");
    byInsert.InsertChar(2, '\0');
    // Each source now reads "ab" up to its NUL, though the bytes behind it differ. One set of
    // expected lengths therefore serves the four ways of writing: 2 for a copy, 3 behind "<" and 1
    // for the piece from offset 1.
    for (String* source : {&byChar, &byReplace, &byBuffer, &byInsert}) {
        String copied(*source);
        String assigned("old");
        assigned = *source;
        String appended("<");
        appended += *source;
        String piece;
        piece.AssignSubstring(*source, 1, -1);
        EXPECT_STREQ(copied.GetText(), "ab");
        EXPECT_EQ(copied.GetLength(), 2);
        EXPECT_EQ(assigned.GetLength(), 2);
        EXPECT_EQ(appended.GetLength(), 3);
        EXPECT_EQ(piece.GetLength(), 1);
    }
    // A text assigned over the NUL-holding one holds none again.
    byReplace.Assign("xyz");
    String copied(byReplace);
    EXPECT_EQ(copied.GetLength(), 3);
}

TEST(StringAssignTest, ConversionsThatRebuildTheTextKeepItsNul) {
    // Tab expansion, em-dash widening and escape removal build the text anew
    // from its own characters: a NUL among them still ends every copy.
    String tabs;
    tabs.AssignBytes("a\0\tb", 4);
    tabs.ExpandTabs(4);
    String dashes;
    dashes.AssignBytes("a\0\x97", 3);
    dashes.SmartQuotesToAscii(0);
    String escapes;
    // Seven bytes: 'a', NUL, a four-byte escape sequence and 'z'. With the sequence removed, three
    // bytes remain.
    escapes.AssignBytes("a\0\x1B[1mz", 7);
    String message;
    escapes.StripEscapeSequences(nullptr, nullptr, message);
    for (String* source : {&tabs, &dashes, &escapes}) {
        // A length above 2 proves that the conversion itself went past the NUL and kept what
        // follows. Only the copy made next is cut there.
        EXPECT_GT(source->GetLength(), 2);
        String copied(*source);
        EXPECT_EQ(Text(copied), std::string("a"));
    }
    // Without a NUL the rebuilt text is copied whole.
    String plain("a\tb");
    plain.ExpandTabs(4);
    // With tab stops every four columns, the tab after one character becomes three blanks.
    EXPECT_EQ(Text(String(plain)), std::string("a   b"));
}

TEST(StringAssignTest, BlankedNulsAndWholeCopies) {
    String s;
    s.AssignBytes("a\0b\0", 4);
    // BlankNuls reports whether it changed anything. Afterwards the text has no NUL left, so the
    // second call returns 0 and the copy below keeps all four characters.
    EXPECT_EQ(s.BlankNuls(), 1);
    EXPECT_EQ(Text(s), std::string("a b "));
    EXPECT_EQ(s.BlankNuls(), 0);
    String copied(s);
    EXPECT_EQ(copied.GetLength(), 4);
    String whole("old");
    EXPECT_EQ(whole.AssignAllBytes(s), 1);
    EXPECT_EQ(Text(whole), "a b ");
    String withNul;
    withNul.AssignBytes("x\0y", 3);
    EXPECT_EQ(whole.AssignAllBytes(withNul), 1);
    EXPECT_EQ(Text(whole), std::string("x\0y", 3));
    String copyOfWhole(whole); // still stops at the NUL the whole copy kept
    EXPECT_EQ(copyOfWhole.GetLength(), 1);
    // Copying the whole bytes onto the same object must keep them, including those behind the NUL.
    EXPECT_EQ(whole.AssignAllBytes(whole), 1);
    EXPECT_EQ(whole.GetLength(), 3);
}

// A negative count is refused, and so is a null pointer with bytes to read. Null with a count of 0
// is accepted and adds nothing, so the length stays 5 through these three calls.
TEST(StringAssignTest, AppendBytesKeepsNulsAndTakesItsOwnText) {
    String s("ab");
    EXPECT_EQ(s.AppendBytes("c\0d", 3), 1);
    EXPECT_EQ(Text(s), std::string("abc\0d", 5));
    EXPECT_EQ(s.AppendBytes("x", -1), 0);
    EXPECT_EQ(s.AppendBytes(nullptr, 1), 0);
    EXPECT_EQ(s.AppendBytes(nullptr, 0), 1);
    EXPECT_EQ(s.GetLength(), 5);
    String grown;
    const std::string block(200, 'y');
    grown.AppendBytes(block.data(), 200);
    // The result needs 400 characters and the buffer holds 254, so it has to be replaced while the
    // source still points into the old one. The old bytes must stay readable until they are
    // copied. 402 bytes round up to 512, which gives the capacity of 510.
    grown.AppendBytes(grown.GetText(), 200); // its own text, while the buffer grows
    EXPECT_EQ(Text(grown), block + block);
    EXPECT_EQ(grown.GetCapacity(), 510);
}

TEST(StringAssignTest, ClearKeepsTheBuffer) {
    String s("abc");
    EXPECT_EQ(s.Clear(), 1);
    EXPECT_EQ(s.GetLength(), 0);
    EXPECT_EQ(s.ClearExisting(), 1);
    EXPECT_STREQ(s.GetText(), "");
}

// ---- Editing in place ----

TEST(StringEditTest, InsertAndInsertCharCheckThePosition) {
    // A position may run from 0 up to and including the length, where the text is appended. Beyond
    // that, or below 0, the call fails and the string stays as it was.
    struct Case {
        int position;
        int result;
        const char* expected;
    } cases[] = {{0, 1, "XYabc"}, {3, 1, "abcXY"}, {1, 1, "aXYbc"}, {4, 0, "abc"}, {-1, 0, "abc"}};
    for (const Case& c : cases) {
        String s("abc");
        EXPECT_EQ(s.Insert(c.position, "XY"), c.result) << c.position;
        EXPECT_STREQ(s.GetText(), c.expected) << c.position;
        String t("abc");
        EXPECT_EQ(t.InsertChar(c.position, '-'), c.result) << c.position;
    }
}

// The count is cut at the end of the text: position 3 and count 4 in "hello" replace just "lo". A
// null replacement deletes the range, and position 5 with count 0 appends. A bad position changes
// nothing.
TEST(StringEditTest, ReplaceRange) {
    struct Case {
        const char* text;
        int position;
        int count;
        const char* replacement;
        int result;
        const char* expected;
    } cases[] = {
        {"hello", 3, 4, "X", 1, "helX"},        {"hello", 0, 1, "J", 1, "Jello"},
        {"hello", 1, 3, nullptr, 1, "ho"},      {"hello", 5, 0, "!", 1, "hello!"},
        {"hello", 6, 0, "!", 0, "hello"},       {"hello", -1, 1, "!", 0, "hello"},
        {"hello", 2, 1, "LLLL", 1, "heLLLLlo"},
    };
    for (const Case& c : cases) {
        String s(c.text);
        EXPECT_EQ(s.ReplaceRange(c.position, c.count, c.replacement), c.result) << c.position;
        EXPECT_STREQ(s.GetText(), c.expected);
    }
}

// One call of Replace with what it must return, leave as text and count. The last three fields are
// checked separately because a call may return 0 and still have changed the text.
struct ReplaceCase {
    const char* text;
    int start;
    const char* pattern;
    const char* replacement;
    // 0 means no limit. Otherwise it is also the number of matches expected: "one two" with a
    // limit of 2 has one match, which is replaced, but the result is 0.
    int maxCount;
    int caseSensitive;
    int result;
    const char* expected;
    int replaced;
};

// "AAAB" with "aab" needs a second start after the first two letters matched in vain. "aaa" with
// "a" made into "aa" must give six letters and stop, which fails if inserted text is searched
// again. "aaaa" with "aa" gives "bb", since matches do not overlap.
const ReplaceCase ReplaceCases[] = {
    {"AAAB", 0, "aab", "x", 0, 0, 1, "Ax", 1},
    {"aaa", 0, "a", "aa", 0, 1, 1, "aaaaaa", 3},
    {"one two", 0, "two", "2", 2, 1, 0, "one 2", 1},
    {"one two", 0, "six", "6", 0, 1, 1, "one two", 0},
    {"abcabc", 0, "b", "", 0, 1, 1, "acac", 2},
    {"abcabc", 2, "b", "B", 0, 1, 1, "abcaBc", 1},
    {"abcabc", 0, "B", "x", 0, 1, 1, "abcabc", 0},
    {"abcabc", 0, "B", "x", 1, 0, 1, "axcabc", 1},
    {"aaaa", 0, "aa", "b", 0, 1, 1, "bb", 2},
    {"", 0, "a", "b", 3, 1, 1, "", 0},
    {"abc", 4, "a", "b", 0, 1, 0, "abc", 0},
    {"abc", -1, "a", "b", 0, 1, 0, "abc", 0},
    {"abc", 0, "", "b", 0, 1, 0, "abc", 0},
    {"abc", 0, nullptr, "b", 0, 1, 0, "abc", 0},
};

TEST(StringEditTest, ReplaceCases) {
    for (const ReplaceCase& c : ReplaceCases) {
        String s(c.text);
        int counter = 0;
        EXPECT_EQ(s.Replace(c.start, c.pattern, c.replacement, c.maxCount, c.caseSensitive, nullptr,
                            &counter),
                  c.result)
            << c.text << " " << (c.pattern ? c.pattern : "NULL");
        EXPECT_STREQ(s.GetText(), c.expected) << c.text;
        EXPECT_EQ(counter, c.replaced) << c.text;
    }
}

// With a fill character, each matched character is overwritten, so the six letters of "secret"
// become six stars in either case. The replacement may be null then. With neither of the two there
// is nothing to put in, and the call fails.
TEST(StringEditTest, ReplaceWithFillCharacterKeepsTheLength) {
    String s("a secret and a Secret");
    const char fill = '*';
    EXPECT_EQ(s.Replace(0, "secret", nullptr, 0, 0, &fill, nullptr), 1);
    EXPECT_STREQ(s.GetText(), "a ****** and a ******");
    EXPECT_EQ(s.Replace(0, "x", nullptr, 0, 0, nullptr, nullptr), 0);
}

// Left-to-right, non-overlapping replacement that never rescans inserted
// text: what Replace must give on texts of any length.
std::string ReferenceReplace(const std::string& text, int start, const std::string& pattern,
                             const std::string& replacement, int maxCount, bool caseSensitive,
                             int& replaced) {
    // Both sides pass through the same folding, so upper and lower case in the pattern matter only
    // when caseSensitive is set.
    auto fold = [&](char c) { return caseSensitive ? c : static_cast<char>(std::tolower(c)); };
    std::string result = text.substr(0, static_cast<std::size_t>(start));
    std::size_t p = static_cast<std::size_t>(start);
    replaced = 0;
    // maxCount 0 lets the walk go on to the end of the text.
    while (p < text.size() && (maxCount == 0 || replaced < maxCount)) {
        bool match = p + pattern.size() <= text.size();
        for (std::size_t i = 0; match && i < pattern.size(); ++i) {
            match = fold(text[p + i]) == fold(pattern[i]);
        }
        // After a match p moves behind the pattern in the old text, while the replacement goes
        // only to the result. Inserted text is therefore never looked at again, and matches cannot
        // overlap.
        if (match) {
            result += replacement;
            p += pattern.size();
            ++replaced;
        } else {
            result += text[p++];
        }
    }
    // When the limit stops the walk early, the rest is copied as it is. After a full walk p equals
    // the size and this adds nothing.
    return result + text.substr(std::min(p, text.size()));
}

TEST(StringEditTest, ReplaceInLongTextsGivesTheSameResultsAsInShortOnes) {
    // Over 10,000 characters a replacement that changes the length rebuilds the text
    // in one pass; every path must agree with the reference.
    struct Case {
        int start;
        const char* pattern;
        const char* replacement;
        int maxCount;
        int caseSensitive;
    } cases[] = {
        {0, "ab", "", 0, 1},   {3, "AB", "x", 0, 0},    {0, "aab", "Q", 7, 0},
        {5, "b X", "-", 0, 1}, {0, "ab", "abab", 0, 1}, {0, "Xa", "yz", 3, 1},
    };
    std::string shortText = "aab abXaab Xab";
    std::string longText;
    // Whole copies of the 14 characters are added until 12,012 are reached, above the 10,000 at
    // which the other path begins. Matches may also lie across the joins.
    while (longText.size() < 12000) {
        longText += shortText;
    }
    for (const std::string& text : {shortText, longText}) {
        for (const Case& c : cases) {
            int expectedCount = 0;
            std::string expected = ReferenceReplace(text, c.start, c.pattern, c.replacement,
                                                    c.maxCount, c.caseSensitive, expectedCount);
            String s(text.c_str());
            int counter = 0;
            int result = s.Replace(c.start, c.pattern, c.replacement, c.maxCount, c.caseSensitive,
                                   nullptr, &counter);
            EXPECT_EQ(Text(s), expected) << text.size() << " " << c.pattern;
            EXPECT_EQ(counter, expectedCount) << text.size() << " " << c.pattern;
            // The same row can succeed on one text and fail on the other: "aab" occurs twice in
            // the short text, fewer than the 7 asked for, but often enough in the long one.
            EXPECT_EQ(result, c.maxCount > 0 && expectedCount < c.maxCount ? 0 : 1);
        }
    }
}

TEST(StringEditTest, ReplacingInAMegabyteLineIsLinear) {
    // 400,000 matches in a 2 MB line: moving the rest of the text after each
    // match would take minutes.
    std::string line;
    for (int i = 0; i < 400000; ++i) {
        line += "ab<x>";
    }
    // The pattern has three characters, so these replacements delete it, shorten it and lengthen
    // it. Each changes the length of the text.
    for (const char* replacement : {"", "-", "<<y>>"}) {
        String s(line.c_str());
        int counter = 0;
        EXPECT_EQ(s.ReplaceAllCounted("<x>", replacement, 0, 1, &counter), 1);
        EXPECT_EQ(counter, 400000);
        // Each five-character unit keeps its "ab" and gains the replacement, hence 2 plus its
        // length.
        EXPECT_EQ(s.GetLength(), 400000 * (2 + static_cast<int>(std::strlen(replacement))));
    }
}

TEST(StringEditTest, ReplaceWithPatternTakenFromItself) {
    String s("abcabc");
    // The pattern is the second "abc" in the string's own buffer. It must still read "abc" after
    // the first replacement has changed that buffer.
    EXPECT_EQ(s.ReplaceAll(s.GetText() + 3, "x", 0, 1), 1);
    EXPECT_STREQ(s.GetText(), "xx");
    String t("ab-ab");
    // Here the replacement is the string's own text and must be taken as it was before the call:
    // "ab", then "ab-ab", then "ab".
    EXPECT_EQ(t.ReplaceAll("-", t.GetText(), 0, 1), 1);
    EXPECT_STREQ(t.GetText(), "abab-abab");
}

TEST(StringEditTest, ReplaceAllAndCounted) {
    String s("x-x-x");
    EXPECT_EQ(s.ReplaceAll("x", "yy", 0, 1), 1);
    EXPECT_STREQ(s.GetText(), "yy-yy-yy");
    // Starting at 5 shows that the two matches are added to the counter and do not overwrite it.
    int counter = 5;
    EXPECT_EQ(s.ReplaceAllCounted("-", "", 0, 1, &counter), 1);
    EXPECT_EQ(counter, 7);
    EXPECT_STREQ(s.GetText(), "yyyyyy");
}

// The limit works as in Replace: with three asked for and two found, both are replaced but the
// result is 0. The start counts from the front of the text, so from 2 the first point is left
// alone.
TEST(StringEditTest, ReplaceChar) {
    struct Case {
        const char* text;
        int start;
        int maxCount;
        int result;
        const char* expected;
    } cases[] = {
        {"a.b.c", 0, 0, 1, "a_b_c"}, {"a.b.c", 2, 0, 1, "a.b_c"}, {"a.b.c", 0, 1, 1, "a_b.c"},
        {"a.b.c", 0, 3, 0, "a_b_c"}, {"a.b.c", 6, 0, 0, "a.b.c"}, {"", 0, 2, 1, ""},
    };
    for (const Case& c : cases) {
        String s(c.text);
        EXPECT_EQ(s.ReplaceChar(c.start, '.', '_', c.maxCount), c.result) << c.text << c.start;
        EXPECT_STREQ(s.GetText(), c.expected);
    }
}

// Blanks and tabs are the default set. A given set takes their place: with "," alone, the outer
// blanks of " ,a, " stop the trimming at once. Trimming only the end of a text made of blanks
// leaves one of them, while trimming both ends leaves none.
TEST(StringEditTest, Trim) {
    struct Case {
        const char* text;
        int trailingOnly;
        const char* set;
        const char* expected;
    } cases[] = {
        {"   ", 1, nullptr, " "},       {"   ", 0, nullptr, ""},
        {" \tab\t ", 0, nullptr, "ab"}, {" \tab\t ", 1, nullptr, " \tab"},
        {" ,a, ", 0, ",", " ,a, "},     {"\t,a, ", 0, " ,", "a"},
        {"", 0, nullptr, ""},           {"x", 0, nullptr, "x"},
        {"ab  ", 1, "", "ab"},
    };
    for (const Case& c : cases) {
        String s(c.text);
        EXPECT_EQ(s.Trim(c.trailingOnly, c.set), 1);
        EXPECT_STREQ(s.GetText(), c.expected) << "[" << c.text << "]";
    }
}

TEST(StringEditTest, TruncateKeepSubstringKeepFrom) {
    String s("hello");
    // The count is cut at the end of the text, so three characters remain.
    EXPECT_EQ(s.KeepSubstring(2, 10), 1);
    EXPECT_STREQ(s.GetText(), "llo");
    EXPECT_EQ(s.GetLength(), 3);
    EXPECT_EQ(s.KeepSubstring(4, 1), 0);
    EXPECT_EQ(s.KeepSubstring(-1, 1), 0);
    EXPECT_STREQ(s.GetText(), "llo");
    // A negative count keeps nothing here, unlike AssignSubstring, where -1 means the rest of the
    // text.
    EXPECT_EQ(s.KeepSubstring(1, -1), 1);
    EXPECT_STREQ(s.GetText(), "");

    String t("abcdef");
    EXPECT_EQ(t.KeepFrom(4), 1);
    EXPECT_STREQ(t.GetText(), "ef");
    // A length beyond the end is no error and changes nothing, while a negative one is refused.
    EXPECT_EQ(t.Truncate(5), 1);
    EXPECT_STREQ(t.GetText(), "ef");
    EXPECT_EQ(t.Truncate(-1), 0);
    EXPECT_EQ(t.Truncate(1), 1);
    EXPECT_STREQ(t.GetText(), "e");
}

// A run may mix blanks and tabs, and its first character decides what stays: blank, tab, blank
// leaves a blank, but a tab followed by two blanks leaves the tab.
TEST(StringEditTest, CollapseBlanksKeepsTheFirstOfEachRun) {
    String s("a \t b\t  c  ");
    s.CollapseBlanks();
    EXPECT_STREQ(s.GetText(), "a b\tc ");
}

// Judged by what is left over, class 1 removes ASCII letters, 2 digits, 3 whatever is no letter,
// digit, blank or tab, 4 blanks, tabs and line ends, and 5 the bytes \xE9 and \x7F. Class 6
// removes nothing. The byte \xE9 does not count as a letter.
TEST(StringEditTest, RemoveCharClass) {
    struct Case {
        int charClass;
        const char* expected;
    } cases[] = {
        {1, "12 \t-\xE9\r\n\x7F"}, {2, "ab \t-\xE9\r\nZ\x7F"}, {3, "ab12 \tZ"},
        {4, "ab12-\xE9Z\x7F"},     {5, "ab12 \t-\r\nZ"},       {6, "ab12 \t-\xE9\r\nZ\x7F"},
    };
    for (const Case& c : cases) {
        String s("ab12 \t-\xE9\r\nZ\x7F");
        s.RemoveCharClass(c.charClass);
        EXPECT_STREQ(s.GetText(), c.expected) << c.charClass;
    }
}

// The bytes \xE9 and \xC9 are a lower and upper case pair in Latin-1, so they would change into
// each other if the mapping went beyond ASCII.
TEST(StringEditTest, CaseMappingIsAsciiOnly) {
    String s("aZ\xE9\xC9!");
    s.ToUpper();
    EXPECT_STREQ(s.GetText(), "AZ\xE9\xC9!");
    s.ToLower();
    EXPECT_STREQ(s.GetText(), "az\xE9\xC9!");
}

// ---- Search and comparison ----

TEST(StringSearchTest, Find) {
    // maxLength counts from the start position and the match must end within it. In "aaab" the
    // match for "aab" covers places 1 to 3, so a limit of 3 from place 0 is too short, but 4 from
    // there or 3 from place 1 is enough. The values 0 and -1 set no limit.
    struct Case {
        const char* text;
        int start;
        const char* pattern;
        int caseSensitive;
        int maxLength;
        int result;
        int position;
    } cases[] = {
        {"aaab", 0, "aab", 1, 0, 1, 1}, {"aaab", 0, "aab", 1, 3, 0, -1},
        {"aaab", 0, "aab", 1, 4, 1, 1}, {"aaab", 1, "aab", 1, 3, 1, 1},
        {"xAaB", 0, "aab", 0, 0, 1, 1}, {"xAaB", 0, "aab", 1, 0, 0, -1},
        {"abc", 3, "c", 1, 0, 0, -1},   {"abc", 4, "c", 1, 0, 0, -1},
        {"abc", -1, "a", 1, 0, 0, -1},  {"abc", 0, "", 1, 0, 0, -1},
        {"", 0, "a", 1, 0, 0, -1},      {"abc", 0, nullptr, 1, 0, 0, -1},
        {"ab[c", 0, "[C", 0, -1, 1, 2}, {"a\xE9", 0, "\xC9", 0, 0, 0, -1},
    };
    for (const Case& c : cases) {
        String s(c.text);
        // 99 is no possible answer, so a failed search must be seen to store -1.
        int position = 99;
        EXPECT_EQ(s.Find(c.start, c.pattern, position, c.caseSensitive, c.maxLength), c.result)
            << c.text << " " << c.start << " " << c.maxLength;
        EXPECT_EQ(position, c.position) << c.text;
    }
}

TEST(StringSearchTest, ContainsAndFindNoCase) {
    String s("Hello World");
    EXPECT_EQ(s.Contains("WORLD"), 1);
    EXPECT_EQ(s.Contains("worlds"), 0);
    // The result points into the string's own buffer, so its distance from GetText is the position
    // of the match.
    EXPECT_EQ(s.FindNoCase("wor"), s.GetText() + 6);
    EXPECT_EQ(s.FindNoCase("xyz"), nullptr);
    EXPECT_EQ(s.FindNoCase(""), nullptr);
    EXPECT_EQ(s.FindNoCase(nullptr), nullptr);
}

// With caseSensitive 0, 'a' is found in "xA" but 'A' is not found in "xa". A letter must be given
// in lower case to match an upper case one, and ContainsChar below behaves the same way.
TEST(StringSearchTest, FindChar) {
    struct Case {
        const char* text;
        int start;
        char c;
        int caseSensitive;
        int result;
        int position;
    } cases[] = {
        {"xA", 0, 'a', 0, 1, 1},   {"xa", 0, 'A', 0, 0, -1},  {"xA", 0, 'a', 1, 0, -1},
        {"a.a", 1, 'a', 1, 1, 2},  {"abc", 4, 'a', 0, 0, -1}, {"", 0, 'a', 0, 0, -1},
        {"abc", 3, 'c', 0, 0, -1},
    };
    for (const Case& c : cases) {
        String s(c.text);
        int position = 99;
        EXPECT_EQ(s.FindChar(c.start, c.c, position, c.caseSensitive), c.result) << c.text;
        EXPECT_EQ(position, c.position) << c.text;
    }
    EXPECT_EQ(String("ABC").ContainsChar('b'), 1);
    EXPECT_EQ(String("abc").ContainsChar('B'), 0);
    EXPECT_EQ(String("a,b,,c").CountChar(','), 3);
}

TEST(StringSearchTest, CountCharCountsEveryPlaceAndNulsWithinTheLength) {
    // Texts around the sixteen-byte blocks that are compared at a time, the
    // character at every place, alone or next to others.
    for (int length = 1; length <= 50; ++length) {
        for (int at = 0; at < length; ++at) {
            std::string text(static_cast<std::size_t>(length), 'a');
            text[static_cast<std::size_t>(at)] = ' ';
            EXPECT_EQ(String(text.c_str()).CountChar(' '), 1) << length << " " << at;
            // From here on the text is at letters followed by length - at blanks, so both counts
            // follow from the two loop variables.
            std::fill(text.begin() + at, text.end(), ' ');
            EXPECT_EQ(String(text.c_str()).CountChar(' '), length - at) << length << " " << at;
            EXPECT_EQ(String(text.c_str()).CountChar('a'), at) << length << " " << at;
        }
    }
    // Bytes with bit 7 set, and NULs inside the length, count as they are.
    String bytes;
    bytes.AssignBytes("\xE9\0x\xE9\0\0\xE9yyyyyyyyyyyyyyyy", 23);
    EXPECT_EQ(bytes.CountChar('\xE9'), 3);
    // The three NULs within the 23 bytes are counted, but not the one that ends the buffer behind
    // them.
    EXPECT_EQ(bytes.CountChar('\0'), 3);
    EXPECT_EQ(bytes.CountChar('y'), 16);
    EXPECT_EQ(String().CountChar('a'), 0);
}

// A text counts as its own start and its own end. One shorter than the tested part matches neither
// way, and null is never a match.
TEST(StringSearchTest, StartsWithAndEndsWith) {
    struct Case {
        const char* text;
        const char* with;
        int caseSensitive;
        int starts;
        int ends;
    } cases[] = {
        {"Hello", "he", 0, 1, 0}, {"Hello", "he", 1, 0, 0},  {"Hello", "LO", 0, 0, 1},
        {"Hello", "", 0, 0, 0},   {"", "a", 0, 0, 0},        {"ab", "abc", 0, 0, 0},
        {"abc", "abc", 1, 1, 1},  {"abc", nullptr, 0, 0, 0},
    };
    for (const Case& c : cases) {
        String s(c.text);
        EXPECT_EQ(s.StartsWith(c.with, c.caseSensitive), c.starts) << c.text;
        EXPECT_EQ(s.EndsWith(c.with, c.caseSensitive), c.ends) << c.text;
    }
}

// With ignoreBlanks set, blanks and tabs are passed over on both sides wherever they stand, so "
// a\tb " equals "ab". Other characters must still match up to the end, and null equals no text
// here.
TEST(StringSearchTest, Equals) {
    struct Case {
        const char* text;
        const char* other;
        int caseSensitive;
        int ignoreBlanks;
        int result;
    } cases[] = {
        {"ab", "a b", 1, 1, 1},    {"ab", "a b", 1, 0, 0},    {"AB", "ab", 0, 0, 1},
        {"AB", "ab", 1, 0, 0},     {" a\tb ", "ab", 1, 1, 1}, {"ab", "abc", 0, 1, 0},
        {"abc", nullptr, 0, 0, 0}, {"", "", 1, 0, 1},         {"", "  ", 1, 1, 1},
    };
    for (const Case& c : cases) {
        String s(c.text);
        EXPECT_EQ(s.Equals(c.other, c.caseSensitive, c.ignoreBlanks), c.result)
            << c.text << "|" << (c.other ? c.other : "NULL");
    }
    // The String form needs equal lengths even when blanks are ignored.
    EXPECT_EQ(String("ab").Equals(String("a b"), 1, 1), 0);
    EXPECT_EQ(String("a c").Equals(String("a  c"), 1, 1), 0);
    // Both texts have three characters and leave "ac" without their blanks, so the length check
    // passes.
    EXPECT_EQ(String("a c").Equals(String(" ac"), 1, 1), 1);
}

TEST(StringSearchTest, EqualsComparesStringsUpToTheirFirstNul) {
    // Texts end at their first NUL for the comparison, as for the C string
    // form; equal bytes past a NUL make no equal texts.
    auto bytes = [](const char* text, int count) {
        // The constructor from a C string would drop the NUL and what follows, so the bytes are
        // assigned with their count.
        String s;
        s.AssignBytes(text, count);
        return s;
    };
    struct Case {
        String text;
        String other;
        int result;
    } cases[] = {
        {bytes("ab\0d", 4), bytes("ab\0d", 4), 0}, {bytes("ab\0d", 4), String("abcd"), 0},
        {String("abcd"), bytes("ab\0d", 4), 0},    {bytes("abcd", 4), String("abcd"), 1},
        {String("abcd"), String("abce"), 0},       {String("abcd"), String("Abcd"), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text.Equals(c.other, 1, 0), c.result)
            << c.text.GetText() << "|" << c.other.GetText();
        // GetText shows the other text only up to its first NUL. For "ab\0d" the comparison is
        // with "ab", which equals none of the texts here, so 0 is expected. Without a NUL both
        // forms must agree.
        EXPECT_EQ(c.text.Equals(c.other.GetText(), 1, 0),
                  c.other.GetLengthBeforeNul() == c.other.GetLength() ? c.result : 0);
    }
}

TEST(StringSearchTest, EqualityOperatorIgnoresCase) {
    // The operators take no flag, so code that needs an exact comparison has to call Equals with
    // caseSensitive set.
    EXPECT_TRUE(String("ABC") == String("abc"));
    EXPECT_FALSE(String("ABC") == String("abcd"));
    EXPECT_TRUE(String("ABC") != String("abd"));
}

TEST(StringSearchTest, CharAt) {
    String s("abc");
    EXPECT_EQ(*s.pGetCharAt(0), 'a');
    // The index equal to the length is valid and gives the terminating NUL; one further is null.
    // ASSERT ends the test on a null pointer, because the next line reads through it.
    ASSERT_NE(s.pGetCharAt(3), nullptr);
    EXPECT_EQ(*s.pGetCharAt(3), '\0');
    EXPECT_EQ(s.pGetCharAt(4), nullptr);
    EXPECT_EQ(s.pGetCharAt(-1), nullptr);
}

// The fourth argument asks for case to be ignored, the reverse of the flag in Find and Equals. It
// decides only whether two characters differ; the sign then comes from the bytes as they are, so
// "a" sorts after "B" (97 against 66). The byte \xE9 sorts before "a", and null before a text. A
// large n is harmless, as the comparison ends with the texts.
TEST(StringSearchTest, CompareTextN) {
    struct Case {
        const char* a;
        const char* b;
        int n;
        int caseInsensitive;
        int result;
    } cases[] = {
        {"ab", "ab", 100, 0, 0},     {"ab", "abc", 3, 0, -1}, {"abc", "ab", 3, 0, 1},
        {"ab", "abc", 2, 0, 0},      {"a", "B", 5, 1, 1},     {"A", "b", 5, 1, -1},
        {"abc", "ABD", 3, 1, 1},     {"abc", "ABC", 3, 1, 0}, {"abc", "ABC", 3, 0, 1},
        {"\xE9", "a", 1, 0, -1},     {"a", "\xE9", 1, 0, 1},  {nullptr, "a", 1, 0, -1},
        {nullptr, nullptr, 1, 0, 0}, {"a", nullptr, 1, 0, 1}, {"a", "b", 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareTextN(c.a, c.b, c.n, c.caseInsensitive), c.result)
            << (c.a ? c.a : "NULL") << " vs " << (c.b ? c.b : "NULL");
    }
}

TEST(StringSearchTest, IsAsciiDigit) {
    EXPECT_EQ(IsAsciiDigit('0'), 1);
    EXPECT_EQ(IsAsciiDigit('9'), 1);
    EXPECT_EQ(IsAsciiDigit('a'), 0);
    // The same byte is passed as a char, which is negative where char is signed, and below as the
    // plain int 178. Neither may be taken for a digit.
    EXPECT_EQ(IsAsciiDigit(static_cast<char>(0xB2)), 0);
    EXPECT_EQ(IsAsciiDigit(0xB2), 0);
}

// ---- Fields ----

TEST(StringFieldTest, GetField) {
    // Fields count from 1. For ' ' a run of blanks and tabs is one delimiter, so leading blanks
    // make field 1 empty and "alpha" field 2 at offset 2. For ',' each comma counts and a tab is
    // ordinary text. Nothing after the last delimiter means no further field, as for field 2 of
    // "a,". With \xBF a field also ends at a blank, comma, &lt; or &gt;.
    struct Case {
        const char* text;
        int n;
        char delimiter;
        int result;
        const char* field;
        int offset;
    } cases[] = {
        {"  alpha beta", 2, ' ', 1, "alpha", 2},
        {"  alpha beta", 1, ' ', 1, "", 0},
        {"  alpha beta", 3, ' ', 1, "beta", 8},
        {"  alpha beta", 4, ' ', 0, "", 0},
        {"a\t b", 2, ' ', 1, "b", 3},
        {"a,,b", 3, ',', 1, "b", 3},
        {"a,,b", 2, ',', 1, "", 2},
        {"a,", 2, ',', 0, "", 0},
        {"a,b", 0, ',', 0, "", 0},
        {"a\tb,c", 1, ',', 1, "a\tb", 0},
        {"word&lt;b", 1, '\xBF', 1, "word", 0},
        {"one\xBFtwo, three", 2, '\xBF', 1, "two", 4},
        {"x&gt;y", 1, '\xBF', 1, "x", 0},
        {"a&b c", 1, '\xBF', 1, "a&b", 0},
        {"", 1, ',', 0, "", 0},
    };
    for (const Case& c : cases) {
        String s(c.text);
        // The old text and the 99 below show that a failed call still clears the field and sets
        // the offset to 0.
        String field("junk");
        int offset = 99;
        EXPECT_EQ(s.GetFieldAndOffset(c.n, c.delimiter, field, offset), c.result)
            << c.text << " " << c.n;
        EXPECT_STREQ(field.GetText(), c.field) << c.text << " " << c.n;
        EXPECT_EQ(offset, c.offset) << c.text << " " << c.n;
        String plain;
        EXPECT_EQ(s.GetField(c.n, c.delimiter, plain), c.result);
    }
}

TEST(StringFieldTest, GetFieldFromChecksThePointer) {
    String s("a b c");
    String field;
    int offset;
    // Counting starts at the pointer, here at "b c". "c" is therefore field 2, and its offset 2 is
    // measured from the pointer, not from the start of the string.
    EXPECT_EQ(s.GetFieldFrom(s.GetText() + 2, 2, ' ', field, offset), 1);
    EXPECT_STREQ(field.GetText(), "c");
    EXPECT_EQ(offset, 2);
    // The pointer must lie within the characters of this string. The terminator at place 5, null
    // and a text stored elsewhere are refused, and the field is emptied.
    EXPECT_EQ(s.GetFieldFrom(s.GetText() + 5, 1, ' ', field, offset), 0);
    EXPECT_EQ(s.GetFieldFrom(nullptr, 1, ' ', field, offset), 0);
    const char* elsewhere = "x y";
    EXPECT_EQ(s.GetFieldFrom(elsewhere, 1, ' ', field, offset), 0);
    EXPECT_STREQ(field.GetText(), "");
}

TEST(StringFieldTest, GetFieldIntoItself) {
    String s("one two three");
    // The field is written over the text it is cut from, so its place and length must be known
    // before the target changes.
    EXPECT_EQ(s.GetField(2, ' ', s), 1);
    EXPECT_STREQ(s.GetText(), "two");
}

// Field n cut the plain way: walk character by character, counting
// delimiters. GetField must agree with it on every text.
std::string ReferenceField(const std::string& text, int n, char delimiter, int& result) {
    auto isDelimiter = [delimiter](char c) {
        return c == delimiter || (delimiter == ' ' && c == '\t');
    };
    auto endsWord = [&text](std::size_t i) {
        // These ends matter only for the delimiter \xBF. They close the field being read but do
        // not count as delimiters on the way to it.
        const char c = text[i];
        return c == '\t' || c == ' ' || c == ',' || c == ';' || c == '<' || c == '>' ||
               text.compare(i, 4, "&lt;") == 0 || text.compare(i, 4, "&gt;") == 0;
    };
    std::size_t p = 0;
    result = 0;
    // Each round passes one character. For ' ' the inner loop stops on the last blank of a run and
    // ++p then leaves it: in "  alpha beta" with n = 2, p goes from 0 to 1 and then to 2, where
    // "alpha" starts.
    for (int passed = 0; passed < n - 1; ++p) {
        if (p >= text.size()) {
            return "";
        }
        if (isDelimiter(text[p])) {
            ++passed;
            while (delimiter == ' ' && p + 1 < text.size() && isDelimiter(text[p + 1])) {
                ++p;
            }
        }
    }
    // The last delimiter was also the last character, or the text has none at all, so there is no
    // field and the result stays 0.
    if (p >= text.size()) {
        return "";
    }
    std::size_t end = p;
    while (end < text.size() && !isDelimiter(text[end]) &&
           !(delimiter == '\xBF' && endsWord(end))) {
        ++end;
    }
    result = 1;
    return text.substr(p, end - p);
}

TEST(StringFieldTest, FieldsAgreeWithACharacterByCharacterWalk) {
    // Bytes at or below a blank that are no delimiter, bytes above 0x7F, runs of
    // blanks and tabs, '&' with and without "lt;", delimiters at both ends.
    const char* texts[] = {
        "alpha beta  gamma",
        " \t lead and trail \t",
        "a\rb\nc\x01"
        "d e",
        "\xE9t\xE9 \xBF"
        "caf\xE9",
        "x&lt;y&gt;z&amp;w a",
        "one,two,,three,",
        "p;q<r>s,t u\tv",
        "\xBF\xBF"
        "a\xBF",
        "&",
        "&l",
        "word&lt",
        "\x7F\x80\xFF \x20\x21",
    };
    const char delimiters[] = {' ', ',', '\xBF', ';', '\t'};
    for (const char* text : texts) {
        String s(text);
        for (char delimiter : delimiters) {
            // Eight is more than the number of fields in any of these texts, so the failing calls
            // are compared too.
            for (int n = 1; n <= 8; ++n) {
                int expectedResult;
                std::string expected = ReferenceField(text, n, delimiter, expectedResult);
                String field("junk");
                EXPECT_EQ(s.GetField(n, delimiter, field), expectedResult)
                    << text << " n " << n << " delimiter " << int(delimiter);
                EXPECT_EQ(Text(field), expected)
                    << text << " n " << n << " delimiter " << int(delimiter);
            }
        }
    }
}

TEST(StringFieldTest, NextTokenWalksTheFields) {
    struct Case {
        const char* text;
        char delimiter;
        const char* tokens; // the tokens joined by '|'
    } cases[] = {
        {"a  b", ' ', "a||b"}, {"a,b,,c", ',', "a|b||c"}, {"a,", ',', "a"}, {"one", ' ', "one"},
        {"", ' ', ""},
    };
    for (const Case& c : cases) {
        String s(c.text);
        String token;
        std::string joined;
        int position = 0;
        int steps = 0;
        // The step limit ends the loop even if position stops moving, so a fault shows up as a
        // wrong text and not as a hang.
        while (s.NextToken(&position, c.delimiter, token) && steps++ < 10) {
            if (!joined.empty() || steps > 1) {
                // steps is already raised here, so it is 1 for the first token. Each later token
                // gets a '|' in front even when it is empty, which makes the empty one between two
                // blanks visible as "a||b". GetField would take those blanks as one delimiter.
                joined += steps > 1 ? "|" : "";
            }
            joined += token.GetText();
        }
        EXPECT_EQ(joined, c.tokens) << c.text;
        EXPECT_EQ(position, s.GetLength()) << c.text;
        EXPECT_STREQ(token.GetText(), "");
    }
    String s("abc");
    String token;
    // A position before the text is refused, and so is a missing one.
    int bad = -1;
    EXPECT_EQ(s.NextToken(&bad, ' ', token), 0);
    EXPECT_EQ(s.NextToken(nullptr, ' ', token), 0);
}

// ---- Text tests ----

TEST(StringTextTest, VirtualTests) {
    // Only ASCII letters and digits count, so "\xE9-!" passes all three tests. Digits and upper
    // case letters do not stand in the way of HasNoLowerCase.
    struct Case {
        const char* text;
        int noLetters;
        int noLettersOrDigits;
        int noLowerCase;
    } cases[] = {
        {"Z", 0, 0, 1}, {"a", 0, 0, 0},      {"0", 1, 0, 1},
        {"", 1, 1, 1},  {"\xE9-!", 1, 1, 1}, {"ABC1", 0, 0, 1},
    };
    for (const Case& c : cases) {
        String s(c.text);
        // Calling through a const reference compiles only while the three tests are const methods.
        const String& base = s;
        EXPECT_EQ(base.HasNoLetters(), c.noLetters) << c.text;
        EXPECT_EQ(base.HasNoLettersOrDigits(), c.noLettersOrDigits) << c.text;
        EXPECT_EQ(base.HasNoLowerCase(), c.noLowerCase) << c.text;
    }
    EXPECT_EQ(String("abc").HasNoneOf("xyz"), 1);
    EXPECT_EQ(String("abc").HasNoneOf("xcz"), 0);
    EXPECT_EQ(String("abc").HasNoneOf(""), 1);
    // No set at all excludes nothing, so the answer is 1.
    EXPECT_EQ(String("abc").HasNoneOf(nullptr), 1);
}

TEST(StringTest, SwapExchangesTheTextsAndTheirRoom) {
    String longText;
    // The room is made much larger than the text needs, so that the capacity shows below which
    // string holds this buffer after the swap.
    longText.Reserve(5000);
    longText.Assign("long");
    String shortText("short");
    const int longRoom = longText.GetCapacity();
    longText.Swap(shortText);
    EXPECT_STREQ(longText.GetText(), "short");
    EXPECT_STREQ(shortText.GetText(), "long");
    EXPECT_EQ(shortText.GetCapacity(), longRoom);
    String empty;
    empty.Swap(shortText);
    EXPECT_STREQ(empty.GetText(), "long");
    EXPECT_EQ(shortText.GetLength(), 0);
    // The string that received the empty side must still be usable, with a buffer it can append
    // to.
    shortText.Append("again");
    EXPECT_STREQ(shortText.GetText(), "again");
}

} // namespace
} // namespace vpg
