#include "engine/context/AnalysisStatistics.h"
#include "engine/context/Context.h"
#include "engine/lines/CharsetStatistics.h"
#include "engine/lines/LinePassState.h"
#include "engine/lines/TextLine.h"
#include "policies/FC.h"

namespace vpg {

namespace {

constexpr char kFormFeed = '\f';
// A soft line break ends a line longer than this.
constexpr int kSoftBreakMinimum = 40;
// The character-set scan stops once this many differing pairs were seen.
constexpr int kDifferingPairLimit = 10000;
// A line joined from soft line breaks stops growing at the reader's limit.
constexpr int kJoinedLineLimit = 10000;

bool WantsCharacterCounts(FC& fc, const AnalysisStatistics& statistics) {
    return fc.lookForCharacterEncodings.GetValue() && IsAnalysisPass(fc) &&
           statistics.characterPairs[TotalPairs] < kDifferingPairLimit &&
           !(fc.inputFileContainsDosCharacters.GetValue() &&
             fc.inputFileContainsDosCharacters.IsSet()) &&
           !fc.characterEncoding.IsSet();
}

// A text longer than 40 characters that ends in one '='.
bool EndsInSoftBreak(const String& text) {
    const int n = text.GetLength();
    const char* p = text.GetText();
    return n > kSoftBreakMinimum && p[n - 1] == '=' && p[n - 2] != '=';
}

} // namespace

void TextLine::ExpandTabs(FC& fc) {
    String::ExpandTabs(fc.tabSize.GetValue());
}

int TextLine::CountCharsetStatistics(FC& fc) {
    Context* context = fc.pGetContext();
    if (context == nullptr) {
        return 1;
    }
    if (fc.inputFileHasPageMarkers.GetValue() && fc.pageMarkerSizeInLines.GetValue() > 0 &&
        GetLength() == 1 && GetText()[0] == kFormFeed) {
        Clear();
        context->fileState.lineSkipped = 1;
        context->fileState.pageMarkerCountdown = fc.pageMarkerSizeInLines.GetValue();
    }
    if (context->fileState.pageMarkerCountdown > 0) {
        Clear();
        context->fileState.lineSkipped = 1;
        --context->fileState.pageMarkerCountdown;
        return 0;
    }
    if (fc.inputFileIsDoubleSpaced.GetValue()) {
        if (GetLength() > 0 || context->fileState.lineSkipped) {
            context->fileState.lineSkipped = 0;
        } else {
            context->fileState.lineSkipped = 1;
            return 0;
        }
    }
    AnalysisStatistics& statistics = context->fileState.statistics;
    if (WantsCharacterCounts(fc, statistics)) {
        CountCharacterPairs(GetText(), statistics);
    }
    if (!EndsInSoftBreak(*this)) {
        return 1;
    }
    if (IsAnalysisPass(fc)) {
        ++statistics.mimeCharacters;
    }
    // Joined alike in every pass, so that every pass numbers the lines alike.
    if (fc.inputFileContainsMimeEncoding.GetValue() && GetLength() < kJoinedLineLimit) {
        Truncate(GetLength() - 1);
        return 0;
    }
    return 1;
}

} // namespace vpg
