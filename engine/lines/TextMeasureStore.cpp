/*
 * Takes the measures of a line's text once and hands them back in later passes. A pass begins with
 * StartPass and draws an ordinal per line read; the ordinal picks the line's record, and a hash of
 * the text decides whether what the record holds still applies. A measure is taken afresh when
 * there is no record, when the key differs or when an earlier count was too large to pack. Shape
 * and code answers share the text key and the bits in known, while the neighbour measures stand
 * under a key of their own.
 */
#include "engine/lines/TextMeasureStore.h"

#include "engine/lines/LooksLikeCode.h"
#include "foundation/LineStatistics.h"
#include "foundation/String.h"

#include <bit>
#include <cstring>
#include <limits>

namespace vpg {

namespace {

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;

std::uint64_t Word(const char* bytes) {
    std::uint64_t word;
    // Copied rather than read through a cast pointer, because KeyOf takes words from any offset in
    // the text. The value depends on the machine's byte order, which is harmless as keys are
    // compared only with keys made in the same run.
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// One step of the hash: one-to-one in the key for every word.
std::uint64_t Step(std::uint64_t key, std::uint64_t word) {
    // The multiplier is odd, so the product modulo 2^64 can be undone, as can the xor and the
    // rotation.
    return std::rotl((key ^ word) * kMultiplier, 31);
}

bool FitsPacked(int count) {
    return count >= 0 && count <= std::numeric_limits<std::uint8_t>::max();
}

bool SameBytes(const String& a, const String& b) {
    // The lengths are compared first, so memcmp never reads past the shorter text.
    return a.GetLength() == b.GetLength() &&
           std::memcmp(a.GetText(), b.GetText(), static_cast<std::size_t>(a.GetLength())) == 0;
}

bool FitsSixteenBits(int count) {
    return count >= 0 && count <= std::numeric_limits<std::uint16_t>::max();
}

} // namespace

std::uint64_t TextMeasureStore::KeyOf(const String& text) {
    const char* bytes = text.GetText();
    const int length = text.GetLength();
    // The length goes in first, so that short texts which pack into the same word, such as an
    // empty one and a single NUL, still get different keys.
    std::uint64_t key = Step(kMultiplier, static_cast<std::uint64_t>(length));
    if (length < 8) {
        std::uint64_t word = 0;
        for (int i = 0; i < length; ++i) {
            word = (word << 8) | static_cast<unsigned char>(bytes[i]);
        }
        key = Step(key, word);
    } else {
        // The last word may overlap the one before: the length tells them apart.
        for (int i = 0; i < length - 8; i += 8) {
            key = Step(key, Word(bytes + i));
        }
        key = Step(key, Word(bytes + length - 8));
    }
    key ^= key >> 29;
    key *= kMultiplier;
    key ^= key >> 32;
    // 0 is the textKey of a record not yet used, so no text may hash to it.
    return key == 0 ? 1 : key;
}

void TextMeasureStore::StartPass() {
    // Records and linesRead_ stay: they are what the next pass profits from.
    nextOrdinal_ = 0;
}

int TextMeasureStore::TakeOrdinal() {
    // The count grows only when a pass gets further than those before it. After a first pass of 3
    // lines it is 3; a second pass takes 0, 1 and 2 without changing it, and a fourth line would
    // raise it to 4.
    if (nextOrdinal_ == linesRead_) {
        ++linesRead_;
    }
    return nextOrdinal_++;
}

void TextMeasureStore::Clear() {
    pages_ = std::vector<std::unique_ptr<Record[]>>();
    linesRead_ = 0;
    nextOrdinal_ = 0;
}

TextMeasureStore::Record* TextMeasureStore::pGetRecord(int ordinal) {
    if (ordinal < 0 || ordinal >= linesRead_) {
        return nullptr;
    }
    const auto page = static_cast<std::size_t>(ordinal / kRecordsPerPage);
    if (page >= pages_.size()) {
        // The new entries are null pointers, so pages that are skipped cost one pointer each.
        // Growing the vector moves the pointers, not the records, and a Record* handed out earlier
        // stays valid until Clear.
        pages_.resize(page + 1);
    }
    if (pages_[page] == nullptr) {
        pages_[page] = std::make_unique<Record[]>(kRecordsPerPage);
    }
    // Ordinal 600 lies in page 2, at slot 88.
    return &pages_[page][ordinal % kRecordsPerPage];
}

TextMeasureStore::Record* TextMeasureStore::pGetRecord(int ordinal, const String& text) {
    Record* record = pGetRecord(ordinal);
    if (record == nullptr) {
        return nullptr;
    }
    const std::uint64_t key = KeyOf(text);
    if (record->textKey != key) {
        record->textKey = key;
        // Dropping all the bits at once also clears the answer bits, which LooksLikeCode relies
        // on. The neighbour measures need no reset, since their key covers this text too.
        record->known = 0;
    }
    return record;
}

ScoreMeasures TextMeasureStore::GetScoreMeasures(int ordinal, const String& shapeText,
                                                 const String& text, const String* otherText) {
    // From here the record belongs to shapeText; asking for the code answer of a different text at
    // the same ordinal would discard the shape again.
    Record* record = pGetRecord(ordinal, shapeText);
    ScoreMeasures measures;
    measures.shape = ShapeOf(record, shapeText);
    // Without a line before, alignment and otherSymbol keep their default values.
    if (otherText == nullptr) {
        return measures;
    }
    // The two texts are most often the same: the key of the one serves both.
    std::uint64_t textKey = 0;
    if (record != nullptr) {
        textKey = SameBytes(text, shapeText) ? record->textKey : KeyOf(text);
    }
    MeasureNeighbour(record, textKey, text, *otherText, measures);
    return measures;
}

LineShape TextMeasureStore::ShapeOf(Record* record, const String& text) {
    LineShape shape;
    if (record != nullptr && (record->known & ShapeKnown) != 0) {
        const PackedShape& packed = record->shape;
        shape.rules = packed.rules;
        shape.runsOf2 = packed.runsOf2;
        shape.runsOf3 = packed.runsOf3;
        shape.runsOf4 = packed.runsOf4;
        shape.runsOf5 = packed.runsOf5;
        shape.longest = packed.longest;
        return shape;
    }
    MeasureLineShape(text.GetText(), shape);
    // Runs of 3, 4 and 5 blanks are runs of 2 blanks as well.
    if (record != nullptr && FitsPacked(shape.rules) && FitsPacked(shape.runsOf2) &&
        FitsPacked(shape.longest)) {
        // Reached only when the counts fit in 8 bits. With 300 runs of blanks nothing is stored,
        // ShapeKnown stays clear and the next call measures again.
        record->shape = {
            static_cast<std::uint8_t>(shape.rules),   static_cast<std::uint8_t>(shape.runsOf2),
            static_cast<std::uint8_t>(shape.runsOf3), static_cast<std::uint8_t>(shape.runsOf4),
            static_cast<std::uint8_t>(shape.runsOf5), static_cast<std::uint8_t>(shape.longest)};
        record->known |= ShapeKnown;
    }
    return shape;
}

int TextMeasureStore::LooksLikeCode(int ordinal, SourceLine& scratch, const String& text,
                                    int strict) {
    Record* record = pGetRecord(ordinal, text);
    if (record == nullptr) {
        // The qualification is needed: inside the class the bare name would find this member
        // function.
        return vpg::LooksLikeCode(scratch, text, strict);
    }
    // Each form has two bits, one for "tested" and one for "yes", so that a "no" is remembered as
    // well and not tested again.
    const std::uint8_t known = strict ? StrictCodeKnown : PlainCodeKnown;
    const std::uint8_t code = strict ? StrictCode : PlainCode;
    if ((record->known & known) == 0) {
        record->known |= known;
        if (vpg::LooksLikeCode(scratch, text, strict)) {
            record->known |= code;
        }
    }
    return (record->known & code) != 0 ? 1 : 0;
}

void TextMeasureStore::MeasureNeighbour(Record* record, std::uint64_t textKey, const String& text,
                                        const String& otherText, ScoreMeasures& measures) {
    std::uint64_t key = 0;
    if (record != nullptr) {
        // The pair's key tells the two texts' keys apart by their order.
        key = Step(Step(kMultiplier, textKey), KeyOf(otherText)) | 1;
        if (record->neighbourKey == key) {
            measures.alignment.runs = record->blankRuns;
            measures.alignment.aligned = record->alignedRuns;
            measures.otherSymbol = record->otherSymbol;
            return;
        }
    }
    measures.alignment = MeasureBlankAlignment(text.GetText(), otherText.GetText());
    measures.otherSymbol = IsSymbolLine(otherText);
    if (record != nullptr && FitsSixteenBits(measures.alignment.runs)) {
        record->neighbourKey = key;
        record->blankRuns = static_cast<std::uint16_t>(measures.alignment.runs);
        record->alignedRuns = static_cast<std::uint16_t>(measures.alignment.aligned);
        record->otherSymbol = static_cast<std::uint8_t>(measures.otherSymbol);
    }
}

} // namespace vpg
