#pragma once

#include "foundation/String.h"

namespace vpg {

// Makes a name safe for a file name, in place: ASCII letters lower-cased,
// accented Latin-1 vowels folded to their plain vowel, and the blank,
// ! " ' % & * : < > ? and every other byte of 128 and above turned into '_'.
// Digits, '.', '-' and '/' are kept. 1.
int MakeSafeFileName(String& name);

// Shortens a name of 9 or more characters, in place, to its first three
// characters and a five-digit checksum of the whole name. 1.
int ShortName(String& name);

} // namespace vpg
