#pragma once

#include "engine/context/PositionScope.h"
#include "foundation/CompactText.h"

#include <string>
#include <vector>

namespace vpg {

// Kinds of document definitions.
enum DefineKind { BlockDefinition = 0, VariableDefinition = 1, FragmentDefinition = 2 };

// One definition of a document: a block (the main text "MAIN" among them),
// a variable or a fragment, with where it was made and on which pages it
// applies. A file may make many thousands of them, each kept to the end of
// the file, so each text is held in exactly its length.
class DefineEntry {
public:
    int kind = BlockDefinition;
    CompactText name;
    std::string value;             // a variable's value, NULs included; empty for the other kinds
    std::vector<CompactText> body; // the lines of a block or fragment
    PositionScope scope;
};

} // namespace vpg
