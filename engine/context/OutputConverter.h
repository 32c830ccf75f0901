#pragma once

#include "engine/context/LineFile.h"
#include "engine/context/StatementSummary.h"
#include "engine/lines/TextLine.h"
#include "foundation/String.h"

#include <memory>

namespace vpg {

class Context;
class FC;
class FontSpec;
class SourceLine;
class TagWorkArea;

// The line file of an output format: it makes the output name, opens the
// output and writes its header, and writes one statement (a source line
// leaving the line ring of the output pass). It also holds what every format
// does before it lays a statement out: the statement preparation, the
// bookkeeping of neighbouring statements and the execution of in-line tags.
// Objects of a format serve as the reader of each pass, as the output
// converter of the batch and as the writers of the listing and log files.
class OutputConverter : public LineFile {
public:
    OutputConverter();
    ~OutputConverter() override;

    // Converters read through LineFile::ReadSourceLine (see ReadNextLine);
    // this one delivers nothing.
    int ReadSourceLine(TextLine& line, FC& fc, Context* context, int applyTextCommands) override;
    // The output file name made from the base name; 1 when made.
    virtual int MakeOutputFileName(const String& baseName, FC& fc, String& out) = 0;
    // OpenOutputFile with the two further values 0.
    virtual int OpenOutput(const String& name, FC& fc, int toStandardOutput);
    // Opens the output (or the standard output) and writes its header; 1 on success.
    virtual int OpenOutputFile(const String& name, FC& fc, int first, int second,
                               int toStandardOutput) = 0;
    // WriteOutStatement.
    virtual int WriteStatement(SourceLine& line, FC& fc, Context& context);
    // Converts and writes one statement; 1 when it was written.
    virtual int WriteOutStatement(SourceLine& line, FC& fc, Context& context) = 0;
    // Hands every in-line tag of the line's first text variant to the line's
    // own expansion; nothing inside an ignored section.
    virtual void ExtractInlineTaggedText(SourceLine& line, FC& fc, TagWorkArea& workArea);
    // Executes the in-line tags of the line's text (when the file uses
    // in-line tags, or for kind 6), raising level to the highest level a tag
    // reports; unbalanced delimiters are reported.
    virtual void CheckInlineTagDelimiters(int kind, OutputConverter* converter, SourceLine& line,
                                          FC& fc, Context& context, String& message, int& level);
    virtual int WriteWrappedText(FC& fc, LineFile* file, TextLine& line, int noWrap);
    // Writes the pending text, then the text as one line.
    virtual int WriteOutputLine(FC& fc, LineFile* file, const char* text);
    // Writes and empties the pending text; 1 when there was none.
    virtual int FlushPendingText(FC& fc, LineFile* file, int value);
    // Empties the document of the format before an output pass; 1.
    virtual int ResetDocument();
    // Writes the whole document to the opened output after the last
    // statement; 1 when it was written.
    virtual int FinishPdf(FC& fc);

    // The next line that the pass is to see, through the pre-processor; 0 at
    // the end of the input. Defined with the pre-processor.
    int ReadNextLine(SourceLine& line, FC& fc, Context& context, int applyTextCommands);
    // Moves the six summaries of the statement writer on to the line.
    void UpdateStatementContext(SourceLine* line, FC& fc, StatementSummary& lastContent,
                                StatementSummary& lastNonBlank, StatementSummary& nextSignificant,
                                StatementSummary& previous, StatementSummary& current,
                                StatementSummary& next);
    FontSpec* pGetCurrentBlockFont(FC& fc);
    // Prepares one statement in the work line: a converted copy of the
    // source line, with its in-line tags executed, its statement type
    // settled, ALLOW/DISALLOW and CHANGE_POLICY lines applied, and the
    // messages of the conversion added to the source line's annotation.
    void PrepareStatement(FC& fc, Context& context, OutputConverter* converter, SourceLine* source,
                          int& statementType, SourceLine& workLine, int& value);

    // The name under which the output was opened.
    String outputFileName;
    // Text waiting to be written.
    TextLine pendingText;
    // Reader state of the pre-processor: the policy set that classifies the
    // policy lines of the text (made on first use), a copy of the line's tag
    // text and work texts and values.
    int workValues[4] = {};
    std::unique_ptr<FC> privatePolicies;
    String tagTextCopy;
    TextLine directiveLine;
    String workTexts[6];
    // Work texts of the statement preparation.
    TextLine policyChangeText;
    String messageText;
    String convertedCopy;
    int widthCounter = 1000;
    // A heading that HEADING and END_HEADING tags enclose on the statement's
    // own line ends where the END_HEADING tag stood (-1: no such heading);
    // the text after it is body text that follows the heading statement.
    int headingEndColumn = -1;
    String textAfterHeading;

private:
    void ApplyOutputEscapes(FC& fc, Context& context, SourceLine& workLine);
    void PrepareSimpleStatement(FC& fc, Context& context, SourceLine* source, SourceLine& workLine);
    void ConvertStatement(FC& fc, Context& context, OutputConverter* converter, SourceLine& source,
                          int& statementType, SourceLine& workLine, int& value);
    bool HasConvertedText(FC& fc, Context& context, const SourceLine& workLine);
    void SettleBlankStatementType(Context& context, SourceLine& source, SourceLine& workLine,
                                  bool hasConvertedText, int& statementType, int& value);
    void ApplyPolicyChange(FC& fc, Context& context, SourceLine& source);
    void SplitTextAfterHeading(SourceLine& workLine);
};

} // namespace vpg
