#pragma once

#include "engine/tables/RegionRecords.h"
#include "engine/tables/TableCell.h"
#include "engine/tables/TableCellList.h"
#include "foundation/String.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace vpg {

class ColumnDefinition;
class Context;
class FC;
class OutputConverter;
class PdfTypesetter;
class SourceLine;
class TableDefinition;
class TableLayout;
class TableType;
class TagWorkArea;

// Special format codes of a region (SetSpecialFormat).
enum SpecialFormatCode {
    kAutomaticFormat = 0,
    kUserTableFormat = 1,
    kUserCodeFormat = 2,
    kUserDiagramFormat = 3,
    kUserPreformattedFormat = 4,
    kUserTaggedFormat = 5,
    kUserTaggedFormatToo = 6,
    kTabDelimitedFormat = 7,
    kCommaDelimitedFormat = 8,
    kUnderwriterFormat = 9,
    kInvertedPyramidFormat = 10,
};

// Parse types of PreForm::ParseTable.
enum ParseType {
    kDryRunParse = 0,         // decides whether two columns are a definition list
    kTableParse = 1,          //
    kDefinitionListParse = 2, //
    kIndentedBlockParse = 3,  //
};

// How a row is filled from a line: cell texts converted for output, or as
// in the source.
enum RowFillMode { kOutputMode = 0, kAnalysisMode = 1 };

// The line type of a policy-change directive line inside a region.
inline constexpr int kPolicyLineType = 1008;

// A run of source lines that the author laid out (aligned columns, a
// diagram, program code, a mail header, delimited data). The output
// converter adds the lines one by one while the run lasts and hands the
// whole region to Process, which decides what it is and writes it.
class PreForm {
public:
    PreForm(OutputConverter* converter, FC& fc, TagWorkArea& workArea);
    virtual ~PreForm();
    PreForm(const PreForm&) = delete;
    PreForm& operator=(const PreForm&) = delete;

    // The page layout that receives the region in PDF output.
    void SetPdfTypesetter(PdfTypesetter* typesetter) { pdfTypesetter = typesetter; }

    // ---- The region and its lines ---------------------------------------
    void AddLine(SourceLine& line);
    // Clears the special format flags, then sets them from the code; a
    // user-defined pre-formatted section notes the user's code or diagram
    // format that it replaces.
    void SetSpecialFormat(int code);
    void AddColumn(int end, int separator, int weight);
    // The blank, rule, code-like and policy lines and the blank runs.
    void ClassifyLines();
    // Collects a message for the report after processing.
    void AddMessage(const char* text, int level);
    // Classifies and writes the region.
    void Process(int code);

    // ---- Classification ---------------------------------------------------
    void AnalyseRegion();
    void ClassifyRegion();
    void CollectCharColumnStats();
    void FindColumnGaps(int minimumSeparation);
    void ColumnsFromLayout();
    void ApplyLayoutColumns();
    void MergeLastColumn();
    void MergeColumns(int first, int last);

    // ---- Rows, column analysis and parsing ----------------------------------
    void ResetRow(TableCellList& cells, int lineIndex);
    void CountRowLine(TableCellList& cells);
    void SetRowLineCount(TableCellList& cells, int count);
    void AppendLineBreak(int parseType, int column);
    void FillRowFromColumns(TableCellList& cells, int lineIndex, int mode);
    void FillRowFromDelimitedLine(TableCellList& cells, int lineIndex, int mode);
    // FillRowFromDelimitedLine for a delimited table, else FillRowFromColumns.
    void FillRow(TableCellList& cells, int lineIndex, int mode);
    void AnalyseColumns();
    void RecordCellValue(int rowIndex, int column, int header, const String& text);
    void AnalyseDelimitedTable();
    void ParseTable(int parseType);
    void BeginParse(int parseType);
    void FlushRow(int parseType, int lineIndex);
    void EndParse(int parseType);

    // ---- Writers --------------------------------------------------------------
    void WritePreformatted();
    // The fixed-pitch size of a PDF block whose longest line has the given
    // length: -1 (the document's own size) up to 80 characters, else fitted
    // to the usable width, at least the minimum size (warned when asked).
    int GetPdfBlockFontSize(int length, int warn);
    void WriteCodeSample();
    void WriteMailHeader();
    void WriteAsNormalText();
    void WriteInversePyramid();
    void EndTable();
    void EndDefinitionList();

    // ---- Table setup and user-tagged tables ------------------------------------
    void MatchTableType();
    void CopyTableDefinition();
    void CopyTableLayout();
    void ApplyColumnFormats();
    void ApplyPolicyLine(int lineIndex);
    void ParseUserTaggedTable();
    // Width in points of span columns from a 1-based column.
    int SpanWidth(const TableCell* cell, int ignoreIndent, int column, int span) const;
    // 0, 1 or 2: how many cells of the group need more than one line.
    int ClassifyUserTableHeader(TableCellList& cells, int& flag);

    // ---- Tag-built tables --------------------------------------------------------
    void AddUserCellText(TableCell& cell, const String& text);
    void AddUserCellDirective(TableCell* cell, const String& text);
    void ProcessUserTableGroup(int& notFirst, UserRowGroup& group);
    void PrepareUserTableGroup(UserRowGroup& group);
    void MeasureUserTableColumns(UserRowGroup& group, TableCellList& dataCells);
    void FinishUserTableGroup(UserRowGroup& group);
    void AssignUserCellAlignments(TableCellList& cells, int header);

    // ---- Tags in table cells ------------------------------------------------------
    void FlushDefinitionRow(int lineIndex);
    void ApplyCellTags(TableCell& cell, String& text, const LinePosition& where);
    void ExecuteCellTag(int mode, TableCell& cell, SourceLine& line, int& position, int start,
                        int end, const String& tag, int& handled);
    // Where a scan of cell tags goes on after the tag at start was executed
    // and the text's length went from before to after: past whatever took the
    // tag's place, so that a tag left in place or the text a tag expanded to
    // (a variable naming itself) is not executed again; at start when the tag
    // went away.
    static int GetCellTagResumePosition(int start, int tagLength, int before, int after) {
        return start + std::max(tagLength + after - before, 0);
    }

    // ---- Small questions ----------------------------------------------------------
    int IsDelimited() const { return delimitedTable; }
    // Rule set 1 or 2 of the policy set.
    int IsRuleSetOn() const;
    // The output type of the context; -1 without one.
    int GetOutputType() const;
    // The region holds an automatically or a user-specified code sample.
    int IsAnyCodeSample() const { return isCodeSample || userCodeSample; }
    int IsAnyDiagram() const { return isDiagram || userDiagram; }
    // Lines left after taking away the ignored header, policy and blank lines.
    int GetDataLines() const;
    RegionLine* pGetLine(int index) const;
    RegionColumn* pGetColumn(int index) const;

    OutputConverter* converter;
    int lineCount = 0;
    int blankLines = 0;
    int codeLikeLines = 0;
    int ruleLines = 0;
    int leadingBlankLines = 0;
    int trailingBlankLines = 0;
    int policyLines = 0;
    int headerRows = -1;
    int leadingBlankRows = -1;
    int headerColumns = -1;
    int firstRuleLine = -1;
    int secondRuleLine = -1;
    int lastRuleLine = -1;
    int mailHeaderLines = 0;
    SpanStatistics allSpans;  // all lines after the ignored header lines
    SpanStatistics bodySpans; // from the header rows to four lines before the end
    int ignoredHeaderLines = 0;
    int minimumTabs = 500;
    int maximumTabs = 0;
    std::vector<std::unique_ptr<RegionLine>> lines;
    int tagErrorReporting = 1;
    int messageLevel = 0;
    String messages;
    String messageWork;
    TableType* tableType = nullptr; // not owned
    std::unique_ptr<TableLayout> layout;
    std::unique_ptr<TableDefinition> definition;
    int typeMatched = 0;
    int definitionCopied = 0;
    int columnFormatsApplied = 0;
    int maximumLength = -1;
    int minimumLength = -1;
    int minimumIndent = 80;
    std::vector<std::unique_ptr<CharColumnStats>> characterColumns;
    int columnCount = 0;
    // Special format flags.
    int userTable = 0;
    int userDiagram = 0;
    int userCodeSample = 0;
    int userPreformatted = 0;
    int userTaggedTable = 0;
    int delimitedTable = 0;
    int underwriterSection = 0;
    int invertedPyramid = 0;
    // The user's code (2) or diagram (3) format that a user-defined
    // pre-formatted section replaced: its text is still not converted as
    // prose. 0 otherwise.
    int replacedUserFormat = 0;
    int columnsFixed = 0;
    int separatorColumns = 0;
    char delimiter = '\t';
    // Classification flags.
    int isTable = 1;
    int isDiagram = 0;
    int isCodeSample = 0;
    int isMailHeader = 0;
    int isDefinitionList = 0;
    int isIndentedTextBlock = 0;
    int isBlankLineSeparated = 0;
    std::vector<std::unique_ptr<RegionColumn>> columns;
    TableCellList row;
    FC* fc;
    Context* context;
    TagWorkArea* workArea;
    int htmlMarkup = 0;
    int rtfMarkup = 0;
    int pdfOutput = 0;
    TableCell workCell;       // text of a user-tagged table outside any cell
    TableCell endOfTableCell; // such text moved to the end of the table
    // What ClassifyUserTableHeader found for the last data group.
    int userHeaderClass = 0;
    int userHeaderFlag = 0;
    PdfTypesetter* pdfTypesetter = nullptr; // not owned

private:
    // What a classification pass decides about widening the separation.
    enum { kWidenRepeat = 0, kWidenLeave = 1, kWidenReturn = 2 };
    // The merging passes of the classification; mergeCount counts merges
    // since the last change of the separation.
    void MergeAnalysedColumns(int& mergeCount);
    int MergeSpansOfSeparatedRows();
    // Indented text blocks and single columns after merging.
    void ClassifyAfterMerging();
    // An indented text block of one column gets an empty first column.
    void SplitOffIndentColumn();
    int WidenWithoutMerges(int& separation);
    int WidenAfterMerges(int& separation, int& mergeCount);
    void RecordAllCellValues();
    // The columns at the runs of gap positions of FindColumnGaps.
    void AddGapColumns(int separation, int positions);
    // TABLE_LAYOUT columns whose positions run backwards.
    void ReportLayoutOverlaps();
    // Step 6 of the row filling: a cell text converted for output.
    void ConvertCellText(TableCell& cell, String& cellText, int from, int to);
    // Rebuilds the row with one cell per column at the first line's position.
    void RebuildRow();
    // The column analysis of the row filled from line t.
    void AnalyseRowCells(int t, int bodyStart, int fontSize, int stretch);
    // RTF column widths grown to hold the spanning cells.
    void WidenSpannedColumns(int fontSize, int stretch);
    // A variable of the define list, defined at the reading location.
    void DefineTableVariable(const String& name, const String& value);

    // Table parsing, one line at a time.
    void ParseRegionLine(int parseType, int lineIndex, TableCellList& lineRow, int& lastFlushed,
                         int& textSeen);
    void ParseRuleLine(int parseType, int i, TableCellList& lineRow, int& lastFlushed,
                       int keepLines);
    void ParseSeparatedLine(int parseType, int i, TableCellList& lineRow, int separateRow);
    void SetHeaderRows();
    void WriteColumnHeaderRow(int parseType);
    void FlushAndRestart(int parseType, int flushAt, int restartAt);
    // The row becomes a copy of the line row, each text with one line.
    void CopyRowFrom(TableCellList& lineRow, int wrapInBraces);
    int RowSpansColumns(TableCellList& lineRow) const;
    void AddLineToRow(TableCellList& lineRow);

    // A column-format definition resolved into a column of the definition.
    void ApplyColumnFormat(ColumnDefinition& column);
    void ReportMissingDefinition(const char* kind, const String& name);

    // Process: the table policies applied to the layout and definition, the
    // writers of the special formats (1 when one took the region) and of the
    // classified region.
    void ApplyTablePolicies();
    int WriteSpecialRegion();
    void WriteClassifiedRegion();
    void WriteAsNormalTextWhenLong();
    void WriteNormalTextLine(SourceLine& work, RegionLine& line);
    void WriteSeparatorLine(const RegionLine& line);

    // User-tagged tables: the COLUMN_DETAILS lines, the cells of the row
    // groups, one NEW_CELL.
    void ReadColumnDetails(int count);
    void FillUserRowGroups(std::vector<std::unique_ptr<UserRowGroup>>& rowGroups);
    TableCell* AddUserCell(std::vector<std::unique_ptr<UserRowGroup>>& rowGroups, int group,
                           int kind, const RegionLine& line, int rowNumber, int column);
    // Tag-built tables: the in-line tags of a cell's text line executed in a
    // mode; the three measurements of a cell.
    void ExecuteCellTags(int mode, TableCell& cell, SourceLine& work);
    void MeasureCellWords(TableCell& cell);
    void MeasureCellGutter(TableCell& cell);
    void MeasureWholeCell(TableCell& cell);

    // Tags in table cells.
    struct CellTagResult;
    void ApplyCellTag(int mode, TableCell& cell, SourceLine& line, const String& name,
                      const String& arguments, const String& tag, CellTagResult& result);
    void ReportCellTag(const char* text, const String& tag);
    void ApplyVerticalAlignmentTag(TableCell& cell, const String& arguments, const String& tag);
    void ApplyStubIndentTag(TableCell& cell, const String& arguments, const String& tag);
    void ApplyTocLinkTag(TableCell& cell, const String& arguments);

    // The parse in progress: a header was found, the rows are ruled.
    int headerFound = 0;
    int ruledRows = 0;
};

} // namespace vpg
