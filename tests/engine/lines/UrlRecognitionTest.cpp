/*
 * Checks how single words are recognised as web, ftp, email or newsgroup links and rewritten for
 * the output type. The fixture sends a word to one of three recognisers, gathers the result code,
 * the changed flag, the converted text and the target, and compares them with a table row.
 * Policies in fc switch kinds of link on and off, and they stay changed until the test ends, so
 * the order of the checks within a test matters. The last tests cover the messages for each result
 * and ExtractLinkCandidate, which cuts the core of a link out of its surroundings.
 */
#include "engine/lines/LinkCandidate.h"
#include "engine/lines/UrlType.h"

#include "ConversionTestSupport.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

// What a recogniser made of one word.
struct Outcome {
    int result = 0;
    int changed = 0;
    std::string converted;
    std::string url;
};

// Tests state a word and its expected outcome as a Case and leave the rest to Check, which calls
// Recognise and compares.
class UrlRecognitionTest : public ::testing::Test, public ConversionTestBase {
protected:
    UrlRecognitionTest() : ConversionTestBase(0) {}

    enum Recogniser { Http, Email, Usenet };

    // The output type is written to the context because the recognisers are not given it as an
    // argument. It remains set after the call.
    Outcome Recognise(Recogniser recogniser, const char* text, int outputType) {
        context.outputType = outputType;
        SourceLine word;
        word.Assign(text);
        String converted;
        String second;
        String url;
        Outcome outcome;
        switch (recogniser) {
        case Http:
            outcome.result = word.TidyHTTPWord(fc, outcome.changed, converted, url);
            break;
        case Email:
            outcome.result = word.TidyEmailWord(fc, outcome.changed, converted, url);
            break;
        case Usenet:
            outcome.result = word.TidyUSENETWord(fc, outcome.changed, converted, second, url);
            // For an ignored newsgroup the name without its punctuation arrives in the additional
            // string. It is moved to converted so that one table column serves all three
            // recognisers.
            if (outcome.result == IgnoredNewsgroup) {
                converted = second;
            }
            break;
        }
        outcome.converted = converted.GetText();
        outcome.url = url.GetText();
        return outcome;
    }

    struct Case {
        const char* word;
        int result;
        const char* converted; // the second form for an ignored newsgroup
        const char* url;
    };

    void Check(Recogniser recogniser, int outputType, const Case& c) {
        const Outcome outcome = Recognise(recogniser, c.word, outputType);
        EXPECT_EQ(c.result, outcome.result) << c.word;
        // Being linked is read from the order of the result codes: all values from HttpUrl to
        // ImplicitFtpHost count. A new code placed between them would therefore be expected to set
        // the changed flag.
        const bool linked = c.result >= HttpUrl && c.result <= ImplicitFtpHost;
        EXPECT_EQ(linked ? 1 : 0, outcome.changed) << c.word;
        // For other results the converted text is not compared, so the empty string in those rows
        // states nothing. The target is compared in every case and must be empty when a word is
        // refused.
        if (linked || c.result == IgnoredNewsgroup) {
            EXPECT_EQ(c.converted, outcome.converted) << c.word;
        }
        EXPECT_EQ(c.url, outcome.url) << c.word;
    }
};

// Brackets and a final full stop stay outside the anchor, and the visible text keeps the form that
// was typed. A bare host gets a scheme and a closing slash in its target, but a path such as
// "/dir" is used unchanged. A comma is allowed within a path and is split off after "report.pdf",
// while one in or directly after a host makes the whole word fail.
TEST_F(UrlRecognitionTest, WebAddressesBecomeAnchorsInHtml) {
    const Case cases[] = {
        {"http://www.example.com/", HttpUrl,
         "<A HREF=\"http://www.example.com/\">http://www.example.com/</A>",
         "http://www.example.com/"},
        {"(http://www.example.com/a.html).", HttpUrl,
         "(<A HREF=\"http://www.example.com/a.html\">http://www.example.com/a.html</A>).",
         "http://www.example.com/a.html"},
        {"https://secure.example.org/", HttpUrl,
         "<A HREF=\"https://secure.example.org/\">https://secure.example.org/</A>",
         "https://secure.example.org/"},
        {"www.example.com", WwwHost, "<A HREF=\"http://www.example.com/\">www.example.com</A>",
         "http://www.example.com/"},
        {"www.example.com/dir", WwwHost,
         "<A HREF=\"http://www.example.com/dir\">www.example.com/dir</A>",
         "http://www.example.com/dir"},
        {"ftp.example.com.", FtpHost, "<A HREF=\"ftp://ftp.example.com/\">ftp.example.com</A>.",
         "ftp://ftp.example.com/"},
        {"ftp://ftp.example.com/pub", FtpUrl,
         "<A HREF=\"ftp://ftp.example.com/pub\">ftp://ftp.example.com/pub</A>",
         "ftp://ftp.example.com/pub"},
        {"<URL:http://www.example.com/>", HttpUrl,
         "<URL:<A HREF=\"http://www.example.com/\">http://www.example.com/</A>>",
         "http://www.example.com/"},
        {"abcdefghwww.example.com", IgnoredWww, "", ""},
        {"http://www.example.com/a..b", NotRecognised, "", ""},
        {"www.example.invalid", NotRecognised, "", ""},
        {"a,b.example.com", NotRecognised, "", ""},
        {"www.example.com,", NotRecognised, "", ""},
        {"http://a,b.example.com/", NotRecognised, "", ""},
        {"http://www.example.com/a,b", HttpUrl,
         "<A HREF=\"http://www.example.com/a,b\">http://www.example.com/a,b</A>",
         "http://www.example.com/a,b"},
        {"http://www.example.com/report.pdf,", HttpUrl,
         "<A HREF=\"http://www.example.com/report.pdf\">http://www.example.com/report.pdf</A>,",
         "http://www.example.com/report.pdf"},
        {"http://www", NotRecognised, "", ""},
    };
    for (const Case& c : cases) {
        Check(Http, 0, c);
    }
}

// The number is the host written as a single 32-bit value: 192 x 16777216 + 168 x 65536 + 1 x 256
// + 1 = 3232235777. The target uses the four parts, while the visible text keeps the number.
TEST_F(UrlRecognitionTest, ARewrittenHostIsUsedAndReported) {
    const Case c = {"http://3232235777/x", HttpUrl,
                    "<A HREF=\"http://192.168.1.1/x\">http://3232235777/x</A>",
                    "http://192.168.1.1/x"};
    Check(Http, 0, c);
    // The whole list is compared, so a second message would fail the test as well.
    EXPECT_EQ(std::vector<std::string>{"INFO: Using domain name \"http://192.168.1.1/x\" for "
                                       "\"http://3232235777/x\""},
              Messages());
}

TEST_F(UrlRecognitionTest, WebAddressesStayPlainTextInPdfAndPlainText) {
    // For these two output types a web address is not merely left without markup: the result is
    // NotRecognised and no target is set.
    for (int outputType : {2, 3}) {
        Check(Http, outputType, {"http://www.example.com/", NotRecognised, "", ""});
        Check(Http, outputType, {"www.example.com", NotRecognised, "", ""});
    }
}

// The field has two parts, the instruction with the completed target and the result with the
// underlined text as typed.
TEST_F(UrlRecognitionTest, RtfGetsAHyperlinkField) {
    Check(Http, 1,
          {"www.example.com", WwwHost,
           "{\\field{\\*\\fldinst{{HYPERLINK \"http://www.example.com/\"}}}"
           "{\\fldrslt{\\ul www.example.com}}}",
           "http://www.example.com/"});
}

TEST_F(UrlRecognitionTest, PoliciesSwitchLinksOff) {
    fc.createHyperlinks.SetValue(0);
    Check(Http, 0, {"http://www.example.com/", NotRecognised, "", ""});
    // Hyperlinks are switched on again first, so that the refusals below can come only from the
    // ftp policy. It covers a host beginning with "ftp." and a full ftp address alike.
    fc.createHyperlinks.SetValue(1);
    fc.createFtpLinks.SetValue(0);
    Check(Http, 0, {"ftp.example.com", NotRecognised, "", ""});
    Check(Http, 0, {"ftp://ftp.example.com/pub", NotRecognised, "", ""});
}

TEST_F(UrlRecognitionTest, OtherHostsAreFtpServersWhenAllowed) {
    Check(Http, 0, {"files.example.com", NotRecognised, "", ""});
    // Until this policy is off, a host needs a telling prefix to become a link. Afterwards three
    // parts are enough, but the two-part name below is still refused.
    fc.onlyAllowExplicitFtpLinks.SetValue(0);
    Check(Http, 0,
          {"files.example.com", ImplicitFtpHost,
           "<A HREF=\"ftp://files.example.com/\">files.example.com</A>",
           "ftp://files.example.com/"});
    Check(Http, 0, {"example.com", NotRecognised, "", ""});
}

// The converted text is the entire word with its brackets, quotes or "mailto:", while the target
// is the bare address. Among the refused words are those with two "@" signs, two dots in a row, a
// slash, a leading digit or a host without a dot.
TEST_F(UrlRecognitionTest, EmailAddressesKeepTheirTextInPdf) {
    const Case cases[] = {
        {"someone@example.com", EmailAddress, "someone@example.com", "someone@example.com"},
        {"<someone@example.com>.", EmailAddress, "<someone@example.com>.", "someone@example.com"},
        {"mailto:someone@example.com", EmailAddress, "mailto:someone@example.com",
         "someone@example.com"},
        {"(MailTo:someone@example.com)", EmailAddress, "(MailTo:someone@example.com)",
         "someone@example.com"},
        {"\"Some One\"someone@example.com", EmailAddress, "\"Some One\"someone@example.com",
         "someone@example.com"},
        {"a@b.de", NotRecognised, "", ""},
        {"1abc@example.com", NotRecognised, "", ""},
        {"a..b@example.com", NotRecognised, "", ""},
        {"a/b@example.com", NotRecognised, "", ""},
        {"someone@example", NotRecognised, "", ""},
        {"someone@example.invalid", NotRecognised, "", ""},
        {"news:someone@example.com", NotRecognised, "", ""},
        {"a@b@example.com", NotRecognised, "", ""},
    };
    for (const Case& c : cases) {
        Check(Email, 3, c);
    }
}

TEST_F(UrlRecognitionTest, EmailAddressesBecomeMailtoAnchorsInHtml) {
    Check(Email, 0,
          {"(someone@example.com)", EmailAddress,
           "(<A HREF=\"mailto:someone@example.com\">someone@example.com</A>)",
           "someone@example.com"});
    // A typed "mailto:" stays in front of the anchor as plain text, and the target gets its own.
    Check(Email, 0,
          {"mailto:someone@example.com", EmailAddress,
           "mailto:<A HREF=\"mailto:someone@example.com\">someone@example.com</A>",
           "someone@example.com"});
    // The same word is refused in the test before, where this policy has its initial value.
    fc.allowEmailBeginningWithNumbers.SetValue(1);
    Check(Email, 0,
          {"1abc@example.com", EmailAddress,
           "<A HREF=\"mailto:1abc@example.com\">1abc@example.com</A>", "1abc@example.com"});
    fc.createMailtoLinks.SetValue(0);
    Check(Email, 0, {"someone@example.com", NotRecognised, "", ""});
}

// A bare name gets "news:" in its target, and a typed "news:" or "snews:" is kept. The prefix also
// lets "foo.bar" through, which is ignored without it. Quotes around a known group do no harm, but
// parentheses lead to IgnoredNewsgroup with the bare name. One leading capital is accepted, as in
// "Sci.physics", whereas a name all in capitals is not.
TEST_F(UrlRecognitionTest, NewsgroupsKeepTheirTextInPdf) {
    const Case cases[] = {
        {"comp.lang.c", Newsgroup, "comp.lang.c", "news:comp.lang.c"},
        {"\"comp.lang.c\".", Newsgroup, "\"comp.lang.c\".", "news:comp.lang.c"},
        {"(comp.lang.c).", IgnoredNewsgroup, "comp.lang.c", ""},
        {"news:foo.bar", Newsgroup, "news:foo.bar", "news:foo.bar"},
        {"snews:foo.bar", Newsgroup, "snews:foo.bar", "snews:foo.bar"},
        {"foo.bar", IgnoredNewsgroup, "foo.bar", ""},
        {"foo.bar.baz", IgnoredNewsgroup, "foo.bar.baz", ""},
        {"COMP.LANG.C", NotRecognised, "", ""},
        {"comp.lang.c/x", NotRecognised, "", ""},
        {"3rd.edition.of", NotRecognised, "", ""},
        {"news:1a.b", NotRecognised, "", ""},
        {"a.b", NotRecognised, "", ""},
        {"e.g.", NotRecognised, "", ""},
        {"alt.fans", Newsgroup, "alt.fans", "news:alt.fans"},
        {"'Sci.physics'", Newsgroup, "'Sci.physics'", "news:Sci.physics"},
        {"alt.foo", IgnoredNewsgroup, "alt.foo", ""},
        {"altx.fans", IgnoredNewsgroup, "altx.fans", ""},
        {"comp.x.lang", NotRecognised, "", ""},
        {"comp.la;ng", NotRecognised, "", ""},
        {"comp.lang,c.x", NotRecognised, "", ""},
    };
    for (const Case& c : cases) {
        Check(Usenet, 3, c);
    }
}

TEST_F(UrlRecognitionTest, KnownGroupsCanBeListed) {
    // The added entry is matched against the first part of a group name, so one entry admits the
    // groups below it.
    fc.recognisedUsenetGroups.Add("velupage");
    Check(Usenet, 3, {"velupage.users", Newsgroup, "velupage.users", "news:velupage.users"});
    // With the policy off an unknown group of three parts is accepted, but one of two parts is
    // still ignored.
    fc.onlyUseKnownGroups.SetValue(0);
    Check(Usenet, 3, {"foo.bar.baz", Newsgroup, "foo.bar.baz", "news:foo.bar.baz"});
    Check(Usenet, 3, {"foo.bar", IgnoredNewsgroup, "foo.bar", ""});
}

// Unlike a typed "mailto:", a typed "snews:" becomes part of the visible anchor text. The comma
// after a name stays outside.
TEST_F(UrlRecognitionTest, NewsgroupsBecomeNewsAnchorsInHtml) {
    Check(Usenet, 0,
          {"comp.lang.c,", Newsgroup, "<A HREF=\"news:comp.lang.c\">comp.lang.c</A>,",
           "news:comp.lang.c"});
    Check(Usenet, 0,
          {"snews:foo.bar", Newsgroup, "<A HREF=\"snews:foo.bar\">snews:foo.bar</A>",
           "snews:foo.bar"});
}

TEST_F(UrlRecognitionTest, OutcomesAreReported) {
    struct Report {
        int result;
        // A value of 1 silences the message about an ignored www address, but not the one about an
        // ignored email address.
        int blankMode;
        const char* second;
        const char* message; // null: none
    } reports[] = {
        {ImplicitFtpHost, 0, "", "INFO: Treating \"w.x.y\" as an ftp:// link"},
        {IgnoredWww, 0, "", "INFO: Ignoring potential www URL \"w.x.y\""},
        {IgnoredWww, 1, "", nullptr},
        {IgnoredEmail, 1, "", "INFO: Ignoring potential email URL \"w.x.y\""},
        {IgnoredFtp, 0, "", "INFO: Ignoring potential ftp URL \"w.x.y\""},
        {IgnoredGopher, 0, "", "INFO: Ignoring potential gopher URL \"w.x.y\""},
        {IgnoredTelnet, 0, "", "INFO: Ignoring potential Telnet URL \"w.x.y\""},
        {IgnoredNewsgroup, 0, "x.y", "INFO: Ignoring \"newsgroup\" x.y"},
        {IgnoredNewsgroup, 0, "setup.EXE", nullptr},
        {HttpUrl, 0, "", nullptr},
        {18, 0, "", "UNSUPPORTED CASE: URLType 18"},
    };
    SourceLine word;
    word.Assign("w.x.y");
    for (const Report& r : reports) {
        // Messages pile up from call to call, so they are cleared to let each row be compared with
        // its own list.
        testing::ShownMessages().clear();
        // An ordinary link such as HttpUrl is passed over in silence, but an implied ftp link is
        // announced. For an ignored newsgroup the message names the last argument and not the
        // word, and "setup.EXE" there gives no message. A code that is not handled is reported as
        // unsupported.
        word.ReportUrlType(fc, context, r.result, r.blankMode, String(r.second));
        EXPECT_EQ(r.message ? std::vector<std::string>{r.message} : std::vector<std::string>{},
                  Messages())
            << r.result;
    }
}

// Brackets, quotes, entities and prefixes such as "URL:" are peeled off around the core. With
// markup set, tags are removed and the text on both sides is joined, so "x<b>http" becomes
// "xhttp". Only the first line of a word is used. A bare scheme, or brackets with nothing inside,
// gives 0.
TEST(LinkCandidateTest, CoresOfCandidates) {
    struct Case {
        int kind;
        const char* word;
        int markup;
        int result;
        const char* core;
    } cases[] = {
        {UrlCandidate, "(http://a.example.com/).", 0, 1, "http://a.example.com/"},
        {UrlCandidate, "<A HREF=\"x\">http://a.example.com/</A>", 1, 1, "http://a.example.com/"},
        {UrlCandidate, "x<b>http://a.example.com/", 1, 1, "xhttp://a.example.com/"},
        {UrlCandidate, "[URL:http://a.example.com/path]", 0, 1, "http://a.example.com/path"},
        {EmailCandidate, "a[1]@example.com", 0, 0, ""},
        {EmailCandidate, "&lt;someone@example.com&gt;", 0, 1, "someone@example.com"},
        {EmailCandidate, "mailto:someone@example.com", 0, 1, "someone@example.com"},
        {NewsgroupCandidate, "Velupage's", 0, 1, "Velupage"},
        {NewsgroupCandidate, "news:comp.lang.c", 0, 1, "comp.lang.c"},
        {UrlCandidate, "\"quoted:http://a.example.com/", 0, 1, "quoted:http://a.example.com/"},
        {UrlCandidate, "\"http://a.example.com/\"", 0, 1, "http://a.example.com/"},
        {UrlCandidate, "http://", 0, 0, ""},
        {UrlCandidate, "ftp.a.b", 0, 0, ""},
        {UrlCandidate, "mailto:", 0, 0, ""},
        {UrlCandidate, "a*b.example.com", 0, 0, ""},
        {UrlCandidate, "(((", 0, 0, ""},
        {UrlCandidate, "first\nsecond", 0, 1, "first"},
    };
    for (const Case& c : cases) {
        // A new string for each row makes the empty core of a refused word independent of the row
        // before.
        String out;
        EXPECT_EQ(c.result, ExtractLinkCandidate(c.kind, String(c.word), out, c.markup)) << c.word;
        EXPECT_STREQ(c.core, out.GetText()) << c.word;
    }
    // An empty word returns 1 and leaves the output untouched, so a result of 1 alone does not
    // prove that a core was written.
    String untouched("kept");
    EXPECT_EQ(1, ExtractLinkCandidate(UrlCandidate, String(""), untouched, 0));
    EXPECT_STREQ("kept", untouched.GetText());
}

} // namespace
} // namespace vpg
