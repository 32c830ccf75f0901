/*
 * Tells the header and dashed lines of a policy file from its setting lines, using a fixed table
 * of headers.
 */
#include "policies/PolicySectionHeaders.h"

namespace vpg {
namespace {

const char* const kPolicySectionHeaders[] = {
    "[General Analysis]",
    "[Analysis]",
    "[Bullets]",
    "[Config files]",
    "[Contents]",
    "[Debug]",
    "[Directory Page]",
    "[Headings]",
    "[Added HTML]",
    "[Added RTF]",
    "[Composition Units]",
    "[Hyperlinks]",
    "[File generation]",
    "[Frames]",
    "[Quistel]",
    "[Messages]",
    "[Page Formatting]",
    "[Pre-formatted text]",
    "[Preprocessor]",
    "[Rule Set]",
    "[Style]",
    "[Tagging]",
    "[Text Commands]",
    "[Text Substitution]",
    "[Link Dictionary]",
    "[Switch to file]",
    "[Table generation]",
};

} // namespace

int IsPolicySectionHeader(const String& line) {
    // Comes before the dash test, so a setting line whose value holds dashes, such as "Title:
    // -----", still gives 0. A table entry with a colon or a double quote could never match.
    if (line.ContainsChar(':') || line.ContainsChar('"')) {
        return 0;
    }
    if (line.Contains("-----")) {
        return 1;
    }
    for (const char* header : kPolicySectionHeaders) {
        if (line.Equals(header, 0, 0)) {
            return 1;
        }
    }
    return 0;
}

} // namespace vpg
