/*
 * Passes PDF bytes to the text file's character writer and returns its result.
 */
#include "output/pdf/TextFilePdfOutput.h"

#include "foundation/TextFile.h"

namespace vpg {

int TextFilePdfOutput::WriteBytes(const char* bytes, int count) {
    return file_.WriteChars(bytes, count);
}

} // namespace vpg
