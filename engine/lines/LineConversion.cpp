#include "engine/context/Context.h"
#include "engine/lines/LinePassState.h"
#include "engine/lines/OutputTypes.h"
#include "engine/lines/SourceLine.h"
#include "foundation/MessageSink.h"
#include "policies/FC.h"

namespace vpg {

namespace {

// The length of the first word, leading blanks not counted.
int MeasureFirstWord(const String& text) {
    const char* start = text.GetText();
    while (*start == ' ' || *start == '\t') {
        ++start;
    }
    const char* end = start;
    while (*end != '\0' && *end != ' ' && *end != '\t') {
        ++end;
    }
    return static_cast<int>(end - start);
}

} // namespace

void SourceLine::ConvertLine(FC& fc, Context& context, int stopInTaggedTable, int trim) {
    const int outputType = context.outputType;
    if (outputType == PlainTextOutput || context.trackers.codeLocation != ReaderLocation) {
        return;
    }
    // OutputText holds the text on entry (TidyLine took it, and a removed
    // escape sequence sets every text): only the quote conversion makes them
    // differ.
    bool quotesConverted = false;
    if (outputType == HtmlLikeOutput) {
        if (!fc.singleByteCharset) {
            MacQuotesToAscii();
            quotesConverted = true;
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
    if (quotesConverted) {
        OutputText = *this;
    }
    if (trim) {
        Trim(0, nullptr);
    }
    FirstWordLength = MeasureFirstWord(*this);
}

} // namespace vpg
