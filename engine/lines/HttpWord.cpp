/*
 * Recognises a word that is a web, FTP, gopher or telnet address and builds the link that replaces
 * it in RTF-like or HTML-like output. A word passes the comma test, is stripped of surrounding
 * punctuation, is classified by scheme or host name, and then has its link core extracted; failing
 * at any step ends the attempt. FindUrlCore and TidyHTTPWord share this path, the first to learn
 * the core alone, the second to write the converted word as well. Policies are asked along the
 * way, so they decide whether a given word is linked.
 */
#include "engine/context/Context.h"
#include "engine/lines/ConversionText.h"
#include "engine/lines/LinkCandidate.h"
#include "engine/lines/OutputTypes.h"
#include "engine/lines/RtfLink.h"
#include "engine/lines/SourceLine.h"
#include "engine/lines/UrlType.h"
#include "engine/lines/UrlWord.h"
#include "foundation/MessageSink.h"
#include "policies/FC.h"

#include <algorithm>
#include <cstring>

namespace vpg {

namespace {

constexpr int kDomainInfoLevel = 5;
// "www." or "ftp." beyond this position is not where a host begins.
constexpr int kLatestHostStart = 7;

// Each entry is compared with only as many characters as it has itself, so ".htm" also covers
// ".html".
constexpr const char* kFileExtensions[] = {
    ".htm", ".jhtm", ".shtm", ".xml",  ".dtd", ".xsd", ".txt",  ".doc",  ".pdf", ".rtf",
    ".wpd", ".js",   ".css",  ".gz",   ".exe", ".tar", ".zip",  ".gzip", ".au",  ".mid",
    ".avi", ".swf",  ".wav",  ".ram",  ".gif", ".mpg", ".mpeg", ".mov",  ".jpg", ".bmp",
    ".mng", ".png",  ".jng",  ".jpeg", ".mv",  ".asp", ".cfm",  ".php",  ".stm"};

// Scanning back from the end, the last '.' that starts a known file
// extension, or -1.
int FindExtensionDot(const String& word) {
    const char* text = word.GetText();
    // Going backwards makes the last extension win: in a/b.doc/c.pdf the dot of ".pdf" is
    // returned.
    for (int i = word.GetLength() - 1; i >= 0; --i) {
        if (text[i] != '.') {
            continue;
        }
        for (const char* extension : kFileExtensions) {
            if (CompareTextN(text + i, extension, static_cast<int>(std::strlen(extension)), 1) ==
                0) {
                return i;
            }
        }
    }
    return -1;
}

// Commas are part of a URL only where they cannot be the punctuation of
// the sentence around it.
bool PassesCommaTest(const String& word) {
    // Without a slash there is no path that a comma could belong to, so the word needs a dot and
    // may hold no comma.
    if (!word.ContainsChar('/')) {
        return word.ContainsChar('.') && !word.ContainsChar(',');
    }
    const int firstComma = FindFirstOf(word, ",", 1);
    if (firstComma < 0) {
        return true;
    }
    // A slash is known to exist here, so both positions are real. A comma ahead of the first slash
    // cannot be part of a path.
    if (firstComma < FindFirstOf(word, "/", 1)) {
        return false;
    }
    const int extension = FindExtensionDot(word);
    if (extension >= 0) {
        const int lastComma = FindLastOf(word, ",", 1);
        // A comma after the extension is accepted only as the last character and at most 6 places
        // from the dot. In "a/b.html," the dot is at 3 and the comma at 8, the end, so the word
        // passes; in "a/b.html,c" the comma is not last and the word is refused. When the last
        // comma comes before the extension, the word passes.
        return !(lastComma > extension &&
                 (lastComma - extension > 6 || lastComma != word.GetLength() - 1));
    }
    const int scheme = FindLastOf(word, "://", 1);
    const int lastDot = FindLastOf(word, ".", 1);
    const int lastQuestion = FindLastOf(word, "?", 1);
    const int www = std::max(FindLastOf(word, "www.", 0), FindLastOf(word, "ww2.", 0));
    const int domain = std::max(
        {FindLastOf(word, ".com", 0), FindLastOf(word, ".net", 0), FindLastOf(word, ".org", 0)});
    // With no known extension, the first comma must follow the scheme, the www and the domain
    // ending, and also the last dot unless a question mark comes after that dot. So "a/b,c.d" is
    // refused, with the comma at 3 and the dot at 5, while "a/b,c.d?e" passes because of the
    // question mark at 7.
    return !((scheme >= 0 && firstComma < scheme) ||
             (lastDot >= 0 && firstComma < lastDot && lastQuestion < lastDot) ||
             (www >= 0 && firstComma < www) || (domain >= 0 && firstComma < domain));
}

bool IsStrippedLeading(char c) {
    // The cast is needed because a plain char may be signed, and would then never compare as 0x80
    // or more.
    return c == '"' || c == '(' || c == '[' || c == '{' || static_cast<unsigned char>(c) >= 0x80;
}

bool IsStrippedTrailing(char c) {
    return std::strchr("!\"').;]}", c) != nullptr || static_cast<unsigned char>(c) >= 0x80;
}

// The word without the brackets, quotes, entities and punctuation around
// it, without "URL:" and angle-bracket entities, and from its "http://" on.
void StripUrlWord(const String& word, String& out) {
    out = word;
    // One character or entity goes per turn, because removing it can expose another: "(a.b)."
    // loses the opening bracket, then the full stop, then the closing bracket. The length tests
    // keep this loop from emptying a word.
    while (out.GetLength() > 1) {
        const int length = out.GetLength();
        if (IsStrippedLeading(out.GetText()[0])) {
            out.KeepFrom(1);
        } else if (length > 5 && out.EndsWith("&amp;", 1)) {
            // Entities are tried before single characters, since the semicolon is one of those: it
            // alone would go, and the rest of the entity would stay on the word.
            out.Truncate(length - 5);
        } else if (length > 4 && (out.EndsWith("&gt;", 1) || out.EndsWith("&lt;", 1))) {
            out.Truncate(length - 4);
        } else if (IsStrippedTrailing(out.GetText()[length - 1])) {
            out.Truncate(length - 1);
        } else {
            break;
        }
    }
    for (const char* inside : {"URL:", "&gt;", "&lt;"}) {
        out.Replace(0, inside, "", 1, 1, nullptr, nullptr);
    }
    // Text run on to the front of the scheme is dropped, because the scheme tests look only at the
    // start of the word.
    const int http = FindFirstOf(out, "http://", 0);
    if (http > 0) {
        out.KeepFrom(http);
    }
}

// The scheme put in front of a bare host of a result.
const char* SchemeOfHost(int result) {
    switch (result) {
    case WwwHost:
        return "http://";
    case GopherHost:
        return "gopher://";
    case TelnetHost:
        return "telnet://";
    default:
        return "ftp://";
    }
}

// Which kind of URL a stripped word is: the scheme tests in their order.
class UrlClassifier {
public:
    // The word and the corrected host are held by reference, so both must outlive the classifier.
    UrlClassifier(FC& fc, Context& context, const String& word, String& corrected)
        : fc_(fc), context_(context), word_(word), corrected_(corrected) {
        const int http = FindFirstOf(word, "http://", 0);
        httpAtStart_ = http >= 0 && http <= 2;
    }

    int Classify() {
        // A test that returns true has settled the word, even with NotRecognised as its result,
        // and the later, weaker tests are then skipped.
        int result = NotRecognised;
        if (ClassifyExplicitScheme(result) || ClassifyHostName(result)) {
            return result;
        }
        return ClassifyImplicitFtp();
    }

    int IsCorrected() const { return correctedFlag_; }

private:
    bool HostPasses(int kind) {
        int changed = 0;
        const int passes = context_.CheckDomainName(word_, kind, corrected_, &changed);
        // Set anew by each check, so a correction offered for a kind that was refused does not
        // carry over to the next kind tried.
        correctedFlag_ = passes && changed;
        return passes != 0;
    }

    // An explicit scheme's host is checked only when the policies ask.
    bool ExplicitHostPasses(int kind) {
        // With the policy off no check runs, so the host is taken as written and no correction is
        // flagged.
        return !fc_.checkDomainNameSyntax.GetValue() || HostPasses(kind);
    }

    bool Begins(const char* scheme) const { return word_.StartsWith(scheme, 0) != 0; }

    bool ClassifyExplicitScheme(int& result) {
        const int length = word_.GetLength();
        if ((Begins("http://") && length > 10 && ExplicitHostPasses(DomainNameChecker::Http)) ||
            (Begins("https://") && length > 11 && ExplicitHostPasses(DomainNameChecker::Https))) {
            result = HttpUrl;
            return true;
        }
        if (Begins("ftp://") && length >= 10 && ExplicitHostPasses(DomainNameChecker::Ftp)) {
            // A scheme whose links are switched off still settles the word; otherwise its host
            // could be picked up below as a bare one.
            result = fc_.createFtpLinks.GetValue() ? FtpUrl : NotRecognised;
            return true;
        }
        if (Begins("gopher://") && length >= 13 && ExplicitHostPasses(DomainNameChecker::Gopher)) {
            result = fc_.createGopherLinks.GetValue() ? GopherUrl : NotRecognised;
            return true;
        }
        if (Begins("telnet://") && length >= 13 && ExplicitHostPasses(DomainNameChecker::Telnet)) {
            result = fc_.createTelnetLinks.GetValue() ? TelnetUrl : NotRecognised;
            return true;
        }
        return false;
    }

    // A host beginning "www." or "ftp." where a host begins, unless the word
    // holds an "http://" at its start that its own test refused.
    int HostResult(int hostStart, int linked, int ignored) const {
        return hostStart > kLatestHostStart || httpAtStart_ ? ignored : linked;
    }

    bool ClassifyHostName(int& result) {
        const int length = word_.GetLength();
        const int www = FindFirstOf(word_, "www.", 0);
        // A refused www or ftp host does not settle the word, which goes on to the tests below.
        if (www >= 0 && length > 7 && HostPasses(DomainNameChecker::Http)) {
            result = HostResult(www, WwwHost, IgnoredWww);
            return true;
        }
        const int ftp = FindFirstOf(word_, "ftp.", 0);
        if (ftp >= 0 && length > 7 && HostPasses(DomainNameChecker::Ftp)) {
            result = fc_.createFtpLinks.GetValue() ? HostResult(ftp, FtpHost, IgnoredFtp)
                                                   : NotRecognised;
            return true;
        }
        const int gopher = FindFirstOf(word_, "gopher.", 0);
        if (gopher >= 0 && length > 10) {
            // Unlike www and ftp, a gopher or telnet prefix in a long enough word settles it even
            // when the host is refused, so the implicit FTP test is not reached. The policy is
            // asked first, and no host is checked when it is off.
            result = !fc_.createGopherLinks.GetValue() ? NotRecognised
                     : !HostPasses(DomainNameChecker::Gopher)
                         ? IgnoredGopher
                         : HostResult(gopher, GopherHost, IgnoredGopher);
            return true;
        }
        const int telnet = FindFirstOf(word_, "telnet.", 0);
        if (telnet >= 0 && length > 10) {
            result = !fc_.createTelnetLinks.GetValue() ? NotRecognised
                     : !HostPasses(DomainNameChecker::Telnet)
                         ? IgnoredTelnet
                         : HostResult(telnet, TelnetHost, IgnoredTelnet);
            return true;
        }
        return false;
    }

    // Any other host name of three or more parts, as an FTP server.
    int ClassifyImplicitFtp() {
        if (!fc_.createFtpLinks.GetValue() || fc_.onlyAllowExplicitFtpLinks.GetValue()) {
            return NotRecognised;
        }
        // The tests of shape come first, and only a candidate has its host checked. "a.b.cdef" has
        // 8 characters and two dots and is checked; "a.b.cde", with 7, is not.
        const char first = word_.GetText()[0];
        // Three or more parts: two dots at least; "news:" also finds "snews:".
        const bool candidate = first != '-' && first != '.' && word_.GetLength() > 7 &&
                               !word_.ContainsChar('@') && !word_.Contains("news:") &&
                               word_.CountChar('.') >= 2;
        return candidate && HostPasses(DomainNameChecker::Ftp) ? ImplicitFtpHost : NotRecognised;
    }

    FC& fc_;
    Context& context_;
    const String& word_;
    String& corrected_;
    bool httpAtStart_ = false;
    int correctedFlag_ = 0;
};

// What the recognition makes of a word, whatever the output type: its
// UrlType; for a result that is linked (HttpUrl to ImplicitFtpHost) the
// stripped word, its core and, when hostCorrected is set, the corrected
// host.
int RecogniseUrl(FC& fc, Context& context, const String& word, String& stripped, String& core,
                 String& corrected, int markupPresent, int& hostCorrected) {
    // Reset before the first return, so a refused word cannot leave an earlier value behind.
    hostCorrected = 0;
    if (!PassesCommaTest(word)) {
        return NotRecognised;
    }
    StripUrlWord(word, stripped);
    UrlClassifier classifier(fc, context, stripped, corrected);
    const int result = classifier.Classify();
    // This relies on the linked values of UrlType being one unbroken range, as IsLinkedResult
    // does; a new value must be placed with that in mind.
    if (result < HttpUrl || result > ImplicitFtpHost) {
        return result;
    }
    if (stripped.Contains("..") ||
        !ExtractLinkCandidate(UrlCandidate, stripped, core, markupPresent)) {
        return NotRecognised;
    }
    hostCorrected = classifier.IsCorrected();
    return result;
}

bool IsLinkedResult(int result) {
    return result >= HttpUrl && result <= ImplicitFtpHost;
}

} // namespace

int FindUrlCore(FC& fc, const String& word, String& core) {
    core.Clear();
    Context* context = fc.pGetContext();
    if (context == nullptr || !fc.createHyperlinks.GetValue()) {
        return 0;
    }
    String stripped;
    String corrected;
    int hostCorrected = 0;
    const int result = RecogniseUrl(fc, *context, word, stripped, core, corrected,
                                    fc.GetOutputType() == HtmlLikeOutput, hostCorrected);
    if (!IsLinkedResult(result)) {
        // A word can be refused after the extraction has been tried, so the core is cleared again
        // and is empty whenever 0 is returned.
        core.Clear();
        return 0;
    }
    return 1;
}

int SourceLine::TidyHTTPWord(FC& fc, int& changed, String& converted, String& url) {
    Context* context = fc.pGetContext();
    const int outputType = fc.GetOutputType();
    if (context == nullptr || !WritesWebLinks(outputType)) {
        return NotRecognised;
    }
    // The work strings are members reused from word to word. From here on, a return without a link
    // leaves url empty.
    url.Clear();
    for (String* work : {&workStripped, &workCore, &workHref, &workReplacement, &workCorrected}) {
        work->Clear();
    }
    if (!fc.createHyperlinks.GetValue() || changed) {
        return NotRecognised;
    }
    int hostCorrected = 0;
    const int result = RecogniseUrl(fc, *context, *this, workStripped, workCore, workCorrected,
                                    outputType == HtmlLikeOutput, hostCorrected);
    if (!IsLinkedResult(result)) {
        return result;
    }
    workHref = workCore;
    if (result >= WwwHost) {
        if (!workHref.ContainsChar('/')) {
            workHref.AppendChar('/');
        }
        workHref.Insert(0, SchemeOfHost(result));
    }
    if (hostCorrected) {
        fc.messageBuffer.Assign("INFO: Using domain name \"");
        fc.messageBuffer += workCorrected;
        fc.messageBuffer.Append("\" for \"");
        fc.messageBuffer += *this;
        fc.messageBuffer.Append("\"");
        ReportMessage(*context, fc.messageBuffer.GetText(), kDomainInfoLevel);
        // The correction is meant for the link target; workCore, the visible text, is not passed
        // and keeps the host as it was written.
        ApplyHostCorrection(workStripped, workCorrected, workHref);
    }
    if (outputType == RtfLikeOutput) {
        BuildRtfLink(fc, RtfUrlLink, workHref, workCore, workReplacement);
    } else if (outputType == HtmlLikeOutput) {
        workReplacement.Assign("<A HREF=\"");
        workReplacement += workHref;
        workReplacement.Append("\">");
        workReplacement += workCore;
        workReplacement.Append("</A>");
    } else {
        ReportMessage(*context, "UNSUPPORTED CASE: Output Format in TidyHTTPWord", kErrorLevel);
        return NotRecognised;
    }
    changed = 1;
    url = workHref;
    // Counts the visible text only, not the markup around it.
    LinkLength = workCore.GetLength();
    converted = *this;
    converted.Replace(0, workCore.GetText(), workReplacement.GetText(), 1, 1, nullptr, nullptr);
    return result;
}

} // namespace vpg
