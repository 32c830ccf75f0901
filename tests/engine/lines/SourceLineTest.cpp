/*
 * Tests the source line itself: its start values, its links to neighbours, copying, measuring and
 * wrapping, and the text variants it carries beside the text as read. A line is a String with
 * further fields; SetText fills the text and all variants and measures the indent, while Assign is
 * used where the main text alone matters. Variants share the text as read until they get a
 * different one, so many checks look for changes that leak from one text to another. Lines are
 * meant to be reused, which is why Reset, CopyFrom and relinking are tested on objects that
 * already hold old values.
 */
#include "engine/lines/SourceLine.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

// Every field is first given a value unlike its start value, so that a field forgotten by Reset
// would show up. Several start values are not zero: -1 for indent, end column, section numbers and
// phrase position, -3 for the tag type, and a flag word in which InActiveSection is set.
TEST(SourceLineTest, ResetGivesTheStartValues) {
    SourceLine line;
    line.SetText("  some text  ");
    line.Type = 230;
    line.TagType = 1004;
    line.Flags = Preformatted | Centred | CodeLine;
    line.PreformattedKind = 7;
    line.LinkLength = 12;
    line.RegionFormat = 3;
    line.SectionNumber[0] = 2;
    line.StartPosition = LinePosition(0, 12);
    line.Annotation = std::make_unique<String>("*** note");
    line.PhraseEndPending = 1;
    line.PhraseEndMarker = std::make_unique<String>("*");
    line.Reset(0);
    EXPECT_EQ(line.GetLength(), 0);
    EXPECT_EQ(line.Type, 0);
    EXPECT_EQ(line.TagType, -3);
    EXPECT_EQ(line.Indent, -1);
    EXPECT_EQ(line.EndColumn, -1);
    EXPECT_EQ(line.Flags, InActiveSection);
    EXPECT_EQ(line.PreformattedKind, 0);
    EXPECT_EQ(line.LinkLength, 0);
    EXPECT_EQ(line.RegionFormat, 0);
    EXPECT_EQ(line.SectionNumber[0], -1);
    EXPECT_FALSE(line.StartPosition.IsSet());
    EXPECT_EQ(line.Annotation, nullptr);
    EXPECT_EQ(line.PhraseEndMarker, nullptr);
    EXPECT_EQ(line.PhraseEndPending, 0);
    EXPECT_EQ(line.PhraseEndPosition, -1);
    EXPECT_EQ(line.TagText.GetLength(), 0);
    EXPECT_EQ(line.AnalysisText.GetLength(), 0);
    // The text as read and the output text stay for the reader to replace.
    EXPECT_STREQ(line.RawText.GetText(), "  some text  ");
    EXPECT_STREQ(line.OutputText.GetText(), "  some text  ");
}

TEST(SourceLineTest, ResetKeepsTheTextWhenAsked) {
    SourceLine line;
    line.Assign("kept");
    // The argument 1 keeps the main text; with 0, as above, it is emptied.
    line.Reset(1);
    EXPECT_STREQ(line.GetText(), "kept");
}

TEST(SourceLineTest, NewLinesAreLinkedAfterThePreviousOne) {
    SourceLine first;
    SourceLine second(&first);
    SourceLine third(&second);
    EXPECT_EQ(first.pGetNext(), &second);
    EXPECT_EQ(second.pGetPrevious(), &first);
    EXPECT_EQ(second.pGetNext(), &third);
    EXPECT_EQ(third.pGetNext(), nullptr);
    EXPECT_EQ(first.pGetPrevious(), nullptr);
    EXPECT_EQ(first.Flags, InActiveSection);
    // A reused slot is linked after the newest line; its old neighbours keep their links.
    first.LinkAfter(&third);
    EXPECT_EQ(third.pGetNext(), &first);
    EXPECT_EQ(first.pGetPrevious(), &third);
    EXPECT_EQ(first.pGetNext(), nullptr);
    EXPECT_EQ(second.pGetPrevious(), &first);
}

TEST(SourceLineTest, CopyOwnsItsAnnotationAndHasNoText) {
    SourceLine copy;
    {
        SourceLine line;
        line.SetText("  heading");
        line.Type = 102;
        line.FirstWordLength = 3;
        line.Flags = Preformatted | MailHeader | InActiveSection;
        line.SectionNumber[1] = 4;
        line.StartPosition = LinePosition(0, 5);
        line.EndPosition = LinePosition(0, 6);
        line.Annotation = std::make_unique<String>("*** first");
        line.PhraseStartPending = 1;
        line.PhraseStartPosition = 3;
        line.PhraseStartMarker = std::make_unique<String>("_");
        line.PhraseStartReplacement = std::make_unique<String>("<EM>");
        // The old text proves that copying empties the main text instead of leaving it, while the
        // output text and the text as read are carried over.
        copy.Assign("old text");
        copy.CopyFrom(&line);
        EXPECT_NE(copy.Annotation.get(), line.Annotation.get());
    }
    EXPECT_EQ(copy.GetLength(), 0);
    ASSERT_NE(copy.Annotation, nullptr);
    EXPECT_STREQ(copy.Annotation->GetText(), "*** first");
    EXPECT_STREQ(copy.PhraseStartReplacement->GetText(), "<EM>");
    EXPECT_EQ(copy.PhraseEndMarker, nullptr);
    EXPECT_EQ(copy.Type, 102);
    EXPECT_EQ(copy.FirstWordLength, 3);
    EXPECT_EQ(copy.Flags, Preformatted | MailHeader | InActiveSection);
    EXPECT_EQ(copy.SectionNumber[1], 4);
    EXPECT_EQ(copy.Indent, 2);
    // Two blanks and the seven letters of "heading" give 9, one past the last character.
    EXPECT_EQ(copy.EndColumn, 9);
    EXPECT_EQ(copy.StartPosition, LinePosition(0, 5));
    EXPECT_EQ(copy.EndPosition, LinePosition(0, 6));
    EXPECT_EQ(copy.PhraseStartPosition, 3);
    EXPECT_STREQ(copy.OutputText.GetText(), "  heading");
    EXPECT_STREQ(copy.RawText.GetText(), "  heading");
}

// A null source is accepted and leaves the line as Reset(0) would, without keeping the text.
TEST(SourceLineTest, CopyOfNoLineIsOnlyAReset) {
    SourceLine line;
    line.SetText("text");
    line.Type = 4;
    line.CopyFrom(nullptr);
    EXPECT_EQ(line.Type, 0);
    EXPECT_EQ(line.GetLength(), 0);
}

// The end column is one past the last non-blank character, so "  abc  " gives 2 and 5. A line of
// blanks alone measures 0 and 0. A tab is not counted as indent and takes one column, hence 0 and
// 2 for a tab and one letter; tabs must be expanded first if real columns are wanted.
TEST(SourceLineTest, SetTextMeasuresIndentAndEndColumn) {
    struct Case {
        const char* text;
        int indent;
        int endColumn;
    } cases[] = {
        {"   ", 0, 0},     {"", 0, 0},           {"abc", 0, 3},
        {"  abc  ", 2, 5}, {"    a b   ", 4, 7}, {"\tx", 0, 2},
    };
    for (const Case& c : cases) {
        SourceLine line;
        line.SetText(c.text);
        EXPECT_EQ(line.Indent, c.indent) << '"' << c.text << '"';
        EXPECT_EQ(line.EndColumn, c.endColumn) << '"' << c.text << '"';
        const String& text = line;
        for (const String* s : std::initializer_list<const String*>{
                 &text, &line.TagText.Get(), &line.AnalysisText.Get(), &line.OutputText.Get(),
                 &line.RawText}) {
            EXPECT_STREQ(s->GetText(), c.text);
        }
    }
    SourceLine line;
    line.SetText("abc");
    // A null text acts like an empty one: indent and end column become 0, not the -1 that Reset
    // gives.
    line.SetText(nullptr);
    EXPECT_EQ(line.GetLength(), 0);
    EXPECT_EQ(line.RawText.GetLength(), 0);
    EXPECT_EQ(line.Indent, 0);
    EXPECT_EQ(line.EndColumn, 0);
}

// The letters of "amp;" are ignored, even without an ampersand in front, but without the semicolon
// they count as lower case. Other lower-case letters still count, as the final "d" of the last
// mixed case shows. The byte E9 does not count, so the test covers unaccented letters only.
TEST(SourceLineTest, LowerCaseOfEntityNamesDoesNotCount) {
    struct Case {
        const char* text;
        int noLowerCase;
    } cases[] = {
        {"R&amp;D DEPARTMENT", 1}, {"R&D", 1},       {"", 1},         {"SMITH &amp JONES", 0},
        {"CAPITALS and", 0},       {"\xE9T\xC9", 1}, {"AMP;amp;", 1}, {"R&amp;d", 0},
    };
    for (const Case& c : cases) {
        SourceLine line;
        line.Assign(c.text);
        EXPECT_EQ(line.HasNoLowerCase(), c.noLowerCase) << c.text;
        // The call through the base type must give the same answer, because much code receives a
        // line as a plain String.
        const String& asString = line;
        EXPECT_EQ(asString.HasNoLowerCase(), c.noLowerCase) << "through String: " << c.text;
    }
}

TEST(SourceLineTest, PreformattedLinesAreNeverWrapped) {
    SourceLine line;
    std::string text;
    for (int i = 0; i < 40; ++i) {
        text += "word ";
    }
    line.Assign(text.c_str());
    line.SetFlag(Preformatted, 1);
    String segment;
    int next = -1;
    ASSERT_EQ(line.GetWrappedPiece(60, 0, " ", nullptr, nullptr, segment, next, 0, 0), 1);
    EXPECT_EQ(segment.GetLength(), 199); // the final blank is dropped
    // The text has 200 characters, so the break is at 200 and the next start is 201, beyond the
    // end. A caller has to compare the next start with the length before reading there.
    EXPECT_EQ(next, 201);                // the break falls on the end of the text
}

TEST(SourceLineTest, LinksWidenTheWrappingWidth) {
    SourceLine line;
    line.Assign("see http://example.com/a/long/path/name for more words here");
    String segment;
    int next = -1;
    line.GetWrappedPiece(20, 0, " ", nullptr, nullptr, segment, next, 0, 0);
    // The address ends at column 39, past the width of 20, so the break falls back to the blank
    // after "see".
    EXPECT_STREQ(segment.GetText(), "see");
    // The allowed width becomes 45. The piece up to "for" takes 43 characters and fits; adding "
    // more" would make 48.
    line.LinkLength = 10; // width 20 + 10 + 15
    line.GetWrappedPiece(20, 0, " ", nullptr, nullptr, segment, next, 0, 0);
    EXPECT_STREQ(segment.GetText(), "see http://example.com/a/long/path/name for");
}

// A break that falls between "<" and ">" is reported through the inside mark, and the piece then
// ends in extra blanks where other pieces have theirs removed. In the second case the width of 18
// reaches past the closing tag, which ends at 16, so the break is outside.
TEST(SourceLineTest, BreaksInsideTagsAreMarked) {
    struct Case {
        const char* text;
        int width;
        int insideTag;
        const char* segment;
    } cases[] = {
        {"text <A HREF=\"x.html\">link</A>", 10, 1, "text <A   "},
        {"text <B>bold</B> more words", 18, 0, "text <B>bold</B>"},
        {"plain words only here", 12, 0, "plain words"},
    };
    for (const Case& c : cases) {
        SourceLine line;
        line.Assign(c.text);
        // Both results start at -1, a value that the checks would not accept, so the call has to
        // set them.
        int position = -1;
        int inside = -1;
        line.FindWrapPoint(0, c.width, " ", nullptr, nullptr, position, inside, 0, 1);
        EXPECT_EQ(inside, c.insideTag) << c.text;
        String segment;
        int next = -1;
        line.GetWrappedPiece(c.width, 0, " ", nullptr, nullptr, segment, next, 0, 1);
        EXPECT_STREQ(segment.GetText(), c.segment) << c.text;
    }
}

TEST(SourceLineTest, WrapPastTheEndReadsNothingBeyondTheText) {
    SourceLine line;
    line.Assign("<abc");
    int position = -1;
    int inside = -1;
    // The start equals the length of the text. The unclosed "<" lies before it and must not make
    // the break count as inside a tag.
    line.FindWrapPoint(4, 30, " ", ")", "(", position, inside, 1, 1);
    EXPECT_EQ(inside, 0);
    String segment;
    int next = -1;
    EXPECT_EQ(line.GetWrappedPiece(10, 4, " ", nullptr, nullptr, segment, next, 0, 1), 1);
    EXPECT_EQ(segment.GetLength(), 0);
    // A negative start is refused with 0, whereas a start at the end succeeds with an empty piece.
    EXPECT_EQ(line.GetWrappedPiece(10, -2, " ", nullptr, nullptr, segment, next, 0, 1), 0);
    // A loop that cuts pieces until the text is used up would never finish if a zero width left
    // the next start at 0.
    EXPECT_EQ(line.GetWrappedPiece(0, 0, " ", nullptr, nullptr, segment, next, 0, 0), 1);
    EXPECT_GT(next, 0); // a zero width still moves on
}

// The variants read as the text as read until they take a text of their own;
// a change of one never reaches another or the text as read.
TEST(SourceLineTest, VariantsFollowTheTextAsReadUntilTheyDiffer) {
    SourceLine line;
    line.SetText("as read");
    EXPECT_TRUE(line.TagText.IsSameAsRead());
    line.OutputText.Take(String("for output"));
    // Taking a text equal to the text as read keeps the variant shared; equality decides, not the
    // fact that something was assigned.
    line.AnalysisText.Take(String("as read"));
    EXPECT_FALSE(line.OutputText.IsSameAsRead());
    EXPECT_TRUE(line.AnalysisText.IsSameAsRead());

    line.TagText.Edit().Append(" [[tag]]");
    // AnalysisText still follows the text as read at this point, so the old content must be handed
    // to it before the change; otherwise it would read "as read changed" below.
    line.EditRawText().Append(" changed");
    EXPECT_STREQ(line.RawText.GetText(), "as read changed");
    EXPECT_STREQ(line.TagText.GetText(), "as read [[tag]]");
    EXPECT_STREQ(line.AnalysisText.GetText(), "as read");
    EXPECT_STREQ(line.OutputText.GetText(), "for output");

    // One edit of every text: each text takes it once.
    SourceLine every;
    every.SetText("a|b");
    every.OutputText = "x|y";
    // Shared variants and the text as read are one text here. It must be edited once, giving one
    // "!", and the variants must still count as shared afterwards.
    every.EditEveryText([](String& text) { text.Append("!"); });
    EXPECT_STREQ(every.GetText(), "a|b!");
    EXPECT_STREQ(every.RawText.GetText(), "a|b!");
    EXPECT_STREQ(every.TagText.GetText(), "a|b!");
    EXPECT_STREQ(every.OutputText.GetText(), "x|y!");
    EXPECT_TRUE(every.TagText.IsSameAsRead());
}

TEST(SourceLineTest, ACopyKeepsWhichVariantsAreItsTextAsRead) {
    SourceLine source;
    source.SetText("line");
    source.OutputText = "output";
    SourceLine copy;
    copy.CopyFrom(&source);
    EXPECT_TRUE(copy.TagText.IsSameAsRead());
    EXPECT_STREQ(copy.OutputText.GetText(), "output");
    // Copy and source must be independent after copying: changing the copy's text as read affects
    // neither its own tag text nor the source.
    copy.EditRawText().Append(" more");
    copy.OutputText.Edit().Append(" more");
    EXPECT_STREQ(copy.TagText.GetText(), "line");
    EXPECT_STREQ(source.RawText.GetText(), "line");
    EXPECT_STREQ(source.TagText.GetText(), "line");
    EXPECT_STREQ(source.OutputText.GetText(), "output");
    // A text with a NUL is never taken as the text as read: a copy ends there.
    SourceLine nul;
    nul.RawText.AssignBytes("a\0b", 3);
    String withNul;
    withNul.AssignBytes("a\0b", 3);
    // Taking a text stops at the NUL and leaves one character, while the text as read holds three
    // bytes. Treating the two as the same would make the variant three bytes long.
    nul.TagText.Take(withNul);
    EXPECT_FALSE(nul.TagText.IsSameAsRead());
    EXPECT_EQ(nul.TagText.GetLength(), 1);
}

// A reused line gives up the room that a long line left in it.
TEST(SourceLineTest, ACopyIntoABufferFarTooLargeTakesOneOfItsSize) {
    struct Case {
        int textLength;
        int roomBefore;
        bool givenUp;
    };
    // Two conditions must meet before the room is given up: the buffer is large and the new text
    // needs little of it. A room of 60000 is kept even for 10 characters, and one of 1000000 is
    // kept for a text of 300000.
    const Case cases[] = {
        {10, 1000000, true}, {300000, 1000000, false}, {10, 60000, false}, {0, 200000, true}};
    for (const Case& c : cases) {
        String to;
        to.Reserve(c.roomBefore);
        to.Assign("old");
        const std::string text(static_cast<std::size_t>(c.textLength), 'y');
        CopyFitting(to, String(text.c_str()));
        EXPECT_STREQ(to.GetText(), text.c_str());
        // A capacity below the reserved amount shows that the buffer was replaced and not merely
        // refilled.
        EXPECT_EQ(to.GetCapacity() < c.roomBefore, c.givenUp) << c.textLength;
    }
}

} // namespace
} // namespace vpg
