#pragma once

#include "engine/lines/PreformattedShape.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vpg {

class SourceLine;
class String;

// The measures of a line that its pre-formatted score takes: the shape of
// one of its texts, and how its text lines up with the text of the line
// before it and whether that text is a symbol line.
struct ScoreMeasures {
    LineShape shape;
    BlankAlignment alignment;
    int otherSymbol = 0;
};

// The measures of a line that depend on its text alone (or on its text and
// the text of the line before), kept per line for the whole conversion:
// every pass reads the lines of the input in the same order, so a measure
// taken when one pass judges the n-th line read serves the passes after it.
// A line's measures are kept with a key of the text they were taken from
// (its length and a 64-bit hash of its bytes) and are all forgotten when the
// line is measured with another text, as when a pass's policies tidy the
// line differently; those against the line before are kept with a key of
// both texts. Lines that no pass read (ordinal -1) are measured every time.
class TextMeasureStore {
public:
    // The next line read is line 0 of the pass.
    void StartPass();
    // The ordinal of the line read now.
    int TakeOrdinal();
    // Forgets the lines of the file before.
    void Clear();

    // The score measures of the ordinal-th line: the shape of shapeText and,
    // when otherText is given, text against the text of the line before.
    // The measures against the line before are kept with a key of both
    // texts: that line may differ from one pass to the next.
    ScoreMeasures GetScoreMeasures(int ordinal, const String& shapeText, const String& text,
                                   const String* otherText);
    // 1 when the ordinal-th line's text reads as program source in the
    // plain (strict 0) or strict form; scratch is a line for the trimmed copy.
    int LooksLikeCode(int ordinal, SourceLine& scratch, const String& text, int strict);

private:
    // What a record holds for its text: the bits below.
    enum Known : std::uint8_t {
        ShapeKnown = 0x1,
        PlainCodeKnown = 0x2,
        PlainCode = 0x4,
        StrictCodeKnown = 0x8,
        StrictCode = 0x10,
    };
    // The shape with its counts in 8 bits; a shape whose counts do not fit
    // is measured every time.
    struct PackedShape {
        std::uint8_t rules, runsOf2, runsOf3, runsOf4, runsOf5, longest;
    };
    struct Record {
        std::uint64_t textKey = 0;
        // The key of the two texts the neighbour measures below were taken
        // from; 0 while none are kept. Counts that do not fit 16 bits are
        // measured every time.
        std::uint64_t neighbourKey = 0;
        PackedShape shape{};
        std::uint8_t known = 0;
        std::uint8_t otherSymbol = 0;
        std::uint16_t alignedRuns = 0;
        std::uint16_t blankRuns = 0;
    };

    // A text's length and bytes hashed; never 0.
    static std::uint64_t KeyOf(const String& text);
    // The record of the ordinal-th line, made to hold the measures of text;
    // null for a line that no pass read.
    Record* pGetRecord(int ordinal, const String& text);
    // The record of the ordinal-th line, made with its page when first
    // asked for; null for a line that no pass read.
    Record* pGetRecord(int ordinal);
    // The shape of text, kept in the record made to hold text's measures.
    static LineShape ShapeOf(Record* record, const String& text);
    // The alignment and symbol measures of text, whose key is textKey (when
    // there is a record), against otherText, kept in the record.
    static void MeasureNeighbour(Record* record, std::uint64_t textKey, const String& text,
                                 const String& otherText, ScoreMeasures& measures);

    // The records in pages of a fixed count, each made when a line of it is
    // first measured: a stretch of lines that are never measured (block
    // definitions, tags) takes no records, and a file of a million lines
    // takes its records without a spare half and without copying them.
    static constexpr int kRecordsPerPage = 256;
    std::vector<std::unique_ptr<Record[]>> pages_;
    int linesRead_ = 0; // the most lines any pass has read: the ordinals with a record
    int nextOrdinal_ = 0;
};

} // namespace vpg
