/*
 * Written URLs and bare hosts of one service share a prefix that ends in an opening quote; the
 * caller tests for null and closes the quote after the link.
 */
#include "engine/lines/UrlType.h"

namespace vpg {

const char* UrlMessagePrefix(int result) {
    switch (result) {
    case HttpUrl:
    case WwwHost:
        return "\"";
    case EmailAddress:
        return "(email) \"";
    case FtpUrl:
    case FtpHost:
    case ImplicitFtpHost:
        return "(FTP) \"";
    case GopherUrl:
    case GopherHost:
        return "(Gopher) \"";
    case TelnetUrl:
    case TelnetHost:
        return "(Telnet) \"";
    case Newsgroup:
        return "(Newsgroup) \"";
    default:
        return nullptr;
    }
}

} // namespace vpg
