#pragma once

#include "foundation/NameDictionary.h"
#include "foundation/String.h"

namespace vpg {

// Decides whether the host part of a URL or e-mail candidate is a plausible
// Internet host and repairs a few host forms (escaped characters, a host given
// as one number, octal address parts). The domain lists are filled on first use.
class DomainNameChecker {
public:
    // What the caller checks; the e-mail kind gets only the text after the '@'.
    enum Kind { Http = 0, Https = 1, Ftp = 2, Gopher = 3, Telnet = 4, EmailDomain = 6 };

    // 1 when the host is acceptable. out starts as the candidate and receives
    // the repaired candidate when a repair ran, which also sets *changed.
    int Check(const String& candidate, int kind, String& out, int* changed);

private:
    void FillDomainLists();
    void CutDownHost(int kind);
    int HostHasOnlyHostCharacters() const;
    int CheckNumericHost(const String& candidate, String& out, int* changed);
    int CheckDottedHost(const String& candidate, String& out, int* changed);
    int CheckAddress(const String& candidate, String& out, int* changed);

    NameDictionary genericDomains_;
    NameDictionary countryDomains_;
    String labelBeforeLast_;
    String lastLabel_;
    String currentLabel_;
    String host_;
};

} // namespace vpg
