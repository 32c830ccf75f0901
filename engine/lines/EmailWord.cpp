/*
 * Recognises a word holding one '@' as an e-mail address and writes it as a link for the output
 * type. A working copy is stripped of quotes, brackets and prefixes and tested for its form;
 * ExtractLinkCandidate then narrows it to the address, and the context checks the domain. Only a
 * word that passes all of this is replaced. The output parameter converted is filled before the
 * last tests, so a caller must go by changed or the return value. The line's work strings carry
 * the pieces between steps and are overwritten by each call.
 */
#include "engine/context/Context.h"
#include "engine/lines/ConversionText.h"
#include "engine/lines/LinkCandidate.h"
#include "engine/lines/OutputTypes.h"
#include "engine/lines/RtfLink.h"
#include "engine/lines/SourceLine.h"
#include "engine/lines/UrlType.h"
#include "foundation/Ascii.h"
#include "foundation/MessageSink.h"
#include "policies/FC.h"

#include <cstring>

namespace vpg {

namespace {

constexpr int kShortestAddress = 7;

// The part between exactly two double quotes when it is an address.
void TakeQuotedAddress(const String& word, String& copy) {
    copy = word;
    if (word.CountChar('"') != 2) {
        return;
    }
    String quoted;
    word.GetField(2, '"', quoted);
    if (quoted.CountChar('@') == 1) {
        copy = quoted;
    }
}

void StripAddressSurroundings(String& copy) {
    // One character goes per round, the front being tried first, until neither end matches or one
    // character is left. "(<a>)." loses its two opening brackets, then the full stop and the two
    // closing ones, and ends as "a".
    while (copy.GetLength() > 1) {
        const int length = copy.GetLength();
        if (std::strchr("\"({<[", copy.GetText()[0]) != nullptr) {
            copy.KeepFrom(1);
        } else if (std::strchr("\")}>.]", copy.GetText()[length - 1]) != nullptr) {
            copy.Truncate(length - 1);
        } else {
            break;
        }
    }
}

// Removes the first occurrence (any case) of prefix; its position, or -1.
int RemoveFirstNoCase(String& text, const char* prefix) {
    const int position = FindFirstOf(text, prefix, 0);
    if (position >= 0) {
        text.ReplaceRange(position, static_cast<int>(std::strlen(prefix)), "");
    }
    return position;
}

bool HasLetterOrDigit(const char* text, int length) {
    for (int i = 0; i < length; ++i) {
        if (IsAsciiLetter(text[i]) || IsDecimalDigit(text[i])) {
            return true;
        }
    }
    return false;
}

// The address test of a copy that holds one '@'.
bool LooksLikeAddress(const String& copy) {
    int at = -1;
    if (copy.CountChar('@') != 1 || !copy.FindChar(0, '@', at, 1)) {
        return false;
    }
    const char* text = copy.GetText();
    const int domainLength = copy.GetLength() - at - 1;
    // At least one character must precede the '@' and five must follow it: a domain of the form
    // x.org has five and passes, x.de has four and does not.
    if (at == 0 || domainLength <= 4 || !HasLetterOrDigit(text, at) ||
        !HasLetterOrDigit(text + at + 1, domainLength) ||
        std::strchr(text + at + 1, '.') == nullptr) {
        return false;
    }
    for (const char* refused : {"/", "\\", "*", "^", ".."}) {
        if (FindFirstOf(copy, refused, 1) >= 0) {
            return false;
        }
    }
    const int apostrophe = FindFirstOf(copy, "'", 1);
    // An apostrophe is accepted only among the last two characters, which lets a possessive ending
    // through. In a copy of 12 characters it may first appear at position 10 or 11, not at 9.
    return apostrophe < 0 || apostrophe >= copy.GetLength() - 2;
}

} // namespace

int SourceLine::TidyEmailWord(FC& fc, int& changed, String& converted, String& url) {
    Context* context = fc.pGetContext();
    const int outputType = fc.GetOutputType();
    if (context == nullptr || outputType == PlainTextOutput || changed || CountChar('@') != 1) {
        return NotRecognised;
    }
    TakeQuotedAddress(*this, workStripped);
    StripAddressSurroundings(workStripped);
    // This length still includes any prefix such as "mailto:", so the address is measured again
    // once it has been extracted.
    if (workStripped.GetLength() <= 6) {
        return NotRecognised;
    }
    // Noted before the prefix is removed, because the copy no longer shows it afterwards.
    const int mailto = FindFirstOf(workStripped, "mailto:", 0) >= 0;
    RemoveFirstNoCase(workStripped, "mailto:");
    RemoveFirstNoCase(workStripped, "URL:");
    RemoveFirstNoCase(workStripped, "Email:");
    // Read after the prefixes are gone, so the digit and percent tests see the address itself and
    // not the "m" of "mailto:".
    const char first = workStripped.GetText()[0];
    if ((IsDecimalDigit(first) && !fc.allowEmailBeginningWithNumbers.GetValue()) || first == '%' ||
        workStripped.Contains("news:")) {
        return NotRecognised;
    }
    if (!fc.createMailtoLinks.GetValue() || !LooksLikeAddress(workStripped)) {
        return NotRecognised;
    }
    // The word as written, its "mailto:" (kept as written in workHref) taken
    // out until the address is in.
    converted = *this;
    const int mailtoPosition = mailto ? FindFirstOf(converted, "mailto:", 0) : -1;
    if (mailtoPosition >= 0) {
        workHref.AssignSubstring(converted.GetText(), mailtoPosition, 7);
        converted.ReplaceRange(mailtoPosition, 7, "");
    }
    if (!ExtractLinkCandidate(EmailCandidate, workStripped, workAddress,
                              outputType == HtmlLikeOutput) ||
        workAddress.GetLength() < kShortestAddress) {
        return NotRecognised;
    }
    int at = -1;
    workAddress.FindChar(0, '@', at, 1);
    workCore.AssignSubstring(workAddress.GetText(), at + 1, -1);
    int corrected = 0;
    if (at < 0 || !context->CheckDomainName(workCore, DomainNameChecker::EmailDomain, workCorrected,
                                            &corrected)) {
        return NotRecognised;
    }
    // The length covers the address alone, without the markup put around it.
    LinkLength = workAddress.GetLength();
    switch (outputType) {
    case HtmlLikeOutput: {
        // An address that contains a double quote is put in single quotes, or the HREF value would
        // end too early.
        const char* quote = workAddress.ContainsChar('"') ? "'" : "\"";
        workReplacement.Assign("<A HREF=");
        workReplacement.Append(quote);
        workReplacement.Append("mailto:");
        workReplacement += workAddress;
        workReplacement.Append(quote);
        workReplacement.Append(">");
        workReplacement += workAddress;
        workReplacement.Append("</A>");
        break;
    }
    case RtfLikeOutput:
        workUrl.Assign("mailto:");
        workUrl += workAddress;
        BuildRtfLink(fc, RtfMailLink, workUrl, workAddress, workReplacement);
        break;
    case PdfOutput:
        workReplacement = workAddress;
        break;
    default:
        ReportMessage(*context, "UNSUPPORTED CASE: Output Format in TidyEmailWord", kErrorLevel);
        return NotRecognised;
    }
    changed = 1;
    url = workAddress;
    if (corrected) {
        // A corrected domain goes only into the url handed back; the text and the link already
        // built keep the address as it was written.
        ApplyHostCorrection(workCore, workCorrected, url);
    }
    int addressPosition = -1;
    if (converted.Find(0, workAddress.GetText(), addressPosition, 1, 0)) {
        converted.ReplaceRange(addressPosition, workAddress.GetLength(), workReplacement.GetText());
    }
    if (mailtoPosition >= 0) {
        // The position was taken before the link went in. If the address stands ahead of it, the
        // place moves by the growth of the text: with an address of 12 characters, a link of 50
        // and a position of 15, the prefix goes in at 53. An address directly after the prefix
        // needs no shift, and the prefix lands in front of the link.
        const int shift = addressPosition >= 0 && addressPosition < mailtoPosition
                              ? workReplacement.GetLength() - workAddress.GetLength()
                              : 0;
        converted.Insert(mailtoPosition + shift, workHref.GetText());
    }
    return EmailAddress;
}

} // namespace vpg
