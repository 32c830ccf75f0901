#include "policies/PolicyNameIndex.h"

#include "policies/PolicyLine.h"
#include "policies/PolicyValue.h"

namespace vpg {

void PolicyNameIndex::Add(int step, PolicyValue& policy) {
    entries_[NameKeyOf(policy.GetName(), false)].push_back(Entry{step, &policy});
}

const std::vector<PolicyNameIndex::Entry>& PolicyNameIndex::Find(const String& lineText) const {
    static const std::vector<Entry> none;
    const auto found = entries_.find(NameKeyOf(lineText.GetText(), true));
    return found != entries_.end() ? found->second : none;
}

} // namespace vpg
