#pragma once

#include "foundation/String.h"

namespace vpg {

// Makes a name safe for a file name, in place: ASCII letters lower-cased,
// accented Latin-1 vowels folded to their plain vowel, and the blank,
// ! " ' % & * : < > ? and every other byte of 128 and above turned into '_'.
// Digits, '.', '-' and '/' are kept. 1.
int MakeSafeFileName(String& name);

// The plain vowel of a Latin-1 vowel with grave, acute or circumflex accent
// or diaeresis ("\xE9" gives 'e'), in either case; 0 for any other byte.
char PlainVowel(unsigned char c);

// Shortens a name of 9 or more characters, in place, to its first three
// characters and a five-digit checksum of the whole name. 1.
int ShortName(String& name);

} // namespace vpg
