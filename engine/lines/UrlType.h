#pragma once

namespace vpg {

// What the recognisers of the word conversions made of a word.
enum UrlType : int {
    NotRecognised = 0,
    HttpUrl = 1,          // "http://" or "https://", linked as written
    EmailAddress = 2,     // linked as "mailto:" + address
    FtpUrl = 3,           // "ftp://"
    GopherUrl = 4,        // "gopher://"
    TelnetUrl = 5,        // "telnet://"
    Newsgroup = 6,        // linked as "news:" or "snews:" + name
    WwwHost = 7,          // "http://" + host
    FtpHost = 8,          // "ftp://" + host
    GopherHost = 9,       // "gopher://" + host
    TelnetHost = 10,      // "telnet://" + host
    ImplicitFtpHost = 11, // another host name taken as an FTP server
    IgnoredWww = 12,
    IgnoredEmail = 13,
    IgnoredFtp = 14,
    IgnoredGopher = 15,
    IgnoredTelnet = 16,
    IgnoredNewsgroup = 17,
};

// The kinds of core that ExtractLinkCandidate isolates.
enum LinkCandidateKind : int {
    UrlCandidate = 1,
    EmailCandidate = 2,
    NewsgroupCandidate = 6,
};

// What the "URL: " message of a linked word shows before it: "\"" for web
// links, "(email) \"", "(FTP) \"", "(Gopher) \"", "(Telnet) \"",
// "(Newsgroup) \""; null for results that give no message.
const char* UrlMessagePrefix(int result);

} // namespace vpg
