#pragma once

#include "engine/context/StatementSummary.h"

namespace vpg {

class Context;
class FC;
class SourceLine;
class String;
class Tracker;

// One run of the classification of a source line (SourceLine::AnalyseLine):
// the line, its neighbours' summaries and the switches of the run, with one
// operation per step. A step that returns true has finished the line.
class LineClassification {
public:
    LineClassification(SourceLine& line, FC& fc, Context& context);

    void Run();

private:
    // Directive lines, the preparation of every other line, tagged types.
    bool ClassifyBlockDefinitionLine();
    void ReportDirectiveError(const char* text);
    void Prepare();
    void FollowListTags();
    void TakeWords();
    void TakeFirstLine();
    void MakeSummaries();
    bool TakeTaggedType();

    // Ordinary lines: blank and form-feed lines, contents lists, change bars,
    // pre-formatted candidates, mail headers, centring.
    void ClassifyOrdinaryLine();
    bool ClassifyBlankLine();
    bool ClassifyFormFeed();
    void FollowContentsList();
    void RemoveChangeBar();
    void JudgePreformatted();
    void FollowMailHeaders();
    bool IsMailHeaderLine();
    void CollectMailField(const String& name);
    void EndMailBlock();
    void JudgeCentring();

    // Headings and bullets.
    void FindHeading();
    bool FindCapitalisedHeading();
    void FindKeyPhraseHeading();
    bool FindEmbeddedHeadingLine();
    bool TakeHeadingOrBullet();

    // Paragraph structure.
    void FindDefinition();
    void FindQuotedText();
    void FindCode();
    void FindHangingParagraph();
    void RetypeHangingParagraph(SourceLine& previous);
    void FindIndentPosition();
    bool TestForUnderline();
    void FindBulletContinuation();
    bool FindContinuation();
    bool MergeIntoHeading();
    void FollowTaggedList();
    void FindWhiteSpaceParagraph();
    void MarkShortLine();
    void FinishParagraphs();
    void ExtendPreformattedRegion();

    SourceLine& line_;
    FC& fc_;
    Context& context_;
    Tracker* tracker_ = nullptr;
    SourceLine* scratch_ = nullptr;
    int analysisPass_ = 0;
    int outputPass_ = 0;
    // The seven heuristics that rule sets 1 and 2 switch off.
    int centring_ = 1;
    int changeBars_ = 1;
    int codeLines_ = 1;
    int definitions_ = 1;
    int underlines_ = 1;
    int mailHeaders_ = 1;
    int preformatted_ = 1;
    int firstWordLength_ = 0;
    int secondWordOffset_ = -1;
    int headingType_ = 0;
    int bulletType_ = 0;
    // The line, its successor, its raw predecessor, the line two back, the
    // effective predecessor (past one null line) and the line before that.
    StatementSummary self_;
    StatementSummary next_;
    StatementSummary raw_;
    StatementSummary twoBack_;
    StatementSummary prev_;
    StatementSummary prev2_;
};

} // namespace vpg
