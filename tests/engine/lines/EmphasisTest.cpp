/*
 * Checks how words and phrases between stars or underscores turn into bold, italic or underlined
 * text for each output type. The word tests call TidyEmphasisWord directly; the line tests go
 * through TidyEmphasisLine, which also matches phrases of several words. Given a source line, it
 * can walk back through the previous lines to find where a phrase opened, and then changes that
 * earlier line as well. Phrases that are refused are reported as messages, which the base class
 * collects. Two timed tests guard against searches whose cost grows with the square of the input.
 */
#include "engine/lines/Emphasis.h"

#include "ConversionTestSupport.h"
#include "tests/foundation/CpuStopwatch.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

class EmphasisTest : public ::testing::Test, public ConversionTestBase {
protected:
    EmphasisTest() : ConversionTestBase(3) {}

    // The output type set here stays in the context for later calls. The returned flag decides
    // what is shown: without it the word counts as untouched and the output is not looked at.
    std::string Word(const char* word, int outputType) {
        context.outputType = outputType;
        int done = 0;
        String out;
        TidyEmphasisWord(fc, String(word), done, out);
        return done ? out.GetText() : "(unchanged)";
    }

    // Without a source line there is nothing to walk back through, so a phrase must open and close
    // within the text.
    std::string Line(const char* text, SourceLine* line = nullptr) {
        String converted(text);
        TidyEmphasisLine(fc, context.tagWorkArea, converted, line);
        return converted.GetText();
    }

    // Converts a line of a chain as the output conversion does: the line is
    // both the text and the line the phrase search walks back from.
    std::string Convert(SourceLine& line) {
        TidyEmphasisLine(fc, context.tagWorkArea, line, &line);
        return line.GetText();
    }
};

// Output type 3 is PDF, 0 is HTML and 1 is RTF; type 2 leaves each of these words alone.
// Underscores inside an underscored word turn it from italic into underlined and become blanks, so
// "_this_is_it_" reads "this is it". A single letter, as in "_a_", or a further star inside
// "*a*b*" makes the word step refuse.
TEST_F(EmphasisTest, WordsByOutputType) {
    struct Case {
        const char* word;
        const char* pdf;
        const char* html;
        const char* rtf;
    } cases[] = {
        {"*bold*", "bold", "<STRONG>bold</STRONG>", "{\\b bold\\b0}"},
        {"_ab_", "ab", "<EM>ab</EM>", "{\\i ab\\i0}"},
        {"_this_is_it_", "this is it", "<U>this is it</U>", "{\\ul this is it\\ul0}"},
        {"*_both_*", "both", "<STRONG><EM>both</EM></STRONG>", "{\\b\\i both\\i0\\b0}"},
        {"_*both*_", "both", "<STRONG><EM>both</EM></STRONG>", "{\\b\\i both\\i0\\b0}"},
        {"\"*quoted*\"", "\"quoted\"", "\"<STRONG>quoted</STRONG>\"", "\"{\\b quoted\\b0}\""},
        {"'_it_is_'", "' it is '", "<U>' it is '</U>", "{\\ul ' it is '\\ul0}"},
        {"*a*b*", "(unchanged)", "(unchanged)", "(unchanged)"},
        {"_a_", "(unchanged)", "(unchanged)", "(unchanged)"},
        {"__init__", "(unchanged)", "(unchanged)", "(unchanged)"},
        {"**", "(unchanged)", "(unchanged)", "(unchanged)"},
        {"*_a*b_*", "(unchanged)", "(unchanged)", "(unchanged)"},
        {"plain", "(unchanged)", "(unchanged)", "(unchanged)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.pdf, Word(c.word, 3)) << c.word;
        EXPECT_EQ(c.html, Word(c.word, 0)) << c.word;
        EXPECT_EQ(c.rtf, Word(c.word, 1)) << c.word;
        EXPECT_EQ("(unchanged)", Word(c.word, 2)) << c.word;
    }
}

// The policy governs words and whole phrases alike.
TEST_F(EmphasisTest, HtmlWithoutEmAndStrongUsesBAndI) {
    fc.useEmAndStrongMarkup.SetValue(0);
    EXPECT_EQ("<B>bold</B>", Word("*bold*", 0));
    EXPECT_EQ("<I>ab</I>", Word("_ab_", 0));
    EXPECT_EQ("<B><I>both</I></B>", Word("*_both_*", 0));
    EXPECT_EQ("A <B>bold phrase</B>.", Line("A *bold phrase*."));
}

TEST_F(EmphasisTest, PoliciesAndStateStopWords) {
    fc.insideContentsList = 1;
    EXPECT_EQ("(unchanged)", Word("*bold*", 3));
    // The contents list state is cleared first so that the next refusal can only come from the
    // policy.
    fc.insideContentsList = 0;
    fc.lookForThisAndThatEmphasis.SetValue(0);
    EXPECT_EQ("(unchanged)", Word("*bold*", 3));
    EXPECT_EQ("a *bold* b", Line("a *bold* b"));
}

TEST_F(EmphasisTest, AnUnsupportedOutputTypeIsReported) {
    // The word counts as handled but comes back with its markers, so the text survives while the
    // message tells of the unknown type.
    EXPECT_EQ("*bold*", Word("*bold*", 7));
    EXPECT_EQ(std::vector<std::string>{"UNSUPPORTED CASE: Output Format in TidyEmphasisWord (2)"},
              Messages());
}

TEST_F(EmphasisTest, LinesInPdfLoseTheirMarkers) {
    // "*a*b*" is refused as a word, but in a line its outer stars still pair up and the inner one
    // stays. A star between blanks, as in "5 * 3", or one right after a dollar sign opens nothing,
    // nor do underscores within a name.
    struct Case {
        const char* text;
        const char* converted;
    } cases[] = {
        {"This is *bold* and _italic_ text.", "This is bold and italic text."},
        {"A *bold phrase of words* here", "A bold phrase of words here"},
        {"An _italic phrase_, then", "An italic phrase, then"},
        {"(*_all of it_*)", "(all of it)"},
        {"_this_is_it_ and more", "this is it and more"},
        {"x *a*b* y", "x a*b y"},
        {"5 * 3", "5 * 3"},
        {"$*cost* and snake_case_name", "$*cost* and snake_case_name"},
        {"no markers", "no markers"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.converted, Line(c.text)) << c.text;
    }
}

TEST_F(EmphasisTest, UrlsKeepTheirMarkers) {
    // Markers within a URL neither open nor close a phrase, but a phrase may enclose a URL: the
    // third case loses only its outer pair. Brackets and commas after the URL do not disturb the
    // search that follows.
    struct Case {
        const char* text;
        const char* converted;
    } cases[] = {
        {"at http://example.org/Futurama_-_S05E01_-_Crimes now",
         "at http://example.org/Futurama_-_S05E01_-_Crimes now"},
        {"(see www.example.org/_a_b_/x_y_.html), _then_ this",
         "(see www.example.org/_a_b_/x_y_.html), then this"},
        {"_get ftp://ftp.example.org/pub/_x_ and_ more",
         "get ftp://ftp.example.org/pub/_x_ and more"},
        // Not a URL: the markers stay markers.
        {"a file_-_name_-_here.txt", "a file_-name-_here.txt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.converted, Line(c.text)) << c.text;
    }
    // The underscore before the URL opens the phrase, and those inside it are passed over by the
    // walk back from the second line.
    SourceLine& first = MakeLine("See _http://example.org/a_b_c and");
    SourceLine& second = MakeLine("the rest_ here.", &first);
    EXPECT_EQ("the rest here.", Convert(second));
    EXPECT_STREQ("See http://example.org/a_b_c and", first.GetText());
}

TEST_F(EmphasisTest, LinesInHtml) {
    context.outputType = 0;
    EXPECT_EQ("This is <STRONG>bold</STRONG>, <EM>italic phrase</EM> and "
              "<STRONG><EM>both</EM></STRONG>.",
              Line("This is *bold*, _italic phrase_ and *_both_*."));
    // The inner word and the phrase around it are both converted, which nests the tags.
    EXPECT_EQ("<STRONG>one <EM>two</EM> three</STRONG>", Line("*one _two_ three*"));
}

TEST_F(EmphasisTest, APhraseWithMarkupInsideIsLeft) {
    context.outputType = 0;
    // Italic tags inside a bold phrase are accepted. Bold tags inside one stop the conversion, and
    // only that second call leaves a message.
    EXPECT_EQ("<STRONG>a <EM>b</EM> c</STRONG>", Line("*a <EM>b</EM> c*"));
    EXPECT_EQ("*a <STRONG>b</STRONG> c*", Line("*a <STRONG>b</STRONG> c*"));
    EXPECT_EQ(std::vector<std::string>{"INFO: Ignoring potential emphasis phrase because it "
                                       "contains other markup"},
              Messages());
}

TEST_F(EmphasisTest, NothingOutsideAnOutputPass) {
    RunAnalysisPass();
    EXPECT_EQ("a *bold* b", Line("a *bold* b"));
    RunOutputPass();
    // This has to follow RunOutputPass, which sets the code location back to 3. The policies and
    // the pass would now allow the conversion, so the location and the open table must prevent it.
    context.trackers.codeLocation = 1;
    fc.tableOpen = 1; // BEGIN_USER_TABLE
    fc.tableKind = 6;
    EXPECT_EQ("a *bold* b", Line("a *bold* b"));
}

// Each of the three marks is enough by itself to protect a line: the Preformatted flag, a
// RegionFormat of 2, or the CodeLine flag.
TEST_F(EmphasisTest, PreformattedLinesKeepTheirMarkers) {
    SourceLine& code = MakeLine("x = _a_b_ * *p*;");
    code.SetFlag(Preformatted, 1);
    EXPECT_EQ("x = _a_b_ * *p*;", Convert(code));
    SourceLine& tagged = MakeLine("call _a_b_(*p*)");
    tagged.RegionFormat = 2;
    EXPECT_EQ("call _a_b_(*p*)", Convert(tagged));
    SourceLine& codeLine = MakeLine("*p = _q_;");
    codeLine.SetFlag(CodeLine, 1);
    EXPECT_EQ("*p = _q_;", Convert(codeLine));
    // An ordinary line is still converted afterwards. The single letter shows the line conversion
    // going further than the word step, which leaves "_a_" as it is.
    SourceLine& prose = MakeLine("a _b_ c");
    EXPECT_EQ("a b c", Convert(prose));
}

TEST_F(EmphasisTest, APhraseAcrossLinesMarksBothLines) {
    context.outputType = 0;
    SourceLine& first = MakeLine("This begins *a bold");
    SourceLine& second = MakeLine("phrase here* and goes on.", &first);
    // Converting the second line also rewrites the first. Each line records its own half of the
    // phrase: the start at 12, the length of "This begins ", and the end at 11, the length of
    // "phrase here".
    EXPECT_EQ("phrase here</STRONG> and goes on.", Convert(second));
    EXPECT_STREQ("This begins <STRONG>a bold", first.GetText());
    EXPECT_EQ(1, first.PhraseStartPending);
    EXPECT_EQ(12, first.PhraseStartPosition);
    EXPECT_STREQ("*", first.PhraseStartMarker->GetText());
    EXPECT_STREQ("<STRONG>", first.PhraseStartReplacement->GetText());
    EXPECT_EQ(1, second.PhraseEndPending);
    EXPECT_EQ(11, second.PhraseEndPosition);
    EXPECT_STREQ("*", second.PhraseEndMarker->GetText());
    EXPECT_STREQ("</STRONG>", second.PhraseEndReplacement->GetText());
}

TEST_F(EmphasisTest, APhraseDoesNotSpanABlankLine) {
    SourceLine& first = MakeLine("This begins *a bold");
    SourceLine& blank = MakeLine("", &first);
    // MakeLine sets only the text, so the line type that makes this a blank line has to be given
    // by hand.
    blank.Type = 1;
    SourceLine& second = MakeLine("phrase here* and goes on.", &blank);
    EXPECT_EQ("phrase here* and goes on.", Convert(second));
    // The refused phrase must leave no trace on the line where it would have opened.
    EXPECT_EQ(0, first.PhraseStartPending);
    EXPECT_EQ(std::vector<std::string>{"INFO: Ignoring potential emphasis phrase because it "
                                       "spans blank lines"},
              Messages());
}

TEST_F(EmphasisTest, AnEndWithoutAStartIsReported) {
    // The line has no predecessor, so the walk back ends at once and the star stays as text.
    SourceLine& alone = MakeLine("nothing opened* here");
    EXPECT_EQ("nothing opened* here", Convert(alone));
    EXPECT_EQ(std::vector<std::string>{"INFO: Ignoring potential emphasis because cannot locate "
                                       "start"},
              Messages());
}

TEST_F(EmphasisTest, APreformattedLineStopsTheWalk) {
    SourceLine& first = MakeLine("This begins *a bold");
    SourceLine& code = MakeLine("int x;", &first);
    code.SetFlag(Preformatted, 1);
    SourceLine& second = MakeLine("phrase here* and goes on.", &code);
    // The opener two lines up is never reached, so neither line changes.
    EXPECT_EQ("phrase here* and goes on.", Convert(second));
    EXPECT_EQ(0, first.PhraseStartPending);
}

TEST_F(EmphasisTest, ASecondPhraseEndingInALineDiscardsTheFirst) {
    SourceLine& first = MakeLine("one *two");
    SourceLine& second = MakeLine("three _four", &first);
    SourceLine& third = MakeLine("five* six_ seven", &second);
    // Two phrases end in this line, one opened on the first line with a star and one on the second
    // with an underscore. Markers vanish from all three texts, but the line keeps the record of
    // only one end, the star's, and the overlap is reported.
    EXPECT_EQ("five six seven", Convert(third));
    EXPECT_EQ(std::vector<std::string>{"WARNING: Overlapping emphasis discarded"}, Messages());
    EXPECT_STREQ("one two", first.GetText());
    EXPECT_STREQ("three four", second.GetText());
    EXPECT_EQ(1, first.PhraseStartPending);
    EXPECT_STREQ("*", third.PhraseEndMarker->GetText());
}

// Inputs built to make a careless search quadratic finish at once.
TEST_F(EmphasisTest, ThousandsOfUnclosedOpenersFinishQuickly) {
    std::string openers;
    std::string ends;
    // Each piece is six characters long, so about 166,667 repeats give as many openers of each
    // kind in one text and as many ends in the other.
    while (openers.size() < 1000000) {
        openers += "*a _b ";
        ends += "a* b_ ";
    }
    // Started after the texts are built, so their construction is not counted.
    const CpuStopwatch stopwatch;
    EXPECT_EQ(openers, Line(openers.c_str()));
    // The earlier line holds no opener, so no end can succeed. Searching it and the text before
    // each end afresh would take far too long.
    SourceLine& first = MakeLine("nothing to close here");
    SourceLine& second = MakeLine(ends.c_str(), &first);
    EXPECT_EQ(ends, Convert(second));
    std::vector<SourceLine*> chain;
    SourceLine* previous = nullptr;
    // Lines are converted as the chain grows. A walk from each of them back to the first would
    // visit about 12.5 million lines.
    for (int i = 0; i < 5000; ++i) {
        previous = &MakeLine("an *unclosed opener and an _unclosed one", previous);
        Convert(*previous);
    }
    EXPECT_LT(stopwatch.Seconds(), 5.0);
}

TEST_F(EmphasisTest, AMegabyteLineOfWordsIsConvertedQuickly) {
    std::string text;
    std::string expected;
    // A repeat is 23 characters with three conversions, some 130,000 in all. Each one shortens the
    // text, so moving the rest of the line every time would be quadratic.
    while (text.size() < 1000000) {
        text += "*bold* _it_ *a phrase* ";
        expected += "bold it a phrase ";
    }
    const CpuStopwatch stopwatch;
    EXPECT_EQ(expected, Line(text.c_str()));
    EXPECT_LT(stopwatch.Seconds(), 5.0);
}

} // namespace
} // namespace vpg
