/*
 * Connects font policies to the shared font routines for definition, rule sets and policy lines,
 * with value output going through the colour routine. ApplyToFontSpec is the step that turns the
 * stored text into font settings.
 */
#include "policies/FontPolicy.h"

#include "policies/FontSpec.h"
#include "policies/FontSpecification.h"
#include "policies/PolicyDeclaration.h"
#include "policies/PolicyLineReading.h"
#include "policies/RuleSetValues.h"

namespace vpg {

void FontPolicy::Define(int id, PolicyKind kind, int sectionNumber, int category,
                        const PolicyArgument& defaultValue, const char* name) {
    SetIdentity(id, kind, sectionNumber);
    DefineFontPolicy(*this, category, defaultValue.text, name);
}

void FontPolicy::ApplyRuleSetValue(const RuleSetReporter& fc, const PolicyArgument& value,
                                   int force) {
    ApplyFontRuleSetValue(fc, *this, value.text, force);
}

void FontPolicy::GetValueText(PolicyLine& line, String& out) const {
    GetColourValueText(line, *this, out);
}

void FontPolicy::ReadPolicyLine(PolicyLine& line) {
    ReadFontPolicyLine(line, *this);
}

void FontPolicy::ApplyToFontSpec(FontSpec& font) const {
    String face;
    int bold = 0;
    int italic = 0;
    int size = 12;
    // The parts are parsed into locals first, so a text that fails leaves the font as it was.
    if (!ParseFontSpecification(face, bold, italic, size, GetText().GetText())) {
        return;
    }
    font.SetBold(bold);
    font.SetItalic(italic);
    // SetFaceName also picks the width factor and marks the font as explicitly set.
    font.SetFaceName(face);
    font.SetSize(size);
}

} // namespace vpg
