#pragma once

#include "engine/context/OutputConverter.h"

namespace vpg {

// The reader of a pass: a converter used only through its reading side. It
// makes no output name, opens no output and writes no statement.
class PassReader : public OutputConverter {
public:
    PassReader() = default;

    int MakeOutputFileName(const String& baseName, FC& fc, String& out) override;
    int OpenOutputFile(const String& name, FC& fc, int first, int second,
                       int toStandardOutput) override;
    int WriteOutStatement(SourceLine& line, FC& fc, Context& context) override;
};

} // namespace vpg
