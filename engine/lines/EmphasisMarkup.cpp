/*
 * Gives the start and end markup of an emphasis convention from one of three tables, picked by the
 * output type and, for HTML-like output, by a policy. PDF output and an output type without
 * emphasis both leave the markup empty, so only the return value tells a caller whether to take
 * out the markers or to treat the case as unsupported.
 */
#include "engine/lines/EmphasisMarkup.h"

#include "engine/lines/OutputTypes.h"
#include "policies/FC.h"

namespace vpg {

namespace {

// The rows follow the order of EmphasisConvention, which indexes all three tables.
constexpr EmphasisMarkup kHtmlStrongMarkup[kEmphasisConventions] = {
    {"<STRONG><EM>", "</EM></STRONG>"}, // word *_text_*
    {"<STRONG>", "</STRONG>"},          // word *text*
    {"<EM>", "</EM>"},                  // word _text_
    {"<U>", "</U>"},                    // word _more_than_two_
    {"<STRONG><EM>", "</EM></STRONG>"}, // phrase *_ ... _*
    {"<EM>", "</EM>"},                  // phrase _ ... _
    {"<STRONG>", "</STRONG>"},          // phrase * ... *
};

constexpr EmphasisMarkup kHtmlBoldMarkup[kEmphasisConventions] = {
    {"<B><I>", "</I></B>"}, {"<B>", "</B>"}, {"<I>", "</I>"}, {"<U>", "</U>"},
    {"<B><I>", "</I></B>"}, {"<I>", "</I>"}, {"<B>", "</B>"},
};

constexpr EmphasisMarkup kRtfMarkup[kEmphasisConventions] = {
    {"{\\b\\i ", "\\i0\\b0}"}, {"{\\b ", "\\b0}"}, {"{\\i ", "\\i0}"}, {"{\\ul ", "\\ul0}"},
    {"{\\b\\i ", "\\b0\\i0}"}, {"{\\i ", "\\i0}"}, {"{\\b ", "\\b0}"},
};

} // namespace

int GetEmphasisMarkup(FC& fc, int convention, EmphasisMarkup& markup) {
    // Set first, so that even a convention out of range leaves empty strings, not stray pointers.
    markup = {"", ""};
    if (convention < 0 || convention >= kEmphasisConventions) {
        return 0;
    }
    switch (fc.GetOutputType()) {
    case HtmlLikeOutput:
        markup = fc.useEmAndStrongMarkup.GetValue() ? kHtmlStrongMarkup[convention]
                                                    : kHtmlBoldMarkup[convention];
        return 1;
    case RtfLikeOutput:
        markup = kRtfMarkup[convention];
        return 1;
    case PdfOutput:
        return 1;
    default:
        return 0;
    }
}

} // namespace vpg
