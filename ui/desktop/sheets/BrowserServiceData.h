#pragma once

#include "foundation/String.h"

namespace vpg {

// The browsers that the viewers page offers by their DDE service names, in
// the order of its list: the item the list shows and the service name it
// stands for. The last, "Other", stands for the name typed beside the list.
struct BrowserService {
    const char* item;
    const char* service;
};

inline constexpr int kBrowserServiceCount = 7;
inline constexpr int kOtherBrowserService = kBrowserServiceCount - 1;
extern const BrowserService kBrowserServices[kBrowserServiceCount];

// The list position of a stored service name, compared with case: an empty
// name is the first; a name the list does not hold is "Other".
int BrowserServiceIndex(const String& name);

// The service name to store for a list position: the name typed beside the
// list for "Other", the first service for a position outside the list.
String BrowserServiceName(int index, const String& otherName);

} // namespace vpg
