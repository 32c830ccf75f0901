#include "engine/context/Context.h"
#include "engine/lines/ConversionText.h"
#include "engine/lines/LinkCandidate.h"
#include "engine/lines/OutputTypes.h"
#include "engine/lines/RtfLink.h"
#include "engine/lines/SourceLine.h"
#include "engine/lines/UrlType.h"
#include "foundation/Ascii.h"
#include "foundation/MessageSink.h"
#include "policies/FC.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string_view>

namespace vpg {

namespace {

constexpr std::string_view kKnownHierarchies[] = {"alt.",  "rec.",  "sci.",  "soc.",
                                                  "comp.", "misc.", "news.", "humanities."};

// What the shape of a word says about it as a newsgroup name.
struct NewsgroupShape {
    bool plausible = true;
    bool isExplicit = false; // "news:" or "snews:" written in front
    bool secure = false;     // "snews:"
    bool known = false;      // a known hierarchy or a recognised group
    int components = 0;      // with the extra counts of known names
    int shortest = INT_MAX;  // of the components a '.' closes
    int longest = 0;

    bool PartsFit() const { return plausible && shortest > 1 && longest > 2; }

    bool IsCandidate() const { return isExplicit || (components > 1 && PartsFit()); }
};

bool HoldsBeforeLast(const String& word, char c) {
    const int before = word.GetLength() - 1;
    return before > 0 &&
           std::memchr(word.GetText(), c, static_cast<std::size_t>(before)) != nullptr;
}

// The explicit prefixes and the characters that no group name holds.
void TestPrefixAndPunctuation(const String& word, NewsgroupShape& shape) {
    if (IsDecimalDigit(word.GetText()[0]) || HoldsBeforeLast(word, ',') ||
        HoldsBeforeLast(word, '?')) {
        shape.plausible = false;
    }
    if (!HoldsBeforeLast(word, ':')) {
        return;
    }
    const int secure = FindFirstOf(word, "snews:", 1);
    const int plain = FindFirstOf(word, "news:", 1);
    const int after = secure >= 0 ? secure + 6 : plain >= 0 ? plain + 5 : -1;
    if (after < 0 || IsDecimalDigit(word.GetText()[after])) {
        shape.plausible = false;
        return;
    }
    shape.isExplicit = true;
    shape.secure = secure >= 0;
}

// Components, their lengths, and the characters that end plausibility.
void MeasureComponents(const String& word, NewsgroupShape& shape) {
    const char* text = word.GetText();
    const int length = word.GetLength();
    int start = 0;
    // strcspn skips the ordinary characters; it stops at a NUL too, which no
    // group name holds either.
    for (int i = 0; shape.plausible; ++i) {
        i += static_cast<int>(std::strcspn(text + i, "!*+/;<=>|."));
        if (i >= length) {
            break;
        }
        if (text[i] != '.') {
            shape.plausible = false;
        } else {
            shape.shortest = std::min(shape.shortest, i - start);
            shape.longest = std::max(shape.longest, i - start);
            ++shape.components;
            start = i + 1;
            if (IsDecimalDigit(text[i + 1])) {
                shape.plausible = false;
            }
        }
    }
    if (shape.plausible && start < length) {
        ++shape.components; // the text after the last '.'
    }
}

// A known hierarchy, a recognised group or an explicit prefix in front.
void TestKnownNames(FC& fc, const String& word, NewsgroupShape& shape) {
    if (word.GetLength() <= 7) {
        return;
    }
    const char* first = word.GetText();
    if (*first == '"' || *first == '\'') {
        ++first;
    }
    // A hierarchy is a whole first component: only one as long as the word's can match.
    const std::size_t firstLength = std::strcspn(first, ".") + 1;
    for (const std::string_view hierarchy : kKnownHierarchies) {
        if (hierarchy.size() == firstLength &&
            CompareTextN(first, hierarchy.data(), static_cast<int>(firstLength), 1) == 0) {
            shape.known = true;
            ++shape.components;
            break;
        }
    }
    if (!shape.known && fc.recognisedUsenetGroups.GetCount() > 0) {
        String field(first);
        field.GetField(1, '.', field);
        int index = -1;
        shape.known = fc.recognisedUsenetGroups.Find(field, index) != 0;
    }
    if (word.StartsWith("news:", 1) || word.StartsWith("snews:", 1)) {
        shape.known = true;
        ++shape.components;
    }
}

} // namespace

int SourceLine::TidyUSENETWord(FC& fc, int& changed, String& converted, String& secondForm,
                               String& url) {
    url.Clear();
    Context* context = fc.pGetContext();
    const int outputType = fc.GetOutputType();
    if (context == nullptr || outputType == PlainTextOutput || changed || GetLength() <= 4 ||
        !fc.createNewsLinks.GetValue() || HasNoLowerCase() || !ContainsChar('.')) {
        return NotRecognised;
    }
    NewsgroupShape shape;
    TestPrefixAndPunctuation(*this, shape);
    MeasureComponents(*this, shape);
    if (!shape.isExplicit && !shape.PartsFit()) {
        return NotRecognised; // known names would add components only
    }
    TestKnownNames(fc, *this, shape);
    if (!shape.IsCandidate()) {
        return NotRecognised;
    }
    const int markup = outputType == HtmlLikeOutput;
    const bool group = (shape.components != 2 && !fc.onlyUseKnownGroups.GetValue()) ||
                       shape.known || shape.isExplicit;
    if (!group) {
        return ExtractLinkCandidate(NewsgroupCandidate, *this, secondForm, markup)
                   ? IgnoredNewsgroup
                   : NotRecognised;
    }
    if (!ExtractLinkCandidate(NewsgroupCandidate, *this, workCore, markup)) {
        return NotRecognised;
    }
    const char* prefix = shape.secure ? "snews:" : "news:";
    url.Assign(prefix);
    url += workCore;
    // The name as shown: with its prefix when the word was written with one.
    workHref = workCore;
    if (shape.isExplicit) {
        workHref.Insert(0, prefix);
    }
    switch (outputType) {
    case HtmlLikeOutput:
        workReplacement.Assign("<A HREF=\"");
        workReplacement += url;
        workReplacement.Append("\">");
        workReplacement += workHref;
        workReplacement.Append("</A>");
        break;
    case RtfLikeOutput:
        BuildRtfLink(fc, RtfNewsLink, url, workHref, workReplacement);
        break;
    case PdfOutput:
        workReplacement = workHref;
        break;
    default:
        ReportMessage(*context, "UNSUPPORTED CASE: Output Format TidyUSENETWord", kErrorLevel);
        url.Clear();
        return NotRecognised;
    }
    changed = 1;
    LinkLength = workCore.GetLength();
    converted = *this;
    converted.Replace(0, workHref.GetText(), workReplacement.GetText(), 1, 1, nullptr, nullptr);
    return Newsgroup;
}

} // namespace vpg
