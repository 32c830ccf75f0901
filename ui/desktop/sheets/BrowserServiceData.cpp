/*
 * Translates between stored browser service names and positions in a fixed list, with the last
 * position standing for a typed name.
 */
#include "ui/desktop/sheets/BrowserServiceData.h"

#include <cstring>

namespace vpg {

const BrowserService kBrowserServices[kBrowserServiceCount] = {
    {"IExplore (Internet Explorer)", "IExplore"},
    {"Netscape (or Communicator)", "NETSCAPE"},
    {"Opera", "Opera"},
    {"Mozilla (Netscape 6)", "Mozilla"},
    {"Mozilla Firebird", "Mozilla Firebird"},
    {"Mozilla Firefox", "Firefox"},
    {"Other", ""},
};

int BrowserServiceIndex(const String& name) {
    if (name.GetLength() == 0) {
        return 0;
    }
    // The loop ends before "Other", which is never compared. The name "Firefox" gives 5, while
    // "firefox" gives 6, the position of "Other".
    for (int i = 0; i < kOtherBrowserService; ++i) {
        if (std::strcmp(name.GetText(), kBrowserServices[i].service) == 0) {
            return i;
        }
    }
    return kOtherBrowserService;
}

String BrowserServiceName(int index, const String& otherName) {
    if (index == kOtherBrowserService) {
        return otherName;
    }
    // Positions such as -1 or 7 fail the range test and give "IExplore", so a list without a
    // selection still yields a name.
    return String(index > 0 && index < kOtherBrowserService ? kBrowserServices[index].service
                                                            : kBrowserServices[0].service);
}

} // namespace vpg
