/*
 * Answers whether a position lies in a URL by finding the word around it, having its core
 * recognised once and keeping both ranges for later positions in that word.
 */
#include "engine/lines/UrlWord.h"

#include "foundation/Ascii.h"

#include <cstring>

namespace vpg {

namespace {

// Every URL has a dot in its host or the colon of its scheme.
bool MayBeUrl(const char* word, int length) {
    return std::memchr(word, '.', static_cast<std::size_t>(length)) != nullptr ||
           std::memchr(word, ':', static_cast<std::size_t>(length)) != nullptr;
}

} // namespace

bool UrlWordFinder::Contains(const String& text, int position) {
    const char* p = text.GetText();
    if (position < 0 || position >= text.GetLength() || IsBlankOrTab(p[position])) {
        return false;
    }
    if (&text != text_ || position < wordBegin_ || position >= wordEnd_) {
        text_ = &text;
        wordBegin_ = position;
        while (wordBegin_ > 0 && !IsBlankOrTab(p[wordBegin_ - 1])) {
            --wordBegin_;
        }
        wordEnd_ = position;
        while (wordEnd_ < text.GetLength() && !IsBlankOrTab(p[wordEnd_])) {
            ++wordEnd_;
        }
        // With both bounds at -1 the final range test fails everywhere, so a word without a URL is
        // remembered as such and not tried again.
        coreBegin_ = coreEnd_ = -1;
        const int length = wordEnd_ - wordBegin_;
        if (MayBeUrl(p + wordBegin_, length)) {
            word_.AssignSubstring(p, wordBegin_, length);
            int at = -1;
            if (FindUrlCore(fc_, word_, core_) && word_.Find(0, core_.GetText(), at, 1, 0)) {
                coreBegin_ = wordBegin_ + at;
                coreEnd_ = coreBegin_ + core_.GetLength();
            }
        }
    }
    return position >= coreBegin_ && position < coreEnd_;
}

} // namespace vpg
