/*
 * Holds the code pages that compete by their byte pairs and the messages that announce a character
 * set. Only the spelling of the name links the two tables: the name that the detection settles on
 * is looked up among the messages. A candidate added here therefore needs a message under the same
 * name to be announced.
 */
#include "policies/CharacterSetData.h"

namespace vpg {
namespace {

struct CharacterSetMessageEntry {
    const char* name;
    const char* message;
};

// "iso-8859-7" is never chosen by the detection.
constexpr CharacterSetMessageEntry kMessages[] = {
    {"x-sjis", "INFO: Japanese (x-sjis) characters detected"},
    {"windows-1256", "INFO: Arabic (windows-1256) characters detected"},
    {"big5", "INFO: Chinese (big5) characters detected"},
    {"gb2312", "INFO: Chinese (gb2312) characters detected"},
    {"euc-kr", "INFO: Korean (euc-kr) characters detected"},
    {"iso-8859-7", "INFO: Greek (iso-8859-7) characters detected"},
    {"windows-1253", "INFO: Greek (windows-1253) characters detected"},
    {"koi8-r", "INFO: Cyrillic (koi8-r) characters detected"},
    {"UTF-8", "INFO: Unicode (UTF-8) characters detected"},
    {"windows-1250", "INFO: East Eurpean (windows-1250) characters detected"},
    {"windows-1251", "INFO: Cyrillic (windows-1251) characters detected"},
    {"windows-1254", "INFO: Turkish (windows-1254) characters detected"},
    {"iso-2022-kr", "INFO: Korean (iso-2022-kr) characters detected"},
    {"iso-2022-jp", "INFO: Japanese (iso-2022-jp) characters detected"},
    {"tis-620", "INFO: Thai (tis-620) characters detected"},
    {"iso-8859-8", "INFO: Hebrew (iso-8859-8) characters detected"},
};

} // namespace

// The order decides ties, since a later candidate takes the lead only with a higher share: at 5
// per cent each, koi8-r stays ahead of windows-1251.
const CharacterSetCandidate kCharacterSetCandidates[] = {
    {"koi8-r", Koi8rPairs, 0},
    {"windows-1251", Windows1251Pairs, 0},
    {"windows-1250", Windows1250Pairs, 0},
    {"windows-1254", Windows1254Pairs, 1},
    {"iso-2022-jp", Iso2022JpPairs, 0},
    {"iso-2022-kr", KoreanPairs, 0},
    {"windows-1256", Windows1256Pairs, 0},
    {"windows-1253", Windows1253Pairs, 0},
    {"tis-620", ThaiPairs, 0},
    {"iso-8859-8", HebrewPairs, 0},
};
// Counted here because the header declares the array without its size.
const int kCharacterSetCandidateCount =
    sizeof(kCharacterSetCandidates) / sizeof(kCharacterSetCandidates[0]);

// The text returned is a constant of the program: the caller may keep it and must not free it.
const char* CharacterSetMessage(const String& name) {
    for (const CharacterSetMessageEntry& entry : kMessages) {
        if (name.Equals(entry.name, 0, 0)) {
            return entry.message;
        }
    }
    return nullptr;
}

} // namespace vpg
