#pragma once

#include "engine/context/TaggedDefinition.h"

#include <memory>
#include <vector>

namespace vpg {

class FC;

// The definitions of one kind (alarms, column formats or graphs) from the
// definitions file and from directives, in the order they were added.
class DefinitionList {
public:
    // Takes the definition (1) while the input file is in its analysis state,
    // or when forced, and when it has a NAME; otherwise reports and gives 0,
    // and the caller keeps (and deletes) the definition.
    int Add(FC& policies, TaggedDefinition* definition, int force);
    // Takes the definition into the list, which owns it from then on.
    void Append(std::unique_ptr<TaggedDefinition> definition);
    // The first definition whose NAME equals the name without regard to case.
    TaggedDefinition* pFind(const char* name) const;
    void Clear();
    int GetCount() const { return static_cast<int>(definitions_.size()); }
    TaggedDefinition* pGetDefinition(int index) const;

private:
    std::vector<std::unique_ptr<TaggedDefinition>> definitions_;
};

} // namespace vpg
