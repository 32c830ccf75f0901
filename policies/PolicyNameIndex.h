#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vpg {

class String;

// The policies that a policy line may name, found by the line's name: a
// line is offered to hundreds of policies in a fixed order of steps (the
// family sections, the runs of member policies), and only a policy whose
// name the line's name part is can take it. The policies of each name are
// kept in offer order, with the step that offers them. Every policy set
// holds its policies at the same places, so one index serves them all: an
// entry gives a policy's place, and the reader takes the policy at that
// place in its own set.
class PolicyNameIndex {
public:
    // A family policy: the step's section and the policy's position in it;
    // a member policy: kMemberPlace and the policy's declaration row.
    static constexpr int kMemberPlace = -1;
    struct Entry {
        int step;
        int section;
        int position;
    };

    // Adds the place under the name, as offered at the step, after every
    // place added under that name before it.
    void Add(int step, int section, int position, const char* name);
    // The places that the line text names, in offer order.
    const std::vector<Entry>& Find(const String& lineText) const;

private:
    // Names compared without regard to ASCII case.
    struct CaselessLess {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    std::map<std::string, std::vector<Entry>, CaselessLess> entries_;
};

} // namespace vpg
