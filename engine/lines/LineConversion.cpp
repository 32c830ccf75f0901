#include "engine/context/Context.h"
#include "engine/lines/LinePassState.h"
#include "engine/lines/OutputTypes.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"

namespace vpg {

namespace {

constexpr int kErrorLevel = 10;

// The length of the first word, leading blanks not counted.
int MeasureFirstWord(const String& text, String& word) {
    const char* p = text.GetText();
    while (*p == ' ' || *p == '\t') {
        ++p;
    }
    word.Clear();
    while (*p != '\0' && *p != ' ' && *p != '\t') {
        word.AppendChar(*p++);
    }
    return word.GetLength();
}

} // namespace

void SourceLine::ConvertLine(FC& fc, Context& context, int stopInTaggedTable, int trim) {
    workFirstWord.Clear();
    const int outputType = context.outputType;
    if (outputType == PlainTextOutput || context.trackers.codeLocation != ReaderLocation) {
        return;
    }
    if (outputType == HtmlLikeOutput) {
        if (!fc.singleByteCharset) {
            MacQuotesToAscii();
        }
    } else if (outputType != RtfLikeOutput && outputType != PdfOutput) {
        ReportMessage(context, "UNSUPPORTED CASE: Output Format in ConvertLine (1)", kErrorLevel);
    }
    if (IsAnalysisPass(fc) || context.fileState.escapeSequencesFound) {
        RemoveEscapeSequences(fc);
    }
    if (stopInTaggedTable && IsInsideTaggedTable(fc)) {
        return;
    }
    OutputText = *this;
    if (trim) {
        Trim(0, nullptr);
    }
    FirstWordLength = MeasureFirstWord(*this, workFirstWord);
}

} // namespace vpg
