/*
 * Files policy places under their names and finds them by a line's text. Both sides pass through
 * PolicyNameOf, and keys differing only in ASCII case are one.
 */
#include "policies/PolicyNameIndex.h"

#include "foundation/Ascii.h"
#include "foundation/String.h"
#include "policies/PolicyLine.h"

#include <algorithm>

namespace vpg {

bool PolicyNameIndex::CaselessLess::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Compared as unsigned, so that bytes above 127 sort alike whether or not char is signed.
        return static_cast<unsigned char>(AsciiToLower(x)) <
               static_cast<unsigned char>(AsciiToLower(y));
    });
}

void PolicyNameIndex::Add(int step, int section, int position, const char* name) {
    entries_[std::string(PolicyNameOf(name, false))].push_back(Entry{step, section, position});
}

const std::vector<PolicyNameIndex::Entry>& PolicyNameIndex::Find(const String& lineText) const {
    // Static, since Find returns a reference.
    static const std::vector<Entry> none;
    const auto found = entries_.find(PolicyNameOf(lineText.GetText(), true));
    return found != entries_.end() ? found->second : none;
}

} // namespace vpg
