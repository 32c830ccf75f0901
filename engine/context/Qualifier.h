#pragma once

#include "engine/context/QualifierData.h"
#include "foundation/String.h"

namespace vpg {

// The character that starts a qualifier on a command line.
inline constexpr char kQualifierPrefix = '/';

// One console qualifier: its full text (the prefix and the name), the
// shortest accepted form and whether the parser currently accepts it.
class Qualifier {
public:
    Qualifier(const char* name, int minimum);

    String fullText;
    String abbreviation; // the prefix and the first minimum name characters
    int abbreviationLength;
    int enabled = 1;
};

// The record of a qualifier; the records are built on first use and live
// for the whole run.
Qualifier& GetQualifier(QualifierId id);

} // namespace vpg
