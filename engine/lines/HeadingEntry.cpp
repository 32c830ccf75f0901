/*
 * Compares a search key with the keys of a heading entry, the heading key first and then those not
 * flagged as equal to it.
 */
#include "engine/lines/HeadingEntry.h"

namespace vpg {

namespace {

bool SameKey(const String& key, const PooledText& own, int strictness) {
    // An entry's own empty key matches nothing, which also covers a key left empty because the
    // heading key stands for it.
    if (own.GetLength() != key.GetLength() || own.GetLength() == 0) {
        return false;
    }
    return key.Equals(own.GetText(), 0, 0) || (strictness == 1 && key.Equals(own.GetText(), 0, 1));
}

} // namespace

bool SameWord(const String& word, const PooledText& text) {
    return word.GetLength() == text.GetLength() && word.Equals(text.GetText(), 0, 0);
}

int HeadingEntry::Matches(int strictness, int keyLevel, const String& key) const {
    if (key.GetLength() == 0) {
        return 0;
    }
    const bool matches =
        SameKey(key, headingKey, strictness) ||
        (!fullTextKeyIsHeadingKey && SameKey(key, fullTextKey, strictness)) ||
        (!untaggedKeyIsHeadingKey && SameKey(key, untaggedKey, strictness)) ||
        (keyLevel == 1 && !anchorKeyIsHeadingKey && SameKey(key, anchorKey, strictness));
    return matches ? 1 : 0;
}

} // namespace vpg
