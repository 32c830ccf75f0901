/*
 * Peels a word down to the part that could be a URL, an e-mail address or a newsgroup name, then
 * refuses it if the rest cannot be a link. ExtractLinkCandidate works on a copy in a fixed order:
 * cut at the first line feed, markup, leading characters, trailing characters, quotes, final
 * tests. The helpers change that one string in place and keep no state between calls.
 */
#include "engine/lines/LinkCandidate.h"

#include "engine/lines/UrlType.h"
#include "foundation/String.h"

#include <cstring>

namespace vpg {

namespace {

constexpr const char* kLeadingPrefixes[] = {
    "&lt;", "URL:", "news:", "snews:", "HREF=\"", "mailto:"};
constexpr const char* kTrailingSuffixes[] = {"'s", "&lt;", "&gt;"};

// Position of the first '>' that no '<' follows, or -1.
int FindOpenClosingBracket(const String& text) {
    const char* p = text.GetText();
    for (int i = 0; p[i] != '\0'; ++i) {
        if (p[i] == '>' && p[i + 1] != '<') {
            return i;
        }
    }
    return -1;
}

// Position (above 0) of the last '<' that no '>' precedes, or -1.
int FindLastOpeningBracket(const String& text) {
    const char* p = text.GetText();
    for (int i = text.GetLength() - 1; i > 0; --i) {
        if (p[i] == '<' && p[i - 1] != '>') {
            return i;
        }
    }
    return -1;
}

// Keeps what lies between the innermost tags: in "<b><a>text</a></b>" the closing bracket at 5 and
// the opening one at 10 leave the 4 characters "text". When no such pair exists, a single tag is
// cut out, so "foo<br>" becomes "foo". Anything else is left alone.
void RemoveMarkup(String& text) {
    const int closing = FindOpenClosingBracket(text);
    const int opening = FindLastOpeningBracket(text);
    if (closing >= 0 && opening >= 0 && closing < opening) {
        text.KeepSubstring(closing + 1, opening - closing - 1);
        return;
    }
    if (text.CountChar('<') != 1 || text.CountChar('>') != 1) {
        return;
    }
    int lt = -1;
    int gt = -1;
    text.FindChar(0, '<', lt, 1);
    text.FindChar(0, '>', gt, 1);
    if (lt < gt) {
        text.ReplaceRange(lt, gt - lt + 1, "");
    }
}

// Removes one leading character or prefix; true when it did.
bool StripOneLeading(String& text) {
    // strchr also finds the terminating zero, so without this test an empty text would count as
    // stripped and the caller's loop would never end.
    if (text.GetLength() == 0) {
        return false;
    }
    if (std::strchr("'(<[`{", text.GetText()[0]) != nullptr) {
        text.KeepFrom(1);
        return true;
    }
    for (const char* prefix : kLeadingPrefixes) {
        if (text.StartsWith(prefix, 1)) {
            text.KeepFrom(static_cast<int>(std::strlen(prefix)));
            return true;
        }
    }
    return false;
}

// Removes one trailing character or ending; true when it did.
bool StripOneTrailing(String& text) {
    const int length = text.GetLength();
    if (length == 0) {
        return false;
    }
    // The endings first: the ';' of an entity is no punctuation of its own.
    for (const char* suffix : kTrailingSuffixes) {
        if (text.EndsWith(suffix, 1)) {
            text.Truncate(length - static_cast<int>(std::strlen(suffix)));
            return true;
        }
    }
    if (std::strchr("'),.:;<>?]`}", text.GetText()[length - 1]) != nullptr) {
        text.Truncate(length - 1);
        return true;
    }
    return false;
}

// One double quote: the longer side of it; a pair around the text: dropped.
void RemoveQuotes(String& text) {
    const int length = text.GetLength();
    if (text.CountChar('"') == 1) {
        int quote = -1;
        text.FindChar(0, '"', quote, 1);
        // In a="misc.test the quote at 2 has 9 characters after it, so the right side is kept.
        // Equal sides keep the left one.
        if (length - quote - 1 > quote) {
            text.KeepFrom(quote + 1);
        } else {
            text.Truncate(quote);
        }
        return;
    }
    if (length >= 2 && text.GetText()[0] == '"' && text.GetText()[length - 1] == '"') {
        text.KeepSubstring(1, length - 2);
    }
}

// A scheme name with little or nothing after it.
bool IsBareScheme(const String& text) {
    const int length = text.GetLength();
    return (text.StartsWith("ftp", 0) && length <= 7) ||
           (text.StartsWith("http", 0) && length < 9) ||
           ((text.StartsWith("gopher", 0) || text.StartsWith("telnet", 0) ||
             text.StartsWith("mailto", 0)) &&
            length < 11);
}

// Brackets at the ends have normally been stripped by now, so this catches those inside the word.
// Square brackets are tolerated only in a URL.
bool HoldsRefusedCharacter(int kind, const String& text) {
    const char* refused = kind == UrlCandidate ? "!()*{}" : "!()*{}[]";
    for (const char* p = text.GetText(); *p != '\0'; ++p) {
        if (std::strchr(refused, *p) != nullptr) {
            return true;
        }
    }
    return text.Contains("&lt;") || text.Contains("&gt;");
}

} // namespace

int ExtractLinkCandidate(int kind, const String& word, String& out, int markupPresent) {
    if (word.GetLength() == 0) {
        return 1;
    }
    out = word;
    int lineFeed = -1;
    if (out.FindChar(0, '\n', lineFeed, 1)) {
        out.Truncate(lineFeed);
    }
    // Must come before the stripping, which would take the '<' off a tag and leave its name in the
    // text.
    if (markupPresent && out.ContainsChar('<') && out.ContainsChar('>')) {
        RemoveMarkup(out);
    }
    // One piece goes per call, so mixed wrappings come off in any order: "(URL:news:misc.test),"
    // loses "(", "URL:" and "news:" here, then "," and ")" in the next loop.
    while (StripOneLeading(out)) {
    }
    while (StripOneTrailing(out)) {
    }
    // Nothing is stripped again after the quotes go, so "(x)" inside double quotes keeps its
    // parentheses and is refused below.
    RemoveQuotes(out);
    const int quotes = out.CountChar('"');
    // Quotes that remain must be paired, and a leading one is accepted only when the original word
    // has exactly one '@', as in "a.b"@c with a quoted name.
    const bool refused = out.GetLength() == 0 || IsBareScheme(out) ||
                         HoldsRefusedCharacter(kind, out) || quotes % 2 != 0 ||
                         (quotes > 0 && out.GetText()[0] == '"' && word.CountChar('@') != 1);
    if (refused) {
        out.Clear();
        return 0;
    }
    return 1;
}

} // namespace vpg
