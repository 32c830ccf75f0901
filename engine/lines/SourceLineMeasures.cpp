#include "engine/lines/LinePassState.h"
#include "engine/lines/SourceLine.h"
#include "engine/lines/TextMeasureStore.h"

namespace vpg {

namespace {

// The line's ordinal and the store its measures are kept in; a line without
// a conversion keeps none (ordinal -1 in an empty store measures every time).
struct MeasureSource {
    TextMeasureStore* store;
    int ordinal;
};

MeasureSource SourceOf(FC& fc, const SourceLine& line) {
    static TextMeasureStore none;
    TextMeasureStore* store = pGetTextMeasures(fc);
    return store != nullptr ? MeasureSource{store, line.ReadOrdinal} : MeasureSource{&none, -1};
}

} // namespace

ScoreMeasures SourceLine::GetScoreMeasures(FC& fc, const SourceLine* other) const {
    const MeasureSource source = SourceOf(fc, *this);
    return source.store->GetScoreMeasures(source.ordinal, TagText, *this, other);
}

int SourceLine::LooksLikeCodeText(FC& fc, SourceLine& scratch, const String& text,
                                  int strict) const {
    const MeasureSource source = SourceOf(fc, *this);
    return source.store->LooksLikeCode(source.ordinal, scratch, text, strict);
}

} // namespace vpg
