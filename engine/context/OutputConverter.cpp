/*
 * Gives an output format its default behaviour: short calls are forwarded to the functions that
 * the format implements, and document steps that a format may not need report success. Pending
 * text is kept between calls and goes out before a line written through WriteOutputLine.
 */
#include "engine/context/OutputConverter.h"

#include "engine/context/Context.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"

namespace vpg {

// Defined here, where FC is a complete type; the header only declares FC, and the unique_ptr needs
// its destructor.
OutputConverter::OutputConverter() = default;

// The private policy set goes with the converter.
OutputConverter::~OutputConverter() = default;

int OutputConverter::ReadSourceLine(TextLine&, FC&, Context*, int) {
    return 0;
}

int OutputConverter::OpenOutput(const String& name, FC& fc, int toStandardOutput) {
    return OpenOutputFile(name, fc, 0, 0, toStandardOutput);
}

int OutputConverter::WriteStatement(SourceLine& line, FC& fc, Context& context) {
    return WriteOutStatement(line, fc, context);
}

int OutputConverter::WriteWrappedText(FC& fc, LineFile* file, TextLine& line, int noWrap) {
    return WriteWrappedLine(file, line, noWrap, fc.inputFileContainsJapaneseCharacters.GetValue(),
                            fc.avoidTagBreaks.GetValue());
}

int OutputConverter::WriteOutputLine(FC& fc, LineFile* file, const char* text) {
    FlushPendingText(fc, file, 0);
    return WriteTextFileLine(file, text);
}

int OutputConverter::FlushPendingText(FC&, LineFile* file, int) {
    if (pendingText.GetLength() == 0) {
        return 1;
    }
    int result = WriteWrappedLine(file, pendingText, 0, 0, 0);
    // Emptied whatever the result, so that the next flush cannot write the same text again.
    pendingText.Clear();
    return result;
}

int OutputConverter::ResetDocument() {
    return 1;
}

int OutputConverter::FinishPdf(FC&) {
    return 1;
}

FontSpec* OutputConverter::pGetCurrentBlockFont(FC& fc) {
    Context* context = fc.pGetContext();
    return context != nullptr ? context->pGetCurrentBlockFont() : nullptr;
}

} // namespace vpg
