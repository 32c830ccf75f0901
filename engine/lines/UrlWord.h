#pragma once

#include "foundation/String.h"

namespace vpg {

class FC;

// The core of a word that the URL recognition of the word conversions takes
// as a link (an "http://", "ftp://" ... URL or a "www.", "ftp." ... host),
// whatever the output type: 1 with the core in core, else 0 with it empty.
int FindUrlCore(FC& fc, const String& word, String& core);

// Tells whether positions of a text lie in the core of a URL, whose text
// the emphasis conventions leave as written. The words are those between
// blanks and tabs; the last one looked at is remembered, so that the
// markers of one long word cost one recognition. Forget must be called
// when a text that was looked at changes.
class UrlWordFinder {
public:
    explicit UrlWordFinder(FC& fc) : fc_(fc) {}

    bool Contains(const String& text, int position);
    void Forget() { text_ = nullptr; }

private:
    FC& fc_;
    const String* text_ = nullptr;
    int wordBegin_ = -1;
    int wordEnd_ = -1;
    int coreBegin_ = -1;
    int coreEnd_ = -1;
    String word_;
    String core_;
};

} // namespace vpg
