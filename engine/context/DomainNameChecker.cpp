/*
 * Judges a URL or e-mail candidate by its host. Check cuts the host out of the candidate, decodes
 * escapes, tests the characters and then takes one of two ways: a host without dots must be a
 * decimal number, and a dotted one must end in a listed domain or be a four-part address. The work
 * texts are members that Check clears on entry, so one checker handles one candidate at a time.
 */
#include "engine/context/DomainNameChecker.h"

#include "engine/context/DomainNameData.h"
#include "foundation/FormatHelpers.h"

namespace vpg {
namespace {

// Measured on the whole candidate, before the host is cut out.
constexpr int kShortestCandidate = 5;
// Room for four octal parts of four characters and three dots, as in 0377.0377.0377.0377: 16 + 3 =
// 19.
constexpr int kLongestAddress = 19;

void SetChanged(int* changed, int value) {
    if (changed != nullptr) {
        *changed = value;
    }
}

// out := candidate with the first exact occurrence of host replaced.
void RewriteHost(const String& candidate, const String& host, const String& replacement,
                 String& out, int* changed) {
    out = candidate;
    out.ReplaceAll(host.GetText(), replacement.GetText(), 1, 1);
    SetChanged(changed, 1);
}

int IsHostCharacter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == '_' || c == ':' || c == '/';
}

// An empty text would pass; Check has refused an empty host before this is called.
int IsAllDigits(const String& text) {
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text.GetText()[i] < '0' || text.GetText()[i] > '9') {
            return 0;
        }
    }
    return 1;
}

} // namespace

int DomainNameChecker::Check(const String& candidate, int kind, String& out, int* changed) {
    labelBeforeLast_.Clear();
    lastLabel_.Clear();
    currentLabel_.Clear();
    host_.Clear();
    // Set before the first return, so that a refused candidate still leaves out and *changed
    // defined.
    out = candidate;
    SetChanged(changed, 0);
    if (candidate.GetLength() < kShortestCandidate) {
        return 0;
    }
    FillDomainLists();
    host_ = candidate;
    CutDownHost(kind);
    if (host_.GetLength() == 0) {
        return 0;
    }
    // Decoding must come before the character test, which does not accept '%'.
    if (host_.ContainsChar('%')) {
        String decoded(host_);
        decoded.DecodeUrlEscapes();
        RewriteHost(candidate, host_, decoded, out, changed);
        host_ = decoded;
    }
    // Bytes of 128 and above are dropped at the end of the host only; one further inside fails the
    // test below. The cast is needed because char may be signed.
    while (host_.GetLength() > 0 &&
           static_cast<unsigned char>(host_.GetText()[host_.GetLength() - 1]) >= 128) {
        host_.Truncate(host_.GetLength() - 1);
    }
    if (host_.GetLength() == 0 || !HostHasOnlyHostCharacters()) {
        return 0;
    }
    if (!host_.ContainsChar('.')) {
        return CheckNumericHost(candidate, out, changed);
    }
    return CheckDottedHost(candidate, out, changed);
}

void DomainNameChecker::FillDomainLists() {
    // The count doubles as the filled flag, so later checks skip the copying.
    if (genericDomains_.GetCount() == 0) {
        for (const char* name : kGenericDomains) {
            genericDomains_.Add(name);
        }
    }
    if (countryDomains_.GetCount() == 0) {
        for (const char* name : kCountryDomains) {
            countryDomains_.Add(name);
        }
    }
}

void DomainNameChecker::CutDownHost(int kind) {
    // The '@' cut comes first: in user:pw@host the ':' cut further down would otherwise keep only
    // the user.
    if ((kind == Http || kind == Https || kind == Ftp) && host_.CountChar('@') == 1) {
        int at = -1;
        host_.FindChar(0, '@', at, 1);
        host_.KeepFrom(at + 1);
    }
    if (host_.ContainsChar('/')) {
        String field;
        host_.GetField(host_.Contains("://") ? 3 : 1, '/', field);
        host_ = field;
    }
    if (host_.ContainsChar('?')) {
        int question = -1;
        host_.FindChar(0, '?', question, 1);
        host_.Truncate(question);
    }
    if (host_.ContainsChar(':')) {
        const int named =
            host_.Contains("mailto:") || host_.Contains("URL:") || host_.Contains("Email:");
        String field;
        host_.GetField(named ? 2 : 1, ':', field);
        host_ = field;
    }
    if (host_.ContainsChar('"')) {
        String field;
        host_.GetField(2, '"', field);
        host_ = field;
    }
}

int DomainNameChecker::HostHasOnlyHostCharacters() const {
    for (int i = 0; i < host_.GetLength(); ++i) {
        if (!IsHostCharacter(static_cast<unsigned char>(host_.GetText()[i]))) {
            return 0;
        }
    }
    return 1;
}

// A host of one decimal number stands for the four-part address.
int DomainNameChecker::CheckNumericHost(const String& candidate, String& out, int* changed) {
    if (!IsAllDigits(host_)) {
        return 0;
    }
    // A double holds values up to 4294967295, the largest four-part address, which a 32-bit int
    // cannot.
    double value = 0.0;
    String dotted;
    host_.ParseReal(&value);
    if (!FormatDottedQuad(value, dotted)) {
        return 0;
    }
    RewriteHost(candidate, host_, dotted, out, changed);
    return 1;
}

int DomainNameChecker::CheckDottedHost(const String& candidate, String& out, int* changed) {
    for (int field = 1; host_.GetField(field, '.', currentLabel_); ++field) {
        labelBeforeLast_ = lastLabel_;
        lastLabel_ = currentLabel_;
    }
    if (labelBeforeLast_.GetLength() == 0) {
        return 0;
    }
    if (genericDomains_.Contains(lastLabel_.GetText())) {
        return 1;
    }
    if (lastLabel_.GetLength() == 2 && countryDomains_.Contains(lastLabel_.GetText())) {
        return 1;
    }
    if (host_.GetLength() <= kLongestAddress && host_.CountChar('.') == 3) {
        return CheckAddress(candidate, out, changed);
    }
    return 0;
}

// Four labels of 0 to 255; a label that begins with '0' is octal, and such
// an address is rewritten in decimal.
int DomainNameChecker::CheckAddress(const String& candidate, String& out, int* changed) {
    int hadOctal = 0;
    String decimal;
    for (int field = 1; field <= 4; ++field) {
        host_.GetField(field, '.', currentLabel_);
        // The leading '0' picks the number base per label, so forms can be mixed: 0300.0250.1.1
        // becomes 192.168.1.1.
        const int octal = currentLabel_.GetLength() > 0 && currentLabel_.GetText()[0] == '0';
        int value = -1;
        if (!currentLabel_.ParseNumber(octal ? 'O' : '1', &value) || value < 0 || value > 255) {
            return 0;
        }
        hadOctal |= octal;
        if (field > 1) {
            decimal.AppendChar('.');
        }
        decimal.AppendNumber('1', value, 0);
    }
    // Reached only when all four labels passed, so a refused address is not rewritten here.
    if (hadOctal) {
        RewriteHost(candidate, host_, decimal, out, changed);
    }
    return 1;
}

} // namespace vpg
