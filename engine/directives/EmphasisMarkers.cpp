/*
 * Escapes a text without harming the bold and italic markup inside it. The markup is swapped for
 * place-holders, the escape function runs over the whole text, and the place-holders are swapped
 * back. The output type selects the table together with its matching escape function.
 */
#include "engine/directives/EmphasisMarkers.h"

#include "engine/context/Context.h"
#include "engine/lines/OutputEscapes.h"
#include "foundation/String.h"

namespace vpg {
namespace {

struct MarkupPlaceholder {
    const char* markup;
    const char* placeholder;
};

// The place-holders contain no '<', '>' or '&', so entity encoding has nothing to change in them.
const MarkupPlaceholder kHtmlMarkup[] = {
    {"<STRONG>", "$_$_STRONG_$_$"}, {"</STRONG>", "$_$_/STRONG_$_$"},
    {"<EM>", "$_$_EM_$_$"},         {"</EM>", "$_$_/EM_$_$"},
    {"<B>", "$_$_B_$_$"},           {"</B>", "$_$_/B_$_$"},
    {"<I>", "$_$_I_$_$"},           {"</I>", "$_$_/I_$_$"},
};

// The combined closing text must stand before "\i0}", which is its tail. Otherwise "\b0\i0}" would
// lose only that tail, and the "\b0" left over would be escaped as plain text.
const MarkupPlaceholder kRtfMarkup[] = {
    {"{\\b\\i ", "$_$_BI_$_$"}, {"\\b0\\i0}", "$_$_/BI_$_$"}, {"{\\b ", "$_$_B_$_$"},
    {"\\b0}", "$_$_/B_$_$"},    {"{\\i ", "$_$_I_$_$"},       {"\\i0}", "$_$_/I_$_$"},
};

template <int N> bool ContainsAnyMarkup(const String& text, const MarkupPlaceholder (&table)[N]) {
    for (const MarkupPlaceholder& entry : table) {
        if (text.Contains(entry.markup)) {
            return true;
        }
    }
    return false;
}

// The markup of the table is hidden behind its place-holders while the text
// is escaped, then put back.
template <int N, typename Escape>
void EscapeKeepingMarkup(String& text, const MarkupPlaceholder (&table)[N], Escape escape) {
    // Decided before escaping and kept for both loops, so a text without markup skips the swapping
    // altogether.
    const bool hidden = ContainsAnyMarkup(text, table);
    if (hidden) {
        for (const MarkupPlaceholder& entry : table) {
            text.ReplaceAll(entry.markup, entry.placeholder, 0, 1);
        }
    }
    escape(text);
    if (hidden) {
        for (const MarkupPlaceholder& entry : table) {
            text.ReplaceAll(entry.placeholder, entry.markup, 0, 1);
        }
    }
}

} // namespace

void ConvertEmphasisMarkers(FC& fc, Context& context, String& text) {
    if (context.outputType == 0) {
        EscapeKeepingMarkup(text, kHtmlMarkup,
                            [&](String& escaped) { EncodeEntities(fc, context, escaped); });
    } else if (context.outputType == 1) {
        EscapeKeepingMarkup(text, kRtfMarkup, [&](String& escaped) { EscapeRtfText(fc, escaped); });
    }
}

} // namespace vpg
