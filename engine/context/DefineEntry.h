#pragma once

#include "engine/context/PositionScope.h"
#include "foundation/String.h"
#include "foundation/StringList.h"

namespace vpg {

// Kinds of document definitions.
enum DefineKind { BlockDefinition = 0, VariableDefinition = 1, FragmentDefinition = 2 };

// One definition of a document: a block (the main text "MAIN" among them),
// a variable or a fragment, with where it was made and on which pages it applies.
class DefineEntry {
public:
    int kind = BlockDefinition;
    String name;
    String value;    // a variable's value; empty for the other kinds
    StringList body; // the lines of a block or fragment
    PositionScope scope;
};

} // namespace vpg
