/*
 * Exercises a dictionary of link definitions from filling it to using it on text. Definitions
 * arrive by direct calls, parsed lines, files or copies, and are then either written back out or
 * applied to lines, where each key found gives way to its text in the form the output type needs.
 * The fixtures differ mainly in the output type of the context attached to the policy set, because
 * that type decides both how texts are stored and how a link looks. Learned anchors take a second
 * path: they remember line, occurrence and column, and return to exactly that place. Reported
 * messages gather in one list shared by the tests.
 */
#include "engine/lines/LinkDictionary.h"

#include "engine/context/Context.h"

#include "foundation/TextFile.h"
#include "policies/FC.h"

#include "../../policies/FCTestSupport.h"
#include "tests/foundation/CpuStopwatch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace vpg {
namespace {

using testing::ShowMessage;
using testing::ShownMessages;

class LinkDictionaryTest : public ::testing::Test {
protected:
    // The message list outlives a single test, and several tests compare it as a whole, so it has
    // to be emptied before the callback starts to fill it again.
    void SetUp() override {
        ShownMessages().clear();
        policies.ownMessageSink.SetReportCallback(ShowMessage);
    }

    // Binary mode keeps the "\r\n" of the callers as written on every platform. The stream is a
    // temporary, so it is flushed and closed at the end of its statement, before the path goes
    // back to a caller that opens the file.
    std::string WriteFile(const char* name, const std::string& text) {
        const std::string path = ::testing::TempDir() + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Adds a user definition, which has no occurrence and no column and therefore passes -1 for
    // both. Learned anchors are added with a tag and real values in these places.
    int Add(const char* key, const char* text, const char* url) {
        return dictionary.Add(policies, String(key), String(text), String(url), String(""), -1, -1);
    }

    FC policies;
    LinkDictionary dictionary;
};

TEST_F(LinkDictionaryTest, EmptyPartsAreRefused) {
    EXPECT_EQ(0, Add("", "text", "http://a/"));
    EXPECT_EQ(0, Add("key", "", "http://a/"));
    EXPECT_EQ(0, Add("key", "text", ""));
    // A key is trimmed before it is judged, so three blanks count as no key at all.
    EXPECT_EQ(0, Add("   ", "text", "http://a/"));
    EXPECT_EQ(0, dictionary.GetCount());
}

// An update also returns 1, so the count is what tells it from a new entry. The stored key keeps
// its first spelling without the blanks, "Velupage", while text and URL are replaced. The message
// quotes the new text, not the key or the old text.
TEST_F(LinkDictionaryTest, TheSameKeyInAnyCaseIsUpdated) {
    EXPECT_EQ(1, Add(" Velupage ", "our program", "http://a/"));
    EXPECT_EQ(1, Add("VELUPAGE", "the converter", "http://b/"));
    ASSERT_EQ(1, dictionary.GetCount());
    EXPECT_STREQ("Velupage", dictionary.pGetEntry(0)->key.GetText());
    EXPECT_STREQ("the converter", dictionary.pGetEntry(0)->text.GetText());
    EXPECT_STREQ("http://b/", dictionary.pGetEntry(0)->url.GetText());
    EXPECT_EQ(std::vector<std::string>{"INFO: Link definition being updated for \"the converter\""},
              ShownMessages());
}

TEST_F(LinkDictionaryTest, ParsesDefinitionLines) {
    EXPECT_EQ(1,
              dictionary.ParseDefinition(
                  policies, String("Link definition: \"PDF\" = \"Portable\" + \"http://p/\""), 0));
    // This line has no "+" part with a URL. It is refused as a whole: the entry that already has
    // the key "PDF" keeps the text "Portable".
    EXPECT_EQ(0,
              dictionary.ParseDefinition(policies, String("Link definition: \"PDF\" = \"x\""), 0));
    ASSERT_EQ(1, dictionary.GetCount());
    EXPECT_STREQ("Portable", dictionary.pGetEntry(0)->text.GetText());
}

// One unusable line turns the result into 0, yet the good definition before it stays in the
// dictionary. The comment, the bracketed heading and the blank line pass without a message. The
// line that fails gives two messages, first for the missing colon and then for the ignored line,
// and the error text holds the second.
TEST_F(LinkDictionaryTest, LoadsAFileAndReportsWhatItCannotUse) {
    const std::string path =
        WriteFile("links.txt", "! a comment\r\n"
                               "[Link Dictionary]\r\n"
                               "Link definition: \"PDF\" = \"Portable\" + \"http://p/\"\r\n"
                               "\"only\" = \"two\"\r\n"
                               "\r\n");
    String error;
    EXPECT_EQ(0, dictionary.LoadFile(policies, String(path.c_str()), &error));
    EXPECT_EQ(1, dictionary.GetCount());
    EXPECT_EQ((std::vector<std::string>{"POLICY: Ignored - Missing colon in \"\"only\" = \"two\"\"",
                                        "POLICY: Ignored - \\\"only\" = \"two\"\\"}),
              ShownMessages());
    EXPECT_STREQ("POLICY: Ignored - \\\"only\" = \"two\"\\", error.GetText());
}

// The failure is told twice in the same words, through the message callback and through the error
// argument.
TEST_F(LinkDictionaryTest, AFileThatCannotBeOpenedIsReported) {
    String error;
    EXPECT_EQ(0, dictionary.LoadFile(policies, String("/nonexistent/links.txt"), &error));
    EXPECT_EQ(std::vector<std::string>{"** Failed to open Link Dictionary file "
                                       "/nonexistent/links.txt ***"},
              ShownMessages());
    EXPECT_STREQ(ShownMessages()[0].c_str(), error.GetText());
}

TEST_F(LinkDictionaryTest, WritesEveryUserDefinition) {
    Add("PDF", "Portable", "http://p/");
    // The tag, the occurrence 1 and the column 4 make this a learned anchor, which must not reach
    // the file.
    dictionary.Add(policies, String("anchor"), String("text"), String("#a"), String("<A NAME=x>"),
                   1, 4);
    const std::string path = ::testing::TempDir() + "written_links.txt";
    TextFile writer;
    EXPECT_EQ(1, dictionary.WriteDefinitions(String(path.c_str()), writer));
    // Writing closes the file itself, so it can be read back at once although the writer object
    // still exists.
    EXPECT_EQ(0, writer.IsOpen());
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ("Link definition: \"PDF\" = \"Portable\" + \"http://p/\"", line);
    // A second line would mean that the learned anchor had been written too.
    EXPECT_FALSE(std::getline(in, line));
    std::remove(path.c_str());
    EXPECT_EQ(0, dictionary.WriteDefinitions(String(""), writer));
}

TEST_F(LinkDictionaryTest, CopyAddsEveryEntry) {
    Add("PDF", "Portable", "http://p/");
    Add("FC", "policy set", "http://f/");
    LinkDictionary copy;
    // The result is the number of entries copied. Clearing the copy later must reset its count of
    // user definitions along with the entries.
    EXPECT_EQ(2, copy.CopyFrom(policies, dictionary));
    EXPECT_EQ(2, copy.GetUserDefinitionCount());
    copy.Clear();
    EXPECT_EQ(0, copy.GetCount());
    EXPECT_EQ(0, copy.GetUserDefinitionCount());
}

// A copy that would hold the same entries shares them until one side
// changes; a copy for an output type that converts the texts has its own.
TEST_F(LinkDictionaryTest, ACopyTakesTheEntriesUntilOneSideChanges) {
    Add("PDF", "Portable", "http://p/");
    Add("FC", "policy set", "http://f/");
    LinkDictionary copy;
    ASSERT_EQ(2, copy.CopyFrom(policies, dictionary));
    // Equal pointers prove that the entries are shared and not merely equal.
    EXPECT_EQ(dictionary.pGetEntry(0), copy.pGetEntry(0));
    // Both sides now change in turn: the original updates its first entry and the copy gains a
    // third. Each has to part from the shared entries first, or the copy would show "Portable
    // Document Format" and the original would count three.
    EXPECT_EQ(1, Add("pdf", "Portable Document Format", "http://p/"));
    EXPECT_EQ(1, copy.Add(policies, String("TAB"), String("table"), String("http://t/"), String(""),
                          -1, -1));
    ASSERT_EQ(2, dictionary.GetCount());
    ASSERT_EQ(3, copy.GetCount());
    EXPECT_STREQ("Portable Document Format", dictionary.pGetEntry(0)->text.GetText());
    EXPECT_STREQ("Portable", copy.pGetEntry(0)->text.GetText());
    EXPECT_EQ(1, Add("fc", "FC", "http://f/"));
    EXPECT_STREQ("policy set", copy.pGetEntry(1)->text.GetText());

    // Output type 0 stores texts with HTML entities, so "a<b" becomes "a&lt;b". The converted text
    // differs from the one in the source, which is why this copy needs entries of its own.
    Context html(3, 0);
    FC htmlPolicies;
    htmlPolicies.AttachContext(&html);
    Add("A<B", "a<b", "http://ab/");
    LinkDictionary converted;
    ASSERT_EQ(3, converted.CopyFrom(htmlPolicies, dictionary));
    EXPECT_NE(dictionary.pGetEntry(2), converted.pGetEntry(2));
    EXPECT_STREQ("a&lt;b", converted.pGetEntry(2)->text.GetText());
    EXPECT_STREQ("a<b", dictionary.pGetEntry(2)->text.GetText());
}

// Each addition costs the same whatever the size of the dictionary: four
// times the definitions take about four times as long, where looking for the
// key among all entries would take sixteen times as long.
TEST_F(LinkDictionaryTest, AddingManyDefinitionsTakesLinearTime) {
    // Without the clearing, a later run would find its keys already present and would measure
    // updates instead of additions.
    const auto load = [this](int count) {
        dictionary.Clear();
        for (int i = 0; i < count; ++i) {
            const std::string key = "key" + std::to_string(i);
            Add(key.c_str(), "text", "http://example.org/");
        }
        EXPECT_EQ(count, dictionary.GetCount());
    };
    // Adding to a scanned list made four times the definitions take sixteen
    // times as long. Each definition holds several strings of their own, so
    // the larger loads pay for new memory too: four times the definitions
    // take six to eight times as long without any scan.
    const double few = LeastSeconds(5, [&] { load(20000); });
    const double many = LeastSeconds(5, [&] { load(80000); });
    // The factor 11 lies between the six to eight expected without a scan and the sixteen of a
    // scan. If the small load takes 0.1 s, the large one may take up to 1.1 s, while a scan would
    // need about 1.6 s.
    EXPECT_LT(many, 11 * few) << few << " s for 20,000 definitions";
}

// The conversion happens when a definition is added, so the stored entry already suits the output
// type of the attached context: entities for HTML, hexadecimal escapes for the braces that RTF
// reserves, and no change for PDF.
TEST_F(LinkDictionaryTest, KeysAndTextsAreWrittenAsTheOutputTypeNeeds) {
    struct Case {
        int outputType;
        const char* text;
        const char* converted;
    } cases[] = {
        {0, "<b>bold</b>", "&lt;b&gt;bold&lt;/b&gt;"},
        {1, "{braced}", "\\'7bbraced\\'7d"},
        {3, "<kept>", "<kept>"},
    };
    for (const Case& c : cases) {
        Context context(3, c.outputType);
        FC set;
        set.AttachContext(&context);
        LinkDictionary links;
        links.Add(set, String("key"), String(c.text), String("http://a/"), String(""), -1, -1);
        EXPECT_STREQ(c.converted, links.pGetEntry(0)->text.GetText()) << c.outputType;
    }
}

TEST_F(LinkDictionaryTest, ALearnedAnchorTakesThePositionOfTheLineBeingRead) {
    Context context(3, 3);
    policies.AttachContext(&context);
    // ReaderLocation counts from 1 and the array from 0, hence the subtraction. The anchor is
    // stored one line after the position set here, so 4 becomes 5.
    context.trackers.trackers[ReaderLocation - 1].position = LinePosition(0, 4);
    dictionary.Add(policies, String("target"), String("Target"), String("#t"),
                   String("<A NAME=\"t\">"), 1, 3);
    EXPECT_EQ(LinePosition(0, 5), dictionary.pGetEntry(0)->position);
    EXPECT_EQ(1, dictionary.GetLearnedAnchorCount());
}

// A dictionary of a policy set attached to a context of the output type.
class LinkApplyingTest : public ::testing::Test {
protected:
    // The test framework creates fixtures without arguments, so the output type has a default,
    // PDF, and each other type gets a small derived class that passes its own number. Messages are
    // dropped because these tests compare only texts and results.
    explicit LinkApplyingTest(int outputType = 3) : context(3, outputType) {
        context.logSink.SetReportCallback([](const char*) {});
        policies.AttachContext(&context);
    }

    // A failed assertion leaves only this helper and not the calling test, which then goes on
    // without the definition.
    void Define(const char* key, const char* text, const char* url) {
        ASSERT_EQ(1, dictionary.Add(policies, String(key), String(text), String(url), String(""),
                                    -1, -1));
    }

    // Returns the output text whatever the result says, since the text is also filled when nothing
    // was replaced. Callers that need the result pass a pointer for it.
    std::string Apply(const char* text, int* result = nullptr) {
        String out;
        const int applied = dictionary.ApplyLinks(policies, String(text), out);
        if (result != nullptr) {
            *result = applied;
        }
        return out.GetText();
    }

    // Declared before the policy set, which is attached to its address: members are destroyed in
    // reverse order, so the context outlives the policy set.
    Context context;
    FC policies;
    LinkDictionary dictionary;
};

TEST_F(LinkApplyingTest, PdfOutputShowsTheTextAndTheUrl) {
    Define("Velupage", "our converter", "http://v/");
    Define("PDF", "Portable Document Format", "http://p/");
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Velupage makes PDF files.",
         "our converter <URL:http://v/> makes Portable Document Format <URL:http://p/> files."},
        {"velupage and VELUPAGE",
         "our converter <URL:http://v/> and our converter <URL:http://v/>"},
        {"nothing to link", "nothing to link"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, Apply(c.text)) << c.text;
    }
}

// Each key holds a character that a pattern search could treat as special, and each is tried on a
// text that only a pattern would match. Read as a wildcard, "C*" would hit "Cat" and "a?b" would
// hit "axb"; both must stay as they are.
TEST_F(LinkApplyingTest, KeysAreMatchedLiterally) {
    Define("C*", "C-star", "http://c/");
    Define("a?b", "question", "http://q/");
    Define("100%x", "percent", "http://p/");
    Define("x|t", "bar", "http://b/");
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Cat and Cb", "Cat and Cb"},
        {"C* here", "C-star <URL:http://c/> here"},
        {"axb aab", "axb aab"},
        {"a?b", "question <URL:http://q/>"},
        {"100Ax 100%x", "100Ax percent <URL:http://p/>"},
        {"x\tt x|t", "x\tt bar <URL:http://b/>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, Apply(c.text)) << c.text;
    }
}

// In "aaab" the attempt at the first letter fails on its third character. The search must resume
// at the second letter, not behind the part already compared, to find "aab" there and leave a
// single "a" in front.
TEST_F(LinkApplyingTest, AKeyIsFoundAfterAFalseStart) {
    Define("aab", "X", "u");
    EXPECT_EQ("aX <URL:u>", Apply("aaab"));
}

// Inserted text is not searched again. Otherwise the "PDF" inside "PDF file" would be replaced
// once more.
TEST_F(LinkApplyingTest, ATextHoldingItsOwnKeyIsInsertedOnce) {
    Define("PDF", "PDF file", "http://p/");
    EXPECT_EQ("a PDF file <URL:http://p/> b", Apply("a PDF b"));
}

// The result is 0 only when there are definitions and a text but no key was found. An empty
// dictionary and an empty text both give 1, so 1 alone does not prove a replacement.
TEST_F(LinkApplyingTest, TheResultTellsWhetherSomethingWasReplaced) {
    int result = -1;
    EXPECT_EQ("text", Apply("text", &result));
    EXPECT_EQ(1, result); // no user definitions
    Define("key", "K", "u");
    EXPECT_EQ("", Apply("", &result));
    EXPECT_EQ(1, result);
    EXPECT_EQ("text", Apply("text", &result));
    EXPECT_EQ(0, result);
    String out;
    // These calls go through the policy set and not through the fixture's dictionary, so the key
    // has to be defined here again.
    policies.AddLinkDefinition(String("key"), String("K"), String("u"), String(""), -1, -1);
    EXPECT_EQ(0, policies.ApplyLinkDictionary(String("text"), out));
    EXPECT_EQ(1, policies.ApplyLinkDictionary(String("a key"), out));
    EXPECT_STREQ("a K <URL:u>", out.GetText());
}

// The first application prepares a matcher that knows only "one". The same line is then parsed
// twice with 1 as last argument, and "two" is replaced only after the second time, when outputPass
// is set. A matcher kept from before would still miss it.
TEST_F(LinkApplyingTest, ADefinitionReadDuringTheOutputPassRebuildsTheMatcher) {
    Define("one", "1", "u");
    EXPECT_EQ("1 <URL:u> two", Apply("one two"));
    const String line("Link definition: \"two\" = \"2\" + \"v\"");
    dictionary.ParseDefinition(policies, line, 1);
    EXPECT_EQ("1 <URL:u> two", Apply("one two")); // not during an output pass
    context.fileState.outputPass = 1;
    dictionary.ParseDefinition(policies, line, 1);
    EXPECT_EQ("1 <URL:u> 2 <URL:v>", Apply("one two"));
}

TEST_F(LinkApplyingTest, ClearingForgetsTheMatcher) {
    Define("one", "1", "u");
    EXPECT_EQ("1 <URL:u>", Apply("one"));
    // A matcher left over from the first application would go on replacing "one" here and would
    // not know "two".
    dictionary.Clear();
    Define("two", "2", "v");
    EXPECT_EQ("one 2 <URL:v>", Apply("one two"));
}

TEST_F(LinkApplyingTest, AMegabyteLineIsLinkedQuickly) {
    Define("Velupage", "V", "u");
    Define("PDF", "P", "p");
    std::string text;
    // Each round adds 1,027 characters holding both keys, so the loop ends after 974 rounds with
    // nearly two thousand replacements to make.
    while (text.size() < 1000000) {
        text += "Velupage writes PDF files " + std::string(1000, 'x') + ' ';
    }
    String out;
    EXPECT_EQ(1, dictionary.ApplyLinks(policies, String(text.c_str()), out));
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // prefix without scanning the whole text.
    EXPECT_EQ(0, std::string(out.GetText()).rfind("V <URL:u> writes P <URL:p> files", 0));
    // The replacement "V" does not contain the key, so one key found anywhere would be an
    // occurrence that was passed over.
    EXPECT_EQ(nullptr, out.FindNoCase("Velupage"));
}

class HtmlLinkApplyingTest : public LinkApplyingTest {
protected:
    HtmlLinkApplyingTest() : LinkApplyingTest(0) {}
};

// Here the key gives way to the text alone; the URL in angle brackets belongs to the PDF form.
TEST_F(HtmlLinkApplyingTest, HtmlOutputGetsTheText) {
    Define("Velupage", "our converter", "http://v/");
    EXPECT_EQ("our converter runs", Apply("Velupage runs"));
}

class PlainTextLinkApplyingTest : public LinkApplyingTest {
protected:
    PlainTextLinkApplyingTest() : LinkApplyingTest(2) {}
};

// The key is present and defined, yet nothing is replaced for output type 2, and the result says
// so with 0.
TEST_F(PlainTextLinkApplyingTest, PlainTextKeepsItsKeys) {
    Define("Velupage", "our converter", "http://v/");
    int result = -1;
    EXPECT_EQ("Velupage runs", Apply("Velupage runs", &result));
    EXPECT_EQ(0, result);
}

class RtfLinkApplyingTest : public LinkApplyingTest {
protected:
    RtfLinkApplyingTest() : LinkApplyingTest(1) {}
};

// The URL goes into the instruction part of the field and the text into its result part, where the
// inner braces confine the underlining to the link.
TEST_F(RtfLinkApplyingTest, RtfOutputGetsAHyperlinkField) {
    Define("Velupage", "our converter", "http://v/");
    EXPECT_EQ("{\\field{\\*\\fldinst{{HYPERLINK \"http://v/\"}}}{\\fldrslt{\\ul our converter}}} "
              "runs",
              Apply("Velupage runs"));
}

// Learned anchors go back into the lines and cells they came from.
class AnchorRestoringTest : public LinkApplyingTest {
protected:
    // Adding stores the position one line after the tracker's, so the tracker is set to the line
    // before the wanted one. The text serves as its own key because an anchor is found again by
    // the words it enclosed.
    void Learn(const char* text, const char* tag, int line, int occurrence, int column) {
        context.trackers.trackers[ReaderLocation - 1].position = LinePosition(0, line - 1);
        ASSERT_EQ(1, dictionary.Add(policies, String(text), String(text), String("#"), String(tag),
                                    occurrence, column));
    }

    // Columns of -1 stand for a whole line. For a cell, the caller gives its first and last column
    // and, in the cell argument, the complete line it was cut from. The check is not a fatal one
    // because those cannot be used in a function that returns a value.
    std::string Restore(int line, const char* text, int firstColumn = -1, int lastColumn = -1,
                        const String* cell = nullptr, int startOccurrence = 0) {
        String out;
        EXPECT_EQ(1,
                  dictionary.RestoreAnchors(policies, LinePosition(0, line), cell, startOccurrence,
                                            firstColumn, lastColumn, String(text), out));
        return out.GetText();
    }
};

// A user definition for "one" exists, but restoring looks at learned anchors only, so the word
// stays. The call through the policy set behaves alike, also with no cell given.
TEST_F(AnchorRestoringTest, WithoutLearnedAnchorsTheLineStays) {
    Define("one", "1", "u");
    EXPECT_EQ("one two", Restore(3, "one two"));
    String out;
    EXPECT_EQ(1, policies.ApplyLinkDictionaryToCell(LinePosition(0, 3), nullptr, 0, -1, -1,
                                                    String("one two"), out));
    EXPECT_STREQ("one two", out.GetText());
}

TEST_F(AnchorRestoringTest, AnchorsReturnToTheirOccurrenceOnTheirLine) {
    Learn("beta", "<a href=\"#b\">", 5, 2, 15);
    Learn("alpha", "<a name=\"a\">", 5, 1, 0);
    EXPECT_EQ("<a name=\"a\">alpha</a> beta and <a href=\"#b\">beta</a>",
              Restore(5, "alpha beta and beta"));
    EXPECT_EQ("alpha beta and beta", Restore(6, "alpha beta and beta"));
    // The occurrence can also be given by the caller.
    EXPECT_EQ("<a name=\"a\">alpha</a> <a href=\"#b\">beta</a> and beta",
              Restore(5, "alpha beta and beta", -1, -1, nullptr, 1));
}

// Columns 0 to 9 hold "alpha beta" and 11 to 18 hold "and beta", so the anchor at column 15
// belongs to the second cell only. The stored occurrence 2 counts along the whole line, while the
// cell text has just one "beta", which is why the line is passed as well.
TEST_F(AnchorRestoringTest, ACellTakesTheAnchorsOfItsColumns) {
    Learn("beta", "<a href=\"#b\">", 5, 2, 15);
    const String line("alpha beta and beta");
    EXPECT_EQ("beta", Restore(5, "beta", 0, 9, &line));
    EXPECT_EQ("<a href=\"#b\">beta</a>", Restore(5, "beta", 11, 18, &line));
}

// The third "gamma" is asked for and the line has two. The anchor is dropped, not moved to a
// neighbour, and the call still succeeds.
TEST_F(AnchorRestoringTest, AnAnchorThatIsNotThereIsLeftOut) {
    Learn("gamma", "<a name=\"g\">", 5, 3, 0);
    EXPECT_EQ("gamma gamma", Restore(5, "gamma gamma"));
}

} // namespace
} // namespace vpg
