#pragma once

namespace vpg {

class FC;

// The emphasis conventions, each with its own markup.
enum EmphasisConvention : int {
    WordBoldItalic,
    WordBold,
    WordItalic,
    WordUnderline,
    PhraseBoldItalic,
    PhraseItalic,
    PhraseBold,
    kEmphasisConventions
};

struct EmphasisMarkup {
    const char* start;
    const char* end;
};

// The markup of a convention for the output type: HTML-like (strong and em
// elements under "Use <EM> and <STRONG> markup", else b and i), RTF-like
// control words, nothing around the text for PDF. 0 (markup empty) for an
// output type that has no emphasis.
int GetEmphasisMarkup(FC& fc, int convention, EmphasisMarkup& markup);

} // namespace vpg
