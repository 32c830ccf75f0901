/*
 * Takes the text of a region's cells and lines through escaping, conversion, links and in-line
 * tags, and writes the result through the converter. Most steps load the text into a SourceLine,
 * let it or the converter work there, and copy the result back. Where a step tests for a missing
 * context or converter, it leaves the text as it is, so callers need no test of their own.
 */
#include "engine/tables/RegionTextConversion.h"

#include "engine/context/Context.h"
#include "engine/context/ConverterServices.h"
#include "engine/context/OutputConverter.h"
#include "engine/lines/OutputEscapes.h"
#include "engine/lines/SourceLine.h"
#include "engine/tables/PreForm.h"
#include "engine/tables/TableDefinition.h"
#include "policies/FC.h"

namespace vpg {

void EscapeRegionText(PreForm& region, String& text) {
    if (region.htmlMarkup && region.context != nullptr) {
        EncodeEntities(*region.fc, *region.context, text);
    } else if (region.rtfMarkup) {
        EscapeRtfText(*region.fc, text);
    }
}

void ConvertRegionText(PreForm& region, SourceLine& work, String& text, const LinePosition& where,
                       int words, int references, int emphasis, int trim) {
    if (region.context == nullptr) {
        return;
    }
    work.SetText(text.GetText());
    work.SetStartPosition(where);
    // With PDF output the words get a pass of their own, so that the ReportedBefore flag covers
    // them alone. Setting words to 0 then keeps the second pass from converting them twice, while
    // references, emphasis and trimming are still handled there, with the flag cleared.
    if (region.pdfOutput && words) {
        work.SetFlag(ReportedBefore, 1);
        work.ConvertForOutput(*region.fc, *region.context, nullptr, 1, 0, 0, 0, 0, 0);
        work.SetFlag(ReportedBefore, 0);
        words = 0;
    }
    work.ConvertForOutput(*region.fc, *region.context, nullptr, words, references, emphasis, 0, 0,
                          trim);
    text = work.GetText();
}

void ApplyCellLinks(PreForm& region, const LinePosition& where, String& text, int first, int last) {
    String linked;
    const String* cell = first >= 0 ? &text : nullptr;
    // The text is an input of the call, so the result goes into a separate string and replaces the
    // text only when the call reports success.
    if (region.fc->ApplyLinkDictionaryToCell(where, cell, 0, first, last, text, linked)) {
        text = linked;
    }
}

void ExtractTaggedText(PreForm& region, String& text) {
    if (region.converter == nullptr) {
        return;
    }
    SourceLine work;
    work.SetText(text.GetText());
    region.converter->ExtractInlineTaggedText(work, *region.fc, *region.workArea);
    text = work.GetText();
}

void WriteRegionLine(PreForm& region, const char* text) {
    if (region.converter != nullptr) {
        region.converter->WriteOutputLine(*region.fc, region.converter, text);
    }
}

// Without a converter or context, message and level keep what the caller put in, so callers set
// level to -1 first to tell that nothing ran.
void ExecuteLineTags(PreForm& region, SourceLine& line, int mode, String& message, int& level) {
    if (region.converter != nullptr && region.context != nullptr) {
        region.converter->CheckInlineTagDelimiters(mode, region.converter, line, *region.fc,
                                                   *region.context, message, level);
    }
}

int MayExecuteLineTags(const PreForm& region) {
    return region.converter != nullptr && region.context != nullptr &&
           region.context->fileState.inlineTagsUsed;
}

void RemoveChangePolicyDirective(PreForm& region, String& text) {
    if (region.context != nullptr) {
        RemoveDirective(*region.fc, text,
                        region.context->directiveTags.Text(Directive::CHANGE_POLICY).GetText());
    }
}

void ExpandTagForEffects(PreForm& region, const String& tagText) {
    SourceLine work;
    work.SetText(tagText.GetText());
    work.ExpandInlineTags(tagText, *region.fc, *region.workArea);
}

void ApplyLineLinks(PreForm& region, SourceLine& work, String& text) {
    work.SetText(text.GetText());
    work.ApplyLinkDictionary(*region.fc, *region.workArea);
    text = work.GetText();
}

int ConvertsReferences(const PreForm& region) {
    // A region without a definition converts no references. Text whose replaced user format was
    // code is left alone too, even if the region no longer counts as a code sample;
    // ConvertsEmphasis is stricter and refuses any replaced format.
    return region.definition && region.definition->convertTableXRefsToLinks.GetValue() &&
           !region.IsAnyCodeSample() && region.replacedUserFormat != kUserCodeFormat;
}

// A PDF sets every region as one fixed-pitch block and shows no emphasis:
// removing the markers there would only move the columns after a marked
// word, so the block keeps its text as written.
int ConvertsEmphasis(const PreForm& region) {
    return !region.pdfOutput && !region.IsAnyCodeSample() && !region.IsAnyDiagram() &&
           region.replacedUserFormat == 0;
}

} // namespace vpg
