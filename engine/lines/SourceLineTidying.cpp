#include "engine/context/Context.h"
#include "engine/context/LineFile.h"
#include "engine/lines/LinePassState.h"
#include "engine/lines/OutputEscapes.h"
#include "engine/lines/SourceLine.h"
#include "foundation/PclEscapes.h"
#include "foundation/Utf8Text.h"
#include "policies/FC.h"

namespace vpg {

namespace {

constexpr char kEscape = 27;

enum OutputType { HtmlLikeOutput = 0, RtfLikeOutput = 1, PlainTextOutput = 2, PdfOutput = 3 };

// The input reached the line as UTF-8 (a UTF-8 or little-endian UTF-16
// byte-order mark was met).
bool IsUnicodeInput(const LineFile* reader) {
    return reader != nullptr && (reader->IsUtf8() || reader->IsUtf16LittleEndian());
}

void MeasureColumns(SourceLine& line) {
    const char* text = line.GetText();
    int indent = 0;
    while (text[indent] == ' ') {
        ++indent;
    }
    int end = line.GetLength();
    while (end > 0 && text[end - 1] == ' ') {
        --end;
    }
    line.Indent = end == 0 ? 0 : indent;
    line.EndColumn = end;
}

// The clean-ups of the output pass that the input's policies ask for.
void CleanForOutput(FC& fc, Context& context, String& text) {
    if (fc.inputFileContainsPclCodes.GetValue() && text.ContainsChar(kEscape)) {
        StripPclEscapes(fc.GetPassReportHook(), text, text, 1, nullptr);
    }
    if (fc.inputFileContainsDosCharacters.GetValue()) {
        const int notRtf = context.outputType != RtfLikeOutput ? 1 : 0;
        text.DosToLatin1(1, notRtf, notRtf || fc.attemptTableGeneration.GetValue(), nullptr);
    }
    if (fc.inputFileContainsMimeEncoding.GetValue()) {
        text.DecodeQuotedPrintable(1);
    }
}

bool IsLatin1Encoding(const FC& fc) {
    const String& encoding = fc.characterEncoding.GetText();
    return encoding.GetLength() == 0 || encoding.Equals("ascii", 0, 0) ||
           encoding.Equals("iso-8859-1", 0, 0);
}

// The Windows punctuation of the text becomes ASCII. A UTF-8 input, known to
// be one before its analysis, has its characters folded in every pass, never
// the bytes of its sequences; an 8-bit text is folded once the analysis has
// named its character set.
void FoldPunctuation(FC& fc, Context& context, bool unicode, String& text) {
    const int keepDashes = context.outputType == HtmlLikeOutput ? 1 : 0;
    if (context.fileState.utf8Input) {
        FoldUtf8Punctuation(text, keepDashes);
    } else if (!IsAnalysisPass(fc) && !unicode && IsLatin1Encoding(fc)) {
        text.SmartQuotesToAscii(keepDashes);
    }
}

} // namespace

void SourceLine::TidyLine(LineFile* reader, FC& fc, Context& context) {
    if (context.trackers.codeLocation != ReaderLocation) {
        return;
    }
    const bool insideHtml = context.pGetTracker()->insideHtmlSection != 0;
    const bool unicode = IsUnicodeInput(reader);
    MeasureColumns(*this);
    if (!IsAnalysisPass(fc) && !IsContentsPass(fc)) {
        CleanForOutput(fc, context, *this);
        CleanForOutput(fc, context, RawText);
    }
    FoldPunctuation(fc, context, unicode, *this);
    TagText = *this;
    AnalysisText = *this;
    switch (context.outputType) {
    case HtmlLikeOutput:
        if (!insideHtml) {
            EncodeEntities(fc, context, *this);
        }
        break;
    case RtfLikeOutput:
        EscapeRtfText(fc, *this);
        break;
    case PlainTextOutput:
    case PdfOutput:
        break;
    default:
        fc.Message("UNSUPPORTED CASE: Output Format in TidyLine", 10);
        break;
    }
    EndColumn = GetLength();
    OutputText = *this;
    if (!insideHtml && context.outputType != PlainTextOutput && !unicode) {
        ConvertLine(fc, context, 1, 1);
    }
}

} // namespace vpg
