/*
 * Answers the writing operations of a converter with 0 and an empty name, without touching a file.
 */
#include "engine/context/PassReader.h"

namespace vpg {

int PassReader::MakeOutputFileName(const String&, FC&, String& out) {
    out.Clear();
    return 0;
}

int PassReader::OpenOutputFile(const String&, FC&, int, int, int) {
    return 0;
}

int PassReader::WriteOutStatement(SourceLine&, FC&, Context&) {
    return 0;
}

} // namespace vpg
