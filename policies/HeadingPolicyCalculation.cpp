/*
 * Derives the heading and contents policies from the statistics gathered about a text. It first
 * decides whether to expect a contents list, then which heading kinds, then the column of each
 * level, and finally the prefix words, numbered paragraphs, brackets and trailing letters. The
 * order matters: the column step reads the contents decision, and the check of neighbouring levels
 * needs all columns in place. Without a context nothing is changed.
 */
#include "engine/context/Context.h"
#include "policies/FC.h"

#include <algorithm>

namespace vpg {
namespace {

constexpr int kAmbiguityLevel = 10;
constexpr int kDecimalNumbering = 1;

// The most frequent entry of a distribution, or null.
const DistributionEntry* Top(ValueDistribution& distribution) {
    return distribution.GetByRank(1);
}

int CountOf(const ValueDistribution& distribution) {
    return distribution.GetNumberOfValues();
}

// Keeps a policy that is already set, so a calculated value only fills a gap.
void PutIfNotSet(BoolPolicy& policy, int value) {
    if (!policy.IsSet()) {
        policy.SetValue(value);
    }
}

// What the counts of the heading kinds say about the kinds to expect.
struct HeadingKinds {
    int numbered = 0;
    int underlined = 0;
    int capitalised = 0;
    int embedded = 0;
    int mail = 0;
};

HeadingKinds DecideHeadingKinds(const AnalysisStatistics& statistics, int average) {
    const int n = statistics.numberedHeadings;
    const int u = statistics.underlinedHeadings;
    const int c = statistics.capitalisedHeadings;
    const int e = statistics.embeddedHeadings;
    const int m = statistics.mailHeadings;
    HeadingKinds kinds;
    // One kind must occur more than 5 times and the three together must exceed the average. With u
    // = 6, c = 5, e = 0 and average 8, the sum 11 passes: underlined and capitalised are expected,
    // but numbered is not, because the average is below 10.
    if ((u > 5 || c > 5 || e > 5) && u + c + e > average) {
        kinds.underlined = u > 4;
        if (u < 10 && c > 4) {
            kinds.capitalised = 1;
        } else if (u < 10 && e > 6) {
            kinds.embedded = 1;
        }
        kinds.numbered = average >= 10 && n >= 2;
    } else {
        // Mail headings can outweigh numbered ones: n = 3 is enough alone, but with m = 6 it is
        // refused because 6 > 3 + 2.
        kinds.numbered = (m > 2 && m > n + 2) ? 0 : n > 2;
    }
    // Mail needs a lead of at least 3 over every other kind. It then switches off the other kinds
    // except numbered, which keeps the result decided above.
    if (m >= 2 && m >= n + 3 && m >= c + 3 && m >= e + 3 && m >= u + 3) {
        kinds.mail = 1;
        kinds.underlined = 0;
        kinds.capitalised = 0;
        kinds.embedded = 0;
    }
    return kinds;
}

void ClearBrackets(FC& policies) {
    for (int level = 0; level < kHeadingLevels; ++level) {
        policies.headingStyles[level].leadingBrackets.Clear();
        policies.headingStyles[level].trailingBrackets.Clear();
        policies.contentsStyles[level].leadingBrackets.Clear();
        policies.contentsStyles[level].trailingBrackets.Clear();
    }
}

// The decoration characters met around more than a third of the headings
// become the brackets of every style.
void AddCommonBrackets(FC& policies, ValueDistribution& characters, int headings,
                       String HeadingStyle::*brackets) {
    for (int rank = 1; rank <= 2; ++rank) {
        const DistributionEntry* entry = characters.GetByRank(rank);
        // The comparison is strict: of 30 headings, 10 occurrences are not enough and 11 are.
        if (entry == nullptr || 3 * entry->count <= headings) {
            continue;
        }
        // Both ranks may qualify, in which case the brackets hold two characters with the more
        // frequent one first.
        for (int level = 0; level < kHeadingLevels; ++level) {
            (policies.headingStyles[level].*brackets).AppendChar(static_cast<char>(entry->value));
            (policies.contentsStyles[level].*brackets).AppendChar(static_cast<char>(entry->value));
        }
    }
}

// Whether the headings of a level put a word before their number often
// enough: s of n headings of the level do, in q numbered sections.
int IsSecondWordLevel(int level, int n, int s, int q) {
    // With q = 1, 5 of 8 headings give 0.94 and pass, since small levels need 0.8 and more than 3
    // such headings. With 12 of 20 the value is 0.9, enough for level 0 but not for a deeper
    // level, which needs 0.98.
    const double v = q * (static_cast<double>(s) / n) * 1.5;
    if (n < 10) {
        return v >= 0.8 && s > 3;
    }
    return level == 0 ? v >= 0.8 : v >= 0.98;
}

void FindSecondWordStyles(FC& policies, AnalysisStatistics& statistics, HeadingStyle* styles,
                          HeadingLevelStatistics* records) {
    const int sections = statistics.sectionCounts[0];
    const int q = sections < 0 ? 1 : sections;
    for (int level = 0; level < kHeadingLevels; ++level) {
        HeadingStyle& style = styles[level];
        const int n = CountOf(statistics.headingLevels[level].indents);
        // A style that is already set is left alone, and the test for n keeps the division in
        // IsSecondWordLevel away from zero.
        if (style.set || n <= 0 ||
            !IsSecondWordLevel(level, n, records[level].secondWordHeadings, q)) {
            continue;
        }
        policies.expectSecondWordHeadings.SetValue(1);
        style.prefixFlag = 1;
        const DistributionEntry* word = records[level].prefixWords.pGetEntry(0);
        style.prefixWord = word != nullptr && word->GetText() != nullptr ? word->GetText() : "";
    }
}

} // namespace

void FC::CalculateHeadingPolicies(int report) {
    if (context_ == nullptr) {
        return;
    }
    AnalysisStatistics& statistics = context_->fileState.statistics;
    HeadingLevelStatistics* levels = statistics.headingLevels;
    HeadingLevelStatistics* contents = statistics.contentsLevels;

    // Contents evidence: contents entries at levels whose headings have a
    // usual column.
    const int levelOneHeadings = CountOf(levels[0].indents);
    int headingTops = 0;
    int contentsTops = 0;
    double contentsEvidence = 0;
    for (int level = 0; level < kHeadingLevels; ++level) {
        int column = -1;
        if (const DistributionEntry* top = Top(levels[level].indents)) {
            headingTops += top->count;
            column = top->value;
        }
        if (const DistributionEntry* top = Top(contents[level].indents)) {
            contentsTops += top->count;
            if (top->value >= 0 && column >= 0) {
                // The top entry only shows that both columns are usable; the evidence added is the
                // count of all contents entries at this level.
                contentsEvidence += CountOf(contents[level].indents);
            }
        }
    }
    int expectContents = 0;
    // Strong signs lower the demand to 4 entries. Otherwise the entries must also keep pace with
    // the level-one headings: 6 entries suffice for 7 headings (5 < 6) but not for 8 (6 < 6
    // fails).
    if (statistics.sectionCounts[2] >= 2 || contentsEvidence >= 10) {
        expectContents = contentsEvidence >= 4;
    } else {
        expectContents =
            contentsEvidence > 4 && levelOneHeadings > 2 && levelOneHeadings - 2 < contentsEvidence;
    }
    // This value is stored even when the policy is already set, unlike the heading kinds below. A
    // contents list actually found in the text overrides the estimate.
    expectContentsList.SetValue(expectContents);
    if (statistics.contentsListFound) {
        expectContentsList.SetValue(1);
        contentsListMarkedForFile = 1;
    }

    // At least one section is assumed, which avoids a division by zero. The average is a whole
    // number: 25 headings and entries in 2 sections give 12.
    const int sections = statistics.sectionCounts[0] > 0 ? statistics.sectionCounts[0] : 1;
    const HeadingKinds kinds =
        DecideHeadingKinds(statistics, (headingTops + contentsTops) / sections);
    PutIfNotSet(expectNumberedHeadings, kinds.numbered);
    PutIfNotSet(expectUnderlinedHeadings, kinds.underlined);
    PutIfNotSet(expectCapitalisedHeadings, kinds.capitalised);
    PutIfNotSet(expectEmbeddedHeadings, kinds.embedded);
    PutIfNotSet(addMailHeadersToContentsList, kinds.mail);

    // The usual column of each level.
    for (int level = 0; level < kHeadingLevels; ++level) {
        HeadingStyle& heading = headingStyles[level];
        HeadingStyle& entry = contentsStyles[level];
        heading.secondLevelValue = entry.secondLevelValue = levels[level].minimumNumber;
        heading.firstLevelValue = entry.firstLevelValue = levels[level].maximumNumber;
        int n = CountOf(levels[level].indents);
        // Level 0 is supported by contents entries as well, while deeper levels count double. Two
        // headings therefore reach the limit of 3 at a deeper level, but level 0 needs three
        // headings and entries together.
        n = level == 0 ? n + CountOf(contents[0].indents) : 2 * n;
        const DistributionEntry* top = Top(levels[level].indents);
        if (top != nullptr && n >= 3 && top->value >= 0) {
            heading.indent = top->value;
            heading.numberingType = kDecimalNumbering;
            recognisedHeadingLevels = std::max(recognisedHeadingLevels, level + 1);
        }
        const DistributionEntry* contentsTop = Top(contents[level].indents);
        if (contentsTop == nullptr || CountOf(contents[level].indents) < 3 ||
            contentsTop->value < 0) {
            continue;
        }
        // When a contents list is expected, the contents column belongs to the contents style.
        // Otherwise it only stands in for a heading column that is still unknown, and if that is
        // known the level count is not raised here.
        if (expectContentsList.GetValue()) {
            entry.indent = contentsTop->value;
        } else if (heading.indent < 0) {
            heading.indent = contentsTop->value;
        } else {
            continue;
        }
        recognisedHeadingLevels = std::max(recognisedHeadingLevels, level + 1);
    }

    // A level whose column lies right of the next level's is suspect.
    for (int level = 0; level < recognisedHeadingLevels - 1; ++level) {
        const int next = headingStyles[level + 1].indent;
        // Two headings with a word before the number exempt a level, and an unknown next column
        // (negative) gives nothing to compare with.
        if (levels[level].secondWordHeadings >= 2 ||
            !(headingStyles[level].indent > next && next >= 0)) {
            continue;
        }
        // Only level 0 can get a replacement: first its second most frequent column, then the
        // contents column if no contents list is expected. Deeper levels keep their column and are
        // merely reported as ambiguous.
        int replacement = -1;
        if (level == 0) {
            const DistributionEntry* second = levels[0].indents.GetByRank(2);
            const DistributionEntry* contentsTop = Top(contents[0].indents);
            if (second != nullptr && second->value >= 0) {
                replacement = second->value;
            } else if (!expectContentsList.GetValue() && contentsTop != nullptr &&
                       contentsTop->value >= 0) {
                replacement = contentsTop->value;
                headingStyles[0].indent = replacement;
            }
        }
        if (replacement < 0) {
            if (report) {
                messageBuffer.Assign(
                    "Policy Calculation: *** Ambiguity detected for header level ");
                messageBuffer += level + 1;
                Message(messageBuffer.GetText(), kAmbiguityLevel);
            }
            continue;
        }
        if (report) {
            messageBuffer.Assign("Policy calculation: Rejecting header level [0] value = ");
            messageBuffer += headingStyles[0].indent;
            Message(messageBuffer.GetText(), kAmbiguityLevel);
        }
        headingStyles[0].indent = replacement;
    }

    // Only levels at the end are dropped, and only if neither style has a column. A gap below a
    // recognised level stays counted.
    while (recognisedHeadingLevels > 0 && headingStyles[recognisedHeadingLevels - 1].indent < 0 &&
           contentsStyles[recognisedHeadingLevels - 1].indent < 0) {
        --recognisedHeadingLevels;
    }

    // The policy must be cleared before both searches, because either one may raise it to 1 and
    // neither lowers it.
    expectSecondWordHeadings.SetValue(0);
    FindSecondWordStyles(*this, statistics, headingStyles, levels);
    FindSecondWordStyles(*this, statistics, contentsStyles, contents);

    // Levels made of numbered paragraphs.
    for (int level = 1; level < kHeadingLevels; ++level) {
        int n = CountOf(levels[level].indents);
        // With few headings and no contents list expected, a larger number of contents entries
        // serves as the base instead.
        if (n <= 10 && !expectContentsList.GetValue() && CountOf(contents[level].indents) > 10) {
            n = CountOf(contents[level].indents);
        }
        // More than half must be numbered paragraphs: 7 of 12 (0.58) qualify, 6 of 12 do not.
        // Level 0 is never tested.
        if (n > 10 && static_cast<double>(levels[level].numberedParagraphs) / n > 0.5) {
            headingStyles[level].numberedParagraph = 1;
        }
    }

    int headings = 0;
    for (int level = 0; level < kHeadingLevels; ++level) {
        if (const DistributionEntry* top = Top(levels[level].indents)) {
            headings += top->count;
        }
    }
    // AddCommonBrackets appends, so without clearing first a second calculation would add the same
    // characters again.
    ClearBrackets(*this);
    AddCommonBrackets(*this, statistics.preHeaderCharacters, headings,
                      &HeadingStyle::leadingBrackets);
    AddCommonBrackets(*this, statistics.postHeaderCharacters, headings,
                      &HeadingStyle::trailingBrackets);
    // More than a tenth of the headings is enough: with 40 headings, 5 letters qualify and 4 do
    // not.
    if (10 * statistics.lettersAfterHeadings > headings) {
        for (int level = 0; level < kHeadingLevels; ++level) {
            headingStyles[level].trailingLetter = 1;
            contentsStyles[level].trailingLetter = 1;
        }
    }
}

} // namespace vpg
