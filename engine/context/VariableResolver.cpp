/*
 * Turns a variable name into its text in steps: the nearest definition before the position, then
 * the nearest after it, then a computed folio value. The computed values call Resolve again for
 * the names they build on, so a document that defines FOLIO_TEMPLATE, for example, overrides the
 * built-in text. The recursion ends because each computed name leads only to more basic ones, down
 * to a fixed text or to PAGE_NUMBER, which has no computed value.
 */
#include "engine/context/VariableResolver.h"

#include "engine/context/DefineList.h"

namespace vpg {
namespace {

// The numbering style of a folio format code.
char StyleOfFormatCode(int code) {
    switch (code) {
    case 1:
        return 'i';
    case 2:
        return 'I';
    case 3:
        return 'a';
    case 4:
        return 'A';
    default:
        return '1';
    }
}

} // namespace

VariableResolver::VariableResolver(const DefineList& definitions, FailureReport reportFailure)
    : definitions_(definitions), reportFailure_(std::move(reportFailure)) {}

int VariableResolver::Resolve(const char* name, const LinePosition& position, String& out) {
    const String wanted(name);
    int index = -1;
    if (definitions_.FindNearestBefore(VariableDefinition, wanted, position, 0, index, 1) ||
        definitions_.FindNearestAfter(VariableDefinition, wanted, position, 0, index, 1)) {
        const std::string& value = definitions_.pGetEntry(index)->value;
        out.AssignBytes(value.data(), static_cast<int>(value.size()));
        return 1;
    }
    if (ResolveComputed(wanted, position, out)) {
        return 1;
    }
    // A failed page-number text may have left something else in the output, so the name is put in
    // after that attempt.
    out = wanted;
    // Calling an empty std::function throws, so a resolver made without a report stays silent.
    if (reportFailure_) {
        reportFailure_(name);
    }
    return 0;
}

int VariableResolver::ResolveComputed(const String& name, const LinePosition& position,
                                      String& out) {
    if (name.Equals("FOLIO_FOOTER_PAGE_NUMBER", 0, 0)) {
        return ResolvePageNumber(0, position, out);
    }
    if (name.Equals("FOLIO_HEADER_PAGE_NUMBER", 0, 0)) {
        return ResolvePageNumber(1, position, out);
    }
    if (name.Equals("FOLIO_HEADER_TEMPLATE", 0, 0)) {
        // The header falls back to the shared template only when it has no definition of its own,
        // as Resolve looks at the definitions first.
        return Resolve("FOLIO_TEMPLATE", position, out);
    }
    if (name.Equals("FOLIO_HEADER_FORMAT_CODE", 0, 0)) {
        return Resolve("FOLIO_FORMAT_CODE", position, out);
    }
    if (name.Equals("FOLIO_FORMAT_CODE", 0, 0)) {
        out = "0";
        return 1;
    }
    if (name.Equals("FOLIO_TEMPLATE", 0, 0)) {
        out = "[folio]";
        return 1;
    }
    return 0;
}

// The page-number text of the header (the next page's number) or the footer:
// the folio template with every "[folio]" replaced by the number in the style
// of the format code; empty for a blank or zero page number.
int VariableResolver::ResolvePageNumber(int header, const LinePosition& position, String& out) {
    String pageText;
    // An undefined PAGE_NUMBER yields its own name here; found is then 0, the number stays -1 and
    // the page counts as blank.
    const int found = Resolve("PAGE_NUMBER", position, pageText);
    int blank = pageText.Equals("blank", 0, 0);
    int number = -1;
    int valid = found;
    if (!blank) {
        valid = found && pageText.ParseNumber('1', &number);
        if (number < 0) {
            blank = 1;
        }
    }
    String templateText;
    String formatText;
    int formatCode = -1;
    const char* templateName = header ? "FOLIO_HEADER_TEMPLATE" : "FOLIO_TEMPLATE";
    const char* formatName = header ? "FOLIO_HEADER_FORMAT_CODE" : "FOLIO_FORMAT_CODE";
    if (valid && Resolve(templateName, position, templateText) &&
        Resolve(formatName, position, formatText)) {
        valid = formatText.ParseNumber('1', &formatCode);
    } else {
        valid = 0;
    }
    if (header) {
        // For page 4 the footer shows 4 and the header 5; for page 0 the footer is empty and the
        // header shows 1. The blank test has to come before this step, since it goes by the number
        // as defined.
        number += 1;
    }
    out.Clear();
    if (!blank && number != 0) {
        String folio;
        folio.AppendNumber(StyleOfFormatCode(formatCode), number, 0);
        out = templateText;
        out.ReplaceAll("[folio]", folio.GetText(), 0, 0);
    }
    // A blank page whose template and format code are understood gives an empty text and success,
    // so Resolve does not report it.
    return valid;
}

} // namespace vpg
