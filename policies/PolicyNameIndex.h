#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace vpg {

class PolicyValue;
class String;

// The policies that a policy line may name, found by the line's name: a
// line is offered to hundreds of policies in a fixed order of steps (the
// family sections, the runs of member policies), and only a policy whose
// name the line's name part is can take it. The policies of each name are
// kept in offer order, with the step that offers them.
class PolicyNameIndex {
public:
    struct Entry {
        int step;
        PolicyValue* policy;
    };

    // Adds the policy as offered at the step, after every policy added
    // before it.
    void Add(int step, PolicyValue& policy);
    // The policies that the line text names, in offer order.
    const std::vector<Entry>& Find(const String& lineText) const;

private:
    std::unordered_map<std::string, std::vector<Entry>> entries_;
};

} // namespace vpg
