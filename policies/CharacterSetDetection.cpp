/*
 * Chooses the character set of the input from the byte patterns counted in it, and stores the
 * outcome in policies. The single-byte code pages and UTF-8 race first, the double-byte sets only
 * if none of those won, and the DOS code page is then weighed against the leader. One race object
 * carries the leader and the one it overtook through these steps, so their order matters.
 */
#include "engine/context/Context.h"
#include "policies/CharacterSetData.h"
#include "policies/FC.h"

#include <algorithm>

namespace vpg {
namespace {

constexpr int kMessageLevel = 10;
constexpr double kWinningShare = 2.0;
constexpr double kUtf8Ceiling = 3.0;
constexpr double kDoubleByteShare = 20.0;
constexpr double kDosShare = 0.1;
constexpr double kDosCertainty = 4.0;
constexpr int kEnoughPairs = 30;

// The candidates compete for the highest share; the runner-up is kept for the
// ambiguity warning.
struct CharacterSetRace {
    double best = 0;
    double second = 0;
    String name;
    String previous;

    // The leader so far moves to second place before it is overwritten: shares of 3 and then 5
    // leave best at 5 and second at 3. The first winner leaves second at 0 and previous empty.
    void Win(double share, const char* winner) {
        second = best;
        previous = name;
        best = share;
        name = winner;
    }
};

// The shares of the counted byte patterns, in per cent.
struct CharacterShares {
    // Keeps a pointer to the counters, not a copy, so the statistics must outlive this object.
    explicit CharacterShares(const AnalysisStatistics& statistics)
        : counters(statistics.characterPairs), examined(statistics.charactersExamined) {}

    // Of the byte pairs.
    double OfPairs(CharacterPair counter) const {
        const int total = counters[TotalPairs];
        // Multiplying by 100.0 first keeps the fraction: 3 of 200 pairs give 1.5.
        return total == 0 ? 0 : 100.0 * counters[counter] / total;
    }
    // Of the characters examined, for the characters of two bytes.
    double OfCharacters(double weightedCount) const {
        return counters[TotalPairs] == 0 || examined == 0 ? 0 : weightedCount / examined;
    }
    // The weight is two characters a pair times 100 per cent: 30 pairs in 200 characters give 200
    // * 30 / 200 = 30.
    double Chinese() const { return OfCharacters(200.0 * counters[ChinesePairs]); }
    double Japanese() const { return OfCharacters(200.0 * counters[JapanesePairs]); }
    double Utf8() const {
        // 10 pairs and 20 triplets in 400 characters give 100 * (20 + 60) / 400 = 20.
        return OfCharacters(100.0 * (2.0 * counters[Utf8Pairs] + 3.0 * counters[Utf8Triplets]));
    }

    const int* counters;
    int examined;
};

void RunSingleByteRace(CharacterSetRace& race, const CharacterShares& shares) {
    const int* counters = shares.counters;
    for (int i = 0; i < kCharacterSetCandidateCount; ++i) {
        const CharacterSetCandidate& candidate = kCharacterSetCandidates[i];
        const double share = shares.OfPairs(candidate.counter);
        // Judged by characters, a candidate needs more than a fiftieth of the text: 21 of 1000 are
        // enough, 20 are not.
        const int enough = candidate.judgedByCharacterShare
                               ? shares.examined < 50 * counters[CharacterCount]
                               : counters[candidate.counter] > kEnoughPairs;
        if (share > race.best && share > kWinningShare && enough) {
            race.Win(share, candidate.name);
        }
    }
    const double utf8 = shares.Utf8();
    const int triplets = counters[Utf8Triplets];
    // UTF-8 can displace only a weak leader, below 3 per cent. Where triplets were counted, they
    // must also outnumber the pairs that speak against UTF-8.
    if (race.best < kUtf8Ceiling && utf8 > race.best && utf8 > kWinningShare &&
        (triplets == 0 || counters[NonUtf8Pairs] < triplets) &&
        counters[Utf8Pairs] + triplets > kEnoughPairs) {
        race.Win(utf8, "UTF-8");
    }
}

void RunDoubleByteRace(CharacterSetRace& race, const CharacterShares& shares) {
    // A win so far took a share above 2 per cent, so this returns exactly when the first race has
    // a winner.
    if (race.best >= kWinningShare) {
        return;
    }
    const int* counters = shares.counters;
    const double chinese = shares.Chinese();
    const double japanese = shares.Japanese();
    if (chinese > race.best && chinese > kDoubleByteShare && japanese < kWinningShare &&
        counters[ChinesePairs] > kEnoughPairs) {
        const int big5 = counters[Big5Characters];
        const int gb2312 = counters[Gb2312Characters];
        const int ks5601 = counters[Ks5601Characters];
        // Big5 must beat both others outright and gb2312 must beat Korean, so counts of 5, 5 and 3
        // give "gb2312", and a tie of all three gives "euc-kr".
        race.Win(chinese, big5 > gb2312 && big5 > ks5601 ? "big5"
                          : gb2312 > ks5601              ? "gb2312"
                                                         : "euc-kr");
    }
    const int chineseName = race.name.Equals("gb2312", 0, 0) || race.name.Equals("big5", 0, 0) ||
                            race.name.Equals("euc-kr", 0, 0);
    if (!chineseName && japanese > kDoubleByteShare && counters[JapanesePairs] > kEnoughPairs) {
        race.Win(japanese, "x-sjis");
    }
}

// 1 when the text is taken to come from the DOS code page; never a text that
// was found to be UTF-8.
int IsDosText(FC& policies, CharacterSetRace& race, const CharacterShares& shares, int utf8) {
    // A value already set decides alone, without a look at the counts, and leaves the race as it
    // is.
    if (policies.inputFileContainsDosCharacters.IsSet()) {
        return policies.inputFileContainsDosCharacters.GetValue() != 0;
    }
    if (utf8) {
        return 0;
    }
    const double dos = shares.OfPairs(DosPairs);
    if (dos <= kDosShare || shares.counters[DosPairs] <= kEnoughPairs) {
        return 0;
    }
    // DOS wins a tie, but needs 4 per cent itself: with DOS at 5 and the leader at 3, the text is
    // DOS and the leader becomes the runner-up.
    if (race.best <= dos && dos >= kDosCertainty) {
        race.second = race.best;
        race.previous = race.name;
        race.name.Clear();
        return 1;
    }
    race.second = std::max(race.second, dos);
    return 0;
}

} // namespace

void FC::DetectCharacterSet(int report) {
    if (!lookForCharacterEncodings.GetValue() || context_ == nullptr) {
        return;
    }
    const AnalysisStatistics& statistics = context_->fileState.statistics;
    const CharacterShares shares(statistics);
    // Governs the messages only; the policies below are set either way.
    const int announce = report && IsAnalysisState();
    CharacterSetRace race;
    RunSingleByteRace(race, shares);
    RunDoubleByteRace(race, shares);
    // A text that reads as UTF-8 is UTF-8 in every pass, whatever its bytes
    // resemble.
    const int utf8 = context_->fileState.utf8Input;
    if (utf8 && !race.name.Equals("UTF-8", 0, 0)) {
        // The runner-up goes with the leader, so the ambiguity warning does not appear for such a
        // text.
        race = CharacterSetRace();
    }
    // For a DOS text characterEncoding is left as it stands.
    if (IsDosText(*this, race, shares, utf8)) {
        if (announce) {
            Message("INFO: DOS characters detected.  Converting to ANSI", kMessageLevel);
        }
        inputFileContainsDosCharacters.SetValue(1);
    } else {
        // An encoding that is already set is neither replaced nor announced.
        if (race.name.GetLength() > 0 && !characterEncoding.IsSet()) {
            characterEncoding.SetText(race.name);
            const char* message = CharacterSetMessage(race.name);
            if (announce && message != nullptr) {
                Message(message, kMessageLevel);
            }
        }
        // Follows the race and not characterEncoding, so it also applies when another encoding had
        // been set.
        if (!inputFileContainsJapaneseCharacters.IsSet() && race.name.Equals("x-sjis", 0, 0)) {
            inputFileContainsJapaneseCharacters.SetValue(1);
        }
    }
    if (announce && race.second > kWinningShare) {
        messageBuffer.Assign("WARNING: Character set calculation ambiguous - could be ");
        messageBuffer += race.previous;
        Message(messageBuffer.GetText(), kMessageLevel);
    }
    // Independent of the race: it rests on its own counter and can follow any outcome above.
    if (statistics.mimeCharacters > kEnoughPairs && !inputFileContainsMimeEncoding.IsSet()) {
        if (announce) {
            Message("INFO: Mime encoding detected.  Converting to ANSI", kMessageLevel);
        }
        inputFileContainsMimeEncoding.SetValue(1);
    }
}

} // namespace vpg
