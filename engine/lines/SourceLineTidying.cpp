#include "engine/context/Context.h"
#include "engine/context/LineFile.h"
#include "engine/lines/LinePassState.h"
#include "engine/lines/OutputEscapes.h"
#include "engine/lines/SourceLine.h"
#include "foundation/Ascii.h"
#include "foundation/OutputType.h"
#include "foundation/PclEscapes.h"
#include "foundation/Utf8Text.h"
#include "policies/FC.h"

namespace vpg {

namespace {

constexpr char kEscape = 27;
constexpr char kNoBreakSpace = static_cast<char>(0xA0);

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
        const int notRtf = context.outputType != kRtfLikeOutput ? 1 : 0;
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
    const int keepDashes = context.outputType == kHtmlLikeOutput ? 1 : 0;
    if (context.fileState.utf8Input) {
        FoldUtf8Punctuation(text, keepDashes);
    } else if (!IsAnalysisPass(fc) && !unicode && IsLatin1Encoding(fc)) {
        text.SmartQuotesToAscii(keepDashes);
    }
}

// Whether the byte 0xA0 of the text is a no-break space: it is one in the
// Windows and ISO-8859 sets, a letter in the DOS code pages (the small a with
// acute in code page 437) and something else again in the other sets. Until
// the analysis has named the set, only a set that the user named is known.
bool ReadsNoBreakSpaceByte(const FC& fc, const Context& context, bool unicode) {
    if (unicode || context.fileState.utf8Input || fc.inputFileContainsDosCharacters.GetValue()) {
        return false;
    }
    const String& encoding = fc.characterEncoding.GetText();
    return IsLatin1Encoding(fc) || encoding.StartsWith("windows-125", 0) ||
           encoding.StartsWith("iso-8859-", 0);
}

// No-break spaces right after the section number that begins the text
// become blanks, so that "1.1.<no-break space>Title" reads as a number and a
// title in every pass, the analysis included.
void FoldNoBreakSpaceAfterNumber(String& text) {
    const int start = static_cast<int>(SkipBlanksAndTabs(text.GetText()) - text.GetText());
    char* p = text.pGetCharAt(start);
    if (!IsDecimalDigit(*p)) {
        return;
    }
    while (IsDecimalDigit(*p) || *p == '.' || *p == '-') {
        ++p;
    }
    for (; *p == kNoBreakSpace; ++p) {
        *p = ' ';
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
        CleanForOutput(fc, context, EditRawText());
    }
    FoldPunctuation(fc, context, unicode, *this);
    if (ReadsNoBreakSpaceByte(fc, context, unicode)) {
        FoldNoBreakSpaceAfterNumber(*this);
    }
    // The tidied text is most often the text as read, and stays so for the
    // output unless the output type escapes it.
    const bool asRead = TagText.ReadsAsRead(*this);
    TagText.Take(*this, asRead);
    AnalysisText.Take(*this, asRead);
    bool escaped = false;
    switch (context.outputType) {
    case kHtmlLikeOutput:
        if (!insideHtml) {
            EncodeEntities(fc, context, *this);
            escaped = true;
        }
        break;
    case kRtfLikeOutput:
        EscapeRtfText(fc, *this);
        escaped = true;
        break;
    case kPlainTextOutput:
    case kPdfOutput:
        break;
    default:
        fc.Message("UNSUPPORTED CASE: Output Format in TidyLine", 10);
        break;
    }
    EndColumn = GetLength();
    OutputText.Take(*this, escaped ? OutputText.ReadsAsRead(*this) : asRead);
    if (!insideHtml && context.outputType != kPlainTextOutput && !unicode) {
        ConvertLine(fc, context, 1, 1);
    }
}

} // namespace vpg
