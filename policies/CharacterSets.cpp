/*
 * Sorts a character encoding name into traits by looking it up in fixed lists. The three tests
 * share IsNameAmong and are independent of each other, so one name may pass several: windows-1256
 * passes all three.
 */
#include "policies/CharacterSets.h"

namespace vpg {

int IsNameAmong(const String& text, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (text.Equals(name, 0, 0)) {
            return 1;
        }
    }
    return 0;
}

// A name missing here, iso-8859-1 as much as an unlisted one, gives 0 and so counts as Latin-1.
int IsNonLatin1Charset(const String& encoding) {
    return IsNameAmong(encoding, {"ar-sy",        "x-sjis",       "big5",         "csbig5",
                                  "gb2312",       "csgb2312",     "x-euc-tw",     "shift_jis",
                                  "csShiftJIS",   "ms_Kanji",     "x-euc-jp",     "euc-kr",
                                  "iso-2022-kr",  "iso-2022-jp",  "tis-620",      "iso-8859-7",
                                  "iso-8859-8",   "koi8-r",       "UTF-8",        "windows-1250",
                                  "windows-1251", "windows-1253", "windows-1254", "windows-1256"});
}

int IsSingleByteCharset(const String& encoding) {
    return IsNameAmong(encoding, {"us-ascii", "ascii", "windows-1252", "iso-8859-1", "ar-sy",
                                  "windows-1250", "iso-8859-2", "iso-8859-3", "iso-8859-4",
                                  "iso-8859-5", "iso-8859-8", "iso-8859-10", "koi8-r",
                                  "windows-1251", "windows-1253", "windows-1254", "windows-1256"});
}

// The names here also stand in both lists above, so a new one needs a decision there too.
int IsRightToLeftCharset(const String& encoding) {
    return IsNameAmong(encoding, {"iso-8859-8", "ar-sy", "windows-1256"});
}

} // namespace vpg
