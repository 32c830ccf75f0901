/*
 * Turns the statistics gathered from a document into policy values: page width, spacing,
 * justification, indents, bullets, definition characters, paragraphs and code samples.
 * FC::CalculatePolicies drives the work, reading the statistics in the context's file state and
 * handing them to the helpers, which write their results into the FC object. Most decisions
 * compare a count with a share of the document's lines. Indent columns, both ordinary and hanging,
 * pass through GatherPositions to FC::AddIndentPosition, which keeps each list sorted and refuses
 * unsuitable columns.
 */
#include "engine/context/Context.h"
#include "engine/lines/LineTypeTests.h"
#include "foundation/OutputType.h"
#include "policies/FC.h"

namespace vpg {
namespace {

constexpr int kInfoLevel = 2;
constexpr int kDoubleSpacingLevel = 9;
constexpr int kDefaultPageWidth = 80;
constexpr int kNarrowestPage = 50;
constexpr int kWidestPage = 132;
constexpr int kWidestDoubleSpacedPage = 120;
constexpr int kWidestJustifiedPage = 90;
constexpr int kShortestJustifiedLine = 40;
constexpr int kJustified = 4;
constexpr int kLeftAligned = 1;
// A column this far or further from its left neighbour is refused, so 11 is the widest step
// accepted.
constexpr int kLargestIndentGap = 12;
constexpr int kRtfBaseFontSize = 10;

// The bytes that never become bullet characters: '"', '$', '(', ')', ':',
// '=', 'O', '[', ']', 'y', '{', '}' and, in Windows-1252, A with grave and
// acute accents, E with grave and acute, I with circumflex, in both cases.
constexpr unsigned char kRefusedBullets[] = {0x22, 0x24, 0x28, 0x29, 0x3A, 0x3D, 0x4F, 0x5B,
                                             0x5D, 0x79, 0x7B, 0x7D, 0xC0, 0xC1, 0xC8, 0xC9,
                                             0xCE, 0xE0, 0xE1, 0xE8, 0xE9, 0xEE};

// Expects the byte as 0 to 255. A negative value from a signed char would never equal the accented
// entries of the table.
int IsRefusedBullet(int character) {
    for (unsigned char refused : kRefusedBullets) {
        if (character == refused) {
            return 1;
        }
    }
    return 0;
}

// Offers the most frequent columns of the distribution to the position list
// until they cover 95 per cent of it (after at least two tries) or four
// tries are done; accept decides which entries are offered.
template <class Accept>
void GatherPositions(FC& policies, ValueDistribution& columns, int& count, int* positions,
                     Accept accept) {
    const int total = columns.GetNumberOfValues();
    int coverage = 0;
    int tries = 0;
    // Each rank uses up a try, even when its entry is missing, declined by accept or refused by
    // AddIndentPosition. With counts of 60, 30 and 8 in 100 values, coverage runs 60, 90, 98 and
    // the loop stops after three tries; a first column covering 97 per cent still gets a second
    // try.
    for (int rank = 1; !(coverage >= 95 && tries >= 2) && tries < 4; ++rank) {
        ++tries;
        const DistributionEntry* entry = columns.GetByRank(rank);
        if (entry != nullptr && accept(*entry)) {
            policies.AddIndentPosition(entry->value, count, positions);
        }
        coverage = static_cast<int>(100LL * columns.SumOfTopCounts(rank) / total);
    }
}

void CalculatePageLayout(FC& policies, AnalysisStatistics& statistics, int report) {
    ValueDistribution& lengths = statistics.lineLengths;
    const int lines = lengths.GetNumberOfValues();
    // Taking the 99th percentile keeps a few overlong lines from setting the page width. Widths
    // outside 50 to 132 fall back to 80: a result of 45 or 140 gives 80, while 100 is kept.
    const int width = lengths.Percentile(99) + 1;
    int pageWidth = width < kNarrowestPage ? kDefaultPageWidth : width;
    pageWidth = pageWidth > kWidestPage ? kDefaultPageWidth : pageWidth;
    policies.pageWidth.SetValue(pageWidth);

    // A value already set for this policy wins over the statistics. Otherwise more than a third of
    // the lines must be double spaced, and the test uses the measured width, not the page width
    // after its fallback.
    if (!policies.inputFileIsDoubleSpaced.IsSet() && width < kWidestDoubleSpacedPage &&
        3 * statistics.doubleSpacedLines > statistics.lines) {
        if (report) {
            policies.Message("INFO: Treating file as double spaced", kDoubleSpacingLevel);
        }
        policies.inputFileIsDoubleSpaced.SetValue(1);
    }

    const DistributionEntry* common = lengths.GetByRank(1);
    // Justified text shows as one dominant line length: the commonest length must exceed 40 and
    // occur on more than a third of the lines. In 100 lines that means at least 34, as 100 / 3 is
    // 33.
    const int justified = width < kWidestJustifiedPage && common != nullptr &&
                          common->value > kShortestJustifiedLine && common->count > lines / 3;
    policies.textJustification.SetValue(justified ? kJustified : kLeftAligned);
}

void CalculateIndentPositions(FC& policies, AnalysisStatistics& statistics) {
    // GatherPositions divides by this total, so an empty distribution must not reach it.
    if (statistics.indents.GetNumberOfValues() <= 0) {
        return;
    }
    GatherPositions(policies, statistics.indents, policies.indentPositionCount,
                    policies.indentPositions, [](const DistributionEntry&) { return true; });
    policies.indentPositionsValid = policies.indentPositionCount > 0;
}

void CalculateBullets(FC& policies, AnalysisStatistics& statistics, int report) {
    policies.recogniseAsABullet.SetValue(0);
    policies.recogniseOAsABullet.SetValue(0);
    policies.bulletPointCharacters.SetText("");
    policies.bulletCharCount = 0;
    ValueDistribution& characters = statistics.bulletCharacters;
    // Candidates are taken from the most frequent down. A refused or rare character still uses up
    // its rank, so the final list can hold fewer than kMaxBulletChars characters.
    for (int rank = 1; rank <= kMaxBulletChars && rank <= characters.GetCount(); ++rank) {
        const DistributionEntry* entry = characters.GetByRank(rank);
        if (entry == nullptr || policies.bulletCharCount >= kMaxBulletChars || entry->count < 4) {
            continue;
        }
        const char bullet = static_cast<char>(entry->value);
        // The cast to unsigned char is needed where char is signed: byte 0xC0 would otherwise
        // arrive as -64 and miss its table entry.
        if (!IsRefusedBullet(static_cast<unsigned char>(bullet))) {
            policies.bulletChars[policies.bulletCharCount++] = bullet;
        } else if (report) {
            policies.messageBuffer.Assign("INFO: Policy: Ignoring \"bullet\" : '");
            policies.messageBuffer.AppendChar(bullet);
            policies.messageBuffer.AppendChar('\'');
            policies.Message(policies.messageBuffer.GetText(), kInfoLevel);
        }
    }
    policies.bulletCharsSet = policies.bulletCharCount > 0;
    const int* kinds = statistics.bullets;
    policies.expectNumberedBullets.SetValue(kinds[NumberBullet] >= 3);
    policies.expectAlphabeticBullets.SetValue(kinds[LetterBullet] >= 3);
    policies.expectRomanNumeralBullets.SetValue(kinds[RomanBullet] >= 3);
    const int* sections = statistics.sectionCounts;
    // Numbered bullets are also expected when each of the first three section counts is above 2,
    // even if fewer than three numbered bullets were counted.
    if (sections[0] > 2 && sections[1] > 2 && sections[2] > 2) {
        policies.expectNumberedBullets.SetValue(1);
    }
    policies.bulletsExpected = 1;
}

// Whether a character ends definition terms, and ends them strongly: the
// share of the lines where it could that were taken as definitions.
void CalculateDefinitionChar(int inText, int inDefinitions, int& isDefinitionChar, int& isStrong) {
    isDefinitionChar = 0;
    if (inText <= 0) {
        return;
    }
    const double share = static_cast<double>(inDefinitions) / inText;
    isDefinitionChar = share > 0.33;
    const int d = inDefinitions;
    // The fewer the definitions, the higher the share needed. 10 out of 11 is about 0.91 and
    // passes the 0.9 limit, 12 out of 14 is about 0.857 and passes 0.85, but 4 out of 4 is never
    // strong because more than four definitions are required.
    if ((d > 100 && share > 0.8) || (d > 10 && d <= 100 && share > 0.85) ||
        (d > 4 && d <= 10 && share > 0.9)) {
        isStrong = 1;
    }
}

void CalculateParagraphs(FC& policies, AnalysisStatistics& statistics) {
    const int lines = statistics.lineLengths.GetNumberOfValues();
    ValueDistribution& offsets = statistics.paragraphIndents;
    // The commonest offset counts only if at least one line in 30 has a paragraph indent on
    // record: 600 lines need 20.
    const DistributionEntry* offset =
        30 * offsets.GetNumberOfValues() >= lines ? offsets.GetByRank(1) : nullptr;
    if (offset != nullptr && offset->value >= 0) {
        policies.newParagraphOffset.SetValue(offset->value);
    }
    // Fewer than one blank line in 20 is too few to separate paragraphs.
    if (20 * statistics.blankLines < lines) {
        policies.expectBlankLinesBetweenParas.SetValue(0);
    }
    if (statistics.hangingParagraphs > 4) {
        GatherPositions(policies, statistics.hangingIndents, policies.hangingPositionCount,
                        policies.hangingPositions, [](const DistributionEntry& entry) {
                            return entry.count >= 4 && entry.value >= 6;
                        });
    } else {
        policies.lookForHangingParagraphs.SetValue(0);
    }
}

// The longest line that a found region may set in the fixed-pitch font: the
// pre-formatted size of the document is fitted to it. Longer lines, such as
// paragraphs written as one line each, are filled as text (and a region that
// holds one is fitted on its own), so they do not shrink every code sample.
int LongestFixedPitchLine(const ValueDistribution& lengths) {
    // Stays 0 when every line is longer than kLongestPreformattedLine.
    int longest = 0;
    for (int i = 0; i < lengths.GetCount(); ++i) {
        const int value = lengths.pGetEntry(i)->value;
        if (value > longest && value <= kLongestPreformattedLine) {
            longest = value;
        }
    }
    return longest;
}

} // namespace

void FC::CalculatePolicies(int report) {
    if (context_ == nullptr) {
        return;
    }
    FileState& file = context_->fileState;
    AnalysisStatistics& statistics = file.statistics;
    // The carried value has to be in place first, because keepItSimple decides below how the
    // longest line is measured and whether heading policies are calculated.
    if (context_->carriedSimpleFile.IsSet()) {
        keepItSimple.SetValue(context_->carriedSimpleFile.GetValue());
        keepItSimple.SetSetFlag(1);
    }
    // "Keep it simple" sets every line in the fixed-pitch font.
    file.longestLine = keepItSimple.GetValue() ? statistics.lineLengths.GetMaximum()
                                               : LongestFixedPitchLine(statistics.lineLengths);
    file.longestRollOut = statistics.rollOutLengths.GetMaximum();
    CalculatePageLayout(*this, statistics, report);
    CalculateIndentPositions(*this, statistics);
    if (!keepItSimple.GetValue()) {
        CalculateHeadingPolicies(report);
    }
    DetectCharacterSet(report);
    CalculateBullets(*this, statistics, report);
    CalculateDefinitionChar(statistics.dashInText, statistics.dashInDefinitions,
                            hyphenIsDefinitionChar, hyphenDefinitionIsStrong);
    CalculateDefinitionChar(statistics.colonInText, statistics.colonInDefinitions,
                            colonIsDefinitionChar, colonDefinitionIsStrong);
    CalculateParagraphs(*this, statistics);
    if (file.inlineFontFlag) {
        addFontMarkup.SetValue(1);
    }
    // More than one code line in 30 is enough: 31 in a document of 900. The message depends on the
    // analysis state, the policy does not.
    if (30 * statistics.codeLines > statistics.lineLengths.GetNumberOfValues()) {
        if (report && IsAnalysisState()) {
            Message("INFO: Policy: Detected \"C\" code samples", kInfoLevel);
        }
        expectCodeSamples.SetValue(1);
    }
    addNavigationBar.SetValue(splitLevel.GetValue() > 0 || splitAtPageMarkers.GetValue());
    ApplyRuleSetDefaults(0, 0);
    contentsPassRequest = 1;
    // A size that is already set is left alone, and the default cell fonts then keep theirs;
    // otherwise the policy and both fonts change together.
    if (context_->outputType == kRtfLikeOutput && !baseFontSizeInPts.IsSet()) {
        baseFontSizeInPts.SetValue(kRtfBaseFontSize);
        file.defaultCellFonts[0].SetSize(kRtfBaseFontSize);
        file.defaultCellFonts[1].SetSize(kRtfBaseFontSize);
    }
}

// Returns 1 when the column is in the list afterwards, whether inserted now or present before, and
// 0 when it is refused. Two rule sets accept no calculated positions at all. The list must stay in
// ascending order, since the search for the insertion place and the neighbour tests rely on it.
int FC::AddIndentPosition(int column, int& count, int* positions) {
    if (ruleSet == kQuistelRuleSet || ruleSet == kZuzRuleSet) {
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        if (positions[i] == column) {
            return 1;
        }
    }
    if (count >= kMaxIndentPositions) {
        return 0;
    }
    // A list that starts with an indented column first receives column 0, which then serves as the
    // left neighbour in the tests below. It stays even if the column itself is refused.
    if (count <= 0 && column > 0) {
        positions[0] = 0;
        count = 1;
    }
    int at = 0;
    while (at < count && positions[at] < column) {
        ++at;
    }
    // With positions 0, 4 and 8, column 5 is refused for touching 4 and column 20 for lying 12
    // beyond 8, while column 6 is inserted. The gap is measured to the left neighbour only.
    const int touchesNeighbour =
        (at > 0 && positions[at - 1] == column - 1) || (at < count && positions[at] == column + 1);
    if (touchesNeighbour || (at > 0 && column - positions[at - 1] >= kLargestIndentGap)) {
        messageBuffer.Assign("Policy calculation: Rejecting indent of ");
        messageBuffer += column;
        if (touchesNeighbour) {
            messageBuffer.AppendChar(' ');
        }
        Message(messageBuffer.GetText(), kInfoLevel);
        return 0;
    }
    // Shifting from the end keeps each entry from being overwritten before it has been moved.
    for (int i = count; i > at; --i) {
        positions[i] = positions[i - 1];
    }
    positions[at] = column;
    ++count;
    return 1;
}

} // namespace vpg
