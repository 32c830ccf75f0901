/*
 * Checks the conversion of a line of text into what the output shows: addresses, overstruck
 * letters, emphasis markers, dictionary links, section references and trimming. A helper makes a
 * line, converts it with a set of switches and returns the text, while the line itself stays at
 * hand for its flags. The fixtures run the steps for PDF, HTML and RTF, because the same address
 * becomes an anchor or a field in one and stays plain in another. Many tests also compare the
 * complete list of messages, so an extra report fails them as well.
 */
#include "engine/lines/ReferenceWord.h"

#include "ConversionTestSupport.h"
#include "tests/foundation/CpuStopwatch.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

// The switches of one call of the output conversion.
struct Steps {
    int words = 1;
    // Off by default, as for an ordinary statement; the tests for section references switch it on.
    int references = 0;
    int emphasis = 1;
    int pending = 1;
    int dictionary = 1;
    int trim = 1;
};

class OutputConversionTest : public ::testing::Test, public ConversionTestBase {
protected:
    // Fixed emphasis strings make the expected HTML independent of the defaults of the policy set.
    explicit OutputConversionTest(int outputType = 3) : ConversionTestBase(outputType) {
        fc.strongStart.Assign("<STRONG>");
        fc.strongEnd.Assign("</STRONG>");
    }

    // Converts a copy of a line of text as the statement preparation does.
    std::string Convert(const char* text, Steps steps = Steps(), SourceLine* source = nullptr) {
        SourceLine& copy = MakeLine(text);
        Converted = &copy;
        copy.ConvertForOutput(fc, context, source, steps.words, steps.references, steps.emphasis,
                              steps.pending, steps.dictionary, steps.trim);
        return copy.GetText();
    }

    // The line of the latest conversion, null before the first one. Tests use it to ask for flags
    // such as HasLink, which the returned text cannot show.
    SourceLine* Converted = nullptr;
};

// PDF output leaves the text alone and sets no link flag, yet the mail address and the newsgroup
// are reported. The complete http address gives no message.
TEST_F(OutputConversionTest, PdfKeepsAddressesAndReportsThem) {
    EXPECT_EQ("Mail someone@example.com, see http://www.example.com/ and comp.lang.c today.",
              Convert("Mail someone@example.com, see http://www.example.com/ and comp.lang.c "
                      "today."));
    EXPECT_EQ((std::vector<std::string>{"URL: (email) \"someone@example.com\"",
                                        "URL: (Newsgroup) \"news:comp.lang.c\""}),
              Messages());
    EXPECT_EQ(0, Converted->HasFlag(HasLink));
}

// Underscores inside a marked phrase stand for blanks, so "_this_is_it_" becomes "this is it". The
// blanks at both ends go with the trimming step.
TEST_F(OutputConversionTest, PdfLosesEmphasisMarkersInProse) {
    EXPECT_EQ("This is bold, it is italic and this is it now.",
              Convert("  This is *bold*, it is _italic_ and _this_is_it_ now.  "));
}

TEST_F(OutputConversionTest, CodeKeepsItsEmphasisMarkers) {
    SourceLine& code = MakeLine("  x = _a_b_ + *p*;");
    // The flag must be set before the conversion, so this test calls it directly and not through
    // the helper. Trimming is off to keep the indentation of the code.
    code.SetFlag(Preformatted, 1);
    code.ConvertForOutput(fc, context, nullptr, 1, 0, 1, 1, 1, 0);
    EXPECT_STREQ("  x = _a_b_ + *p*;", code.GetText());
}

// A dictionary link sets the link flag even for PDF, unlike a plain address. With the dictionary
// switch off, the same definition has no effect.
TEST_F(OutputConversionTest, PdfShowsLinkDictionaryTextsWithTheirUrls) {
    fc.AddLinkDefinition(String("Velupage"), String("our converter"), String("http://v.example/"),
                         String(""), -1, -1);
    EXPECT_EQ("our converter <URL:http://v.example/> writes PDF.", Convert("Velupage writes PDF."));
    EXPECT_EQ(1, Converted->HasFlag(HasLink));
    Steps noDictionary;
    noDictionary.dictionary = 0;
    EXPECT_EQ("Velupage writes PDF.", Convert("Velupage writes PDF.", noDictionary));
}

TEST_F(OutputConversionTest, PendingEmphasisOfTheRingLineIsApplied) {
    // The ring line carries the knowledge that a phrase opens here and does not end on this line:
    // position 3 is the asterisk in "an *open phrase". The converted line is a separate copy
    // without that knowledge, so the marker goes only if the ring line is passed and the pending
    // step is on.
    SourceLine& ring = MakeLine("an *open phrase");
    ring.PhraseStartPending = 1;
    ring.PhraseStartPosition = 3;
    ring.PhraseStartMarker = std::make_unique<String>("*");
    ring.PhraseStartReplacement = std::make_unique<String>("");
    EXPECT_EQ("an open phrase", Convert("an *open phrase", Steps(), &ring));
    ring.PhraseStartPosition = 400; // beyond the line: searched from its start
    EXPECT_EQ("an open phrase", Convert("an *open phrase", Steps(), &ring));
    Steps noPending;
    noPending.pending = 0;
    EXPECT_EQ("an *open phrase", Convert("an *open phrase", noPending, &ring));
}

TEST_F(OutputConversionTest, RuleSetsReduceTheSteps) {
    // Rule set 2 leaves only the trimming: the markers stay and the address is not reported. Rule
    // set 1 below adds the word conversions, which show as the message.
    fc.ruleSet = 2;
    EXPECT_EQ("*a* someone@example.com", Convert("  *a* someone@example.com  "));
    EXPECT_TRUE(Messages().empty());
    fc.ruleSet = 1;
    EXPECT_EQ("*a* someone@example.com", Convert("  *a* someone@example.com  "));
    EXPECT_EQ(std::vector<std::string>{"URL: (email) \"someone@example.com\""}, Messages());
}

// The outcome is that of rule set 1: the address is reported, the blanks go and the asterisks
// stay, although the emphasis switch is on.
TEST_F(OutputConversionTest, ATaggedLineGetsWordConversionsAndTrimmingOnly) {
    SourceLine& tagged = MakeLine(" *a* someone@example.com ");
    tagged.TagType = 1020;
    tagged.ConvertForOutput(fc, context, nullptr, 1, 0, 1, 1, 1, 1);
    EXPECT_STREQ("*a* someone@example.com", tagged.GetText());
    EXPECT_EQ(std::vector<std::string>{"URL: (email) \"someone@example.com\""}, Messages());
}

TEST_F(OutputConversionTest, NothingOutsideTheOutputOfAnOutputPass) {
    RunAnalysisPass();
    EXPECT_EQ("  *a* someone@example.com ", Convert("  *a* someone@example.com "));
    // Back in an output pass, only output type 2 is left as the reason for the unchanged line.
    // Even the blanks at its ends stay in both cases.
    RunOutputPass();
    context.outputType = 2;
    EXPECT_EQ("  *a* someone@example.com ", Convert("  *a* someone@example.com "));
    EXPECT_TRUE(Messages().empty());
}

// Addresses are compared without regard to case, so three mentions give one entry, in the spelling
// met first.
TEST_F(OutputConversionTest, FoundLinksAreListedOnceWhenAsked) {
    context.options.links = 1;
    Convert("someone@example.com and SOMEONE@example.com and someone@example.com");
    ASSERT_EQ(1, context.fileState.foundLinks.GetCount());
    EXPECT_STREQ("someone@example.com", context.fileState.foundLinks.GetItem(0)->GetText());
}

TEST_F(OutputConversionTest, ReferencesInPdfAreOnlyCheckedForTheirHeadings) {
    for (int level = 0; level < 2; ++level) {
        fc.headingStyles[level].firstLevelValue = 1;
        fc.headingStyles[level].secondLevelValue = 9;
    }
    Steps references;
    references.references = 1;
    EXPECT_EQ("See 3.2 and (4.1) or 3. and 12.1.",
              Convert("See 3.2 and (4.1) or 3. and 12.1.", references));
    EXPECT_EQ(
        (std::vector<std::string>{"WARNING: Can't find section for possible hyperlink \"3.2\"",
                                  "WARNING: Can't find section for possible hyperlink \"4.1\""}),
        Messages());
    testing::ShownMessages().clear();
    // A reference such as 3.2 has two levels, so asking for three passes it over.
    fc.crossRefsAtLevel.SetValue(3);
    Convert("See 3.2 here", references);
    EXPECT_TRUE(Messages().empty());
    // The level goes back to 2 so that the silence below can only come from the references switch
    // being off.
    fc.crossRefsAtLevel.SetValue(2);
    Convert("See 3.2 here", Steps());
    EXPECT_TRUE(Messages().empty()); // an ordinary statement: no references
}

// At code location 1 the line keeps its text as read in OutputText before the trimming, and the
// length of its first word, 5 for "first", is taken. At location 3 an existing OutputText is left
// alone. The word "before" serves as a mark that would vanish if it were overwritten.
TEST_F(OutputConversionTest, ReadLinesKeepTheirOutputTextAndFirstWord) {
    context.trackers.codeLocation = 1;
    SourceLine& line = MakeLine("  first word  ");
    line.ConvertLine(fc, context, 0, 1);
    EXPECT_STREQ("first word", line.GetText());
    EXPECT_STREQ("  first word  ", line.OutputText.GetText());
    EXPECT_EQ(5, line.FirstWordLength);
    // A table that BEGIN_TABLE opened keeps its lines as read; a code sample
    // that BEGIN_CODE opened is no table.
    fc.tableOpen = 1;
    fc.tableKind = 2;
    SourceLine& codeLine = MakeLine("  code  ");
    codeLine.ConvertLine(fc, context, 1, 1);
    EXPECT_STREQ("code", codeLine.GetText());
    SourceLine& tableLine = MakeLine("  cell  ");
    tableLine.OutputText.Assign("before");
    fc.tableKind = 1;
    tableLine.ConvertLine(fc, context, 1, 1);
    EXPECT_STREQ("before", tableLine.OutputText.GetText());
    EXPECT_STREQ("  cell  ", tableLine.GetText());
    fc.tableOpen = 0;
    context.trackers.codeLocation = 3;
    SourceLine& output = MakeLine("  kept  ");
    output.OutputText.Assign("before");
    output.ConvertLine(fc, context, 0, 1);
    EXPECT_STREQ("before", output.OutputText.GetText());
}

// For HTML-like output the Mac quotes become ASCII in the output text too,
// except in a table that keeps its lines as read.
TEST_F(OutputConversionTest, ConvertedQuotesReachTheOutputText) {
    context.outputType = 0;
    context.trackers.codeLocation = 1;
    fc.singleByteCharset = 0;
    SourceLine& line = MakeLine("\xD2quoted\xD3 text");
    line.ConvertLine(fc, context, 0, 1);
    EXPECT_STREQ("\"quoted\" text", line.OutputText.GetText());
    // Both converted quotes belong to the first word: six letters and two quotes make 8.
    EXPECT_EQ(8, line.FirstWordLength);
    fc.tableOpen = 1;
    fc.tableKind = 1;
    // The literal is in two parts because "c" is a hexadecimal digit and would otherwise be read
    // as part of the escape before it.
    SourceLine& cell = MakeLine("\xD2" "cell\xD3");
    cell.ConvertLine(fc, context, 1, 1);
    EXPECT_STREQ("\xD2" "cell\xD3", cell.OutputText.GetText());
    fc.tableOpen = 0;
}

// Words without a dot, slash, at sign or backspace are passed over without
// being cut out; the words that hold one, wherever it stands, still change.
TEST_F(OutputConversionTest, OnlyWordsThatMayChangeAreLookedAt) {
    // An overstruck letter is the letter, a backspace and the same letter again, so
    // "B\bBo\bol\bld\bd" is read as "Bold". A backspace with nothing after it stays. A name with
    // one dot, like "one.two", is reported as ignored, while "comp.lang.c" passes as a newsgroup.
    struct Case {
        const char* text;
        const char* converted;
        std::vector<std::string> messages;
    } cases[] = {
        {"plain words only, nothing here", "plain words only, nothing here", {}},
        {"x B\bBo\bol\bld\bd y", "x Bold y", {}},
        {"ab,B\bBo\bol\bld\bd;cd", "ab,Bold;cd", {}},
        {"ab,cd;someone@example.com,end",
         "ab,cd;someone@example.com,end",
         {"URL: (email) \"someone@example.com\""}},
        {"tab\tsomeone@example.com\tfollows",
         "tab\tsomeone@example.com\tfollows",
         {"URL: (email) \"someone@example.com\""}},
        {"a&lt;someone@example.com&gt;b",
         "a&lt;someone@example.com&gt;b",
         {"URL: (email) \"someone@example.com\""}},
        {"comp.lang.c then words",
         "comp.lang.c then words",
         {"URL: (Newsgroup) \"news:comp.lang.c\""}},
        {"words then comp.lang.c",
         "words then comp.lang.c",
         {"URL: (Newsgroup) \"news:comp.lang.c\""}},
        {"one.two three", "one.two three", {"INFO: Ignoring \"newsgroup\" one.two"}},
        {"x\b", "x\b", {}},
    };
    Steps wordsOnly;
    // With the other steps off, a changed text or a message can only come from the word
    // conversions.
    wordsOnly.emphasis = wordsOnly.pending = wordsOnly.dictionary = wordsOnly.trim = 0;
    for (const Case& c : cases) {
        testing::ShownMessages().clear();
        EXPECT_EQ(c.converted, Convert(c.text, wordsOnly)) << c.text;
        EXPECT_EQ(c.messages, Messages()) << c.text;
    }
}

// Only words with an asterisk or underscore are looked at for emphasis;
// entities, punctuation and blanks around them still end the words.
TEST_F(OutputConversionTest, OnlyWordsWithMarkersAreEmphasised) {
    // The outer marker decides: in "*a_b*" the asterisks go and the underscore stays, while in
    // "_under_lined_" the inner underscore becomes a blank. Doubled underscores as in "__x__" are
    // no emphasis.
    const struct {
        const char* text;
        const char* converted;
    } cases[] = {
        {"plain words, no markers here", "plain words, no markers here"},
        {"a&lt;*bold*&gt;b and&lt;_it_", "a&lt;bold&gt;b and&lt;it"},
        {"x,_it_,y then *b*;z", "x,it,y then b;z"},
        {"lead *bold* mid _ital_ end", "lead bold mid ital end"},
        {"tab\t*bold*\tand __x__ y", "tab\tbold\tand __x__ y"},
        {"*a_b* _under_lined_ words", "a_b under lined words"},
    };
    Steps emphasisOnly;
    emphasisOnly.words = emphasisOnly.pending = emphasisOnly.dictionary = emphasisOnly.trim = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(c.converted, Convert(c.text, emphasisOnly)) << c.text;
    }
}

// Brackets, punctuation, asterisks and a line break tag are taken off the ends only, so the dots
// between the numbers survive: "2.1.<BR>" gives "2.1". An empty word gives an empty reference.
TEST(ReferenceWordTest, TrimsBracketsAndPunctuation) {
    struct Case {
        const char* word;
        const char* reference;
    } cases[] = {
        {"(3.2),", "3.2"}, {"[{1.4.5}]", "1.4.5"}, {"2.1.<BR>", "2.1"}, {"7.*:;", "7"}, {"", ""},
    };
    FC fc;
    for (const Case& c : cases) {
        String out;
        TrimReferenceWord(fc, String(c.word), out);
        EXPECT_STREQ(c.reference, out.GetText()) << c.word;
    }
}

TEST_F(OutputConversionTest, AMegabyteLineOfAddressesIsConvertedQuickly) {
    std::string text;
    while (text.size() < 1000000) {
        text += "mail someone@example.com, *now* or see comp.lang.c and www.example.com. ";
    }
    // The text repeats 72 characters nearly 14,000 times, and the addresses in it are reported, so
    // the callback is replaced by one that drops the messages before the time is taken.
    context.logSink.SetReportCallback([](const char*) {});
    const CpuStopwatch stopwatch;
    const std::string converted = Convert(text.c_str());
    EXPECT_LT(stopwatch.Seconds(), 5.0);
    EXPECT_EQ(0, converted.rfind("mail someone@example.com, now or see comp.lang.c", 0));
}

class HtmlOutputConversionTest : public OutputConversionTest {
protected:
    HtmlOutputConversionTest() : OutputConversionTest(0) {}
};

// An address beginning with "www" gets the scheme and a closing slash in the link target but stays
// as typed in the visible text. The full stop that ends the sentence is left outside the anchor.
TEST_F(HtmlOutputConversionTest, AddressesBecomeAnchors) {
    EXPECT_EQ("see <A HREF=\"http://www.example.com/\">www.example.com</A> or "
              "<A HREF=\"mailto:someone@example.com\">someone@example.com</A>.",
              Convert("see www.example.com or someone@example.com."));
    EXPECT_EQ(1, Converted->HasFlag(HasLink));
    EXPECT_EQ((std::vector<std::string>{"URL: \"http://www.example.com/\"",
                                        "URL: (email) \"someone@example.com\""}),
              Messages());
}

// An address inside an existing anchor is passed over, both in the target and in the visible text;
// a second link there would nest anchors. The same holds for an address inside an inline tag in
// double square brackets.
TEST_F(HtmlOutputConversionTest, LinksAndTagsAreNotLinkedAgain) {
    const char* linked = "see <A HREF=\"http://www.example.com/\">www.example.com</A> now";
    EXPECT_EQ(linked, Convert(linked));
    EXPECT_TRUE(Messages().empty());
    context.fileState.inlineTagsUsed = 1;
    const char* tagged = "go [[HYPERLINK http://www.example.com/ here]] now";
    EXPECT_EQ(tagged, Convert(tagged));
}

// Two overstruck words with a blank between them share one pair of emphasis tags, blank included.
TEST_F(HtmlOutputConversionTest, NeighbouringOverstrikeRunsMerge) {
    EXPECT_EQ("a <STRONG>Bold Word</STRONG> b", Convert("a B\bBo\bol\bld\bd W\bWo\bor\brd\bd b"));
}

TEST_F(HtmlOutputConversionTest, ReferencesLinkToTheirHeadings) {
    for (int level = 0; level < 2; ++level) {
        fc.headingStyles[level].firstLevelValue = 1;
        fc.headingStyles[level].secondLevelValue = 9;
    }
    String a;
    String b;
    String c;
    // Only section 3.2 is in the heading list, so it becomes a link into the file made from "part"
    // and the output extension, while 3.3 stays as text and gives a warning.
    context.fileState.headingList.Add(fc, 102, String("3.2 Details"), String("3.2 Details"),
                                      String("part"), LinePosition(0, 40), a, b, c);
    fc.outputExtension.Assign(".html");
    Steps references;
    references.references = 1;
    EXPECT_EQ("See <A HREF=\"part.html#Section_3.2\">3.2</A>, not 3.3.",
              Convert("See 3.2, not 3.3.", references));
    EXPECT_EQ(
        std::vector<std::string>{"WARNING: Can't find section for possible hyperlink \"3.3\""},
        Messages());
    // The current output name now equals that of the heading except for case, so the link needs no
    // file name and keeps only the part after the "#".
    context.fileState.currentOutputName.Assign("PART");
    EXPECT_EQ("See <A HREF=\"#Section_3.2\">3.2</A>.", Convert("See 3.2.", references));
}

class RtfOutputConversionTest : public OutputConversionTest {
protected:
    RtfOutputConversionTest() : OutputConversionTest(1) {}
};

// The line ends with the link, and a blank follows the closing braces of the field that the source
// line does not have.
TEST_F(RtfOutputConversionTest, ALineEndingInALinkGetsABlank) {
    EXPECT_EQ("see {\\field{\\*\\fldinst{{HYPERLINK \"http://www.example.com/\"}}}"
              "{\\fldrslt{\\ul www.example.com}}} ",
              Convert("see www.example.com"));
}

// RTF uses its own bold control words here and not the strings that the fixture sets. The blank
// after the first control word only ends it and is not part of the text.
TEST_F(RtfOutputConversionTest, NeighbouringOverstrikeRunsMerge) {
    EXPECT_EQ("a {\\b Bold Word\\b0} b", Convert("a B\bBo\bol\bld\bd W\bWo\bor\brd\bd b"));
}

} // namespace
} // namespace vpg
