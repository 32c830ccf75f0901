/*
 * Works out the font of each output style from the policies and combines it with the fixed style
 * rows. SetDefaultStyles fills styleFonts, starting from the normal font and copying it on to the
 * other groups; DefineStyle can then replace single fonts by name. InitStyles reads styleFonts
 * into styles, so it must run after both, and again after a font changes. The arrays styles,
 * styleFonts, kOutputStyleRows and kStylesFileNames share one index and must keep the same order.
 * The list of named fonts is separate and does not affect the styles by itself.
 */
#include "policies/StyleSet.h"

#include "foundation/MessageSink.h"
#include "policies/CharacterSets.h"
#include "policies/FC.h"
#include "policies/FontSpecification.h"
#include "policies/StyleSetData.h"

namespace vpg {
namespace {

constexpr int kFontNumberBase = 100;
constexpr int kDefaultBaseSize = 10;
constexpr int kSmallSize = 8;

struct EdgePair {
    int left;
    int right;
};

// The first rule that fits wins: Japanese input, then a right-to-left character set, then the
// justification policy. Code 3 gives the right edge only, yet with Japanese input the result is
// still the left edge. Code 4, the value the common rule-set table forces, falls to the default
// and holds both edges.
EdgePair JustificationEdges(const FC& policies) {
    if (policies.inputFileContainsJapaneseCharacters.GetValue()) {
        return {1, 0};
    }
    if (IsRightToLeftCharset(policies.characterEncoding.GetText())) {
        return {0, 1};
    }
    switch (policies.textJustification.GetValue()) {
    case 1:
        return {1, 0};
    case 2:
        return {0, 0};
    case 3:
        return {0, 1};
    default:
        return {1, 1};
    }
}

} // namespace

StyleSet::StyleSet() = default;

void StyleSet::InitStyles(FC& policies) {
    if (policies.pGetContext() == nullptr) {
        return;
    }
    const EdgePair justified = JustificationEdges(policies);
    for (int i = 0; i < kOutputStyleCount; ++i) {
        const OutputStyleRow& row = kOutputStyleRows[i];
        OutputStyle& style = styles[i];
        const FontSpec& font = styleFonts[i];
        style.styleId = row.styleId;
        style.parentId = row.parentId;
        style.name.Assign(row.name);
        // Only rows marked as justified follow the policies; the others are always held at the
        // left edge alone.
        style.leftEdge = row.justified ? justified.left : 1;
        style.rightEdge = row.justified ? justified.right : 0;
        style.flagA = row.flagA;
        style.flagB = row.flagB;
        style.flagC = row.flagC;
        style.bold = font.IsBold();
        style.italic = font.IsItalic();
        style.fontNumber = font.GetFontNumber();
        style.size = font.GetSize();
        // Counts in halves of the size unit, so size 10 gives 20.
        style.halfSize = 2 * font.GetSize();
        style.spaceBefore = row.spaceBefore;
        style.spaceAfter = row.spaceAfter;
        style.styleCode = row.styleCode;
    }
}

// Returns 0 and leaves the style's font alone when the policy is unset or empty, so that the
// caller can put in its own fallback.
int StyleSet::ApplyFontPolicy(const FontPolicy& policy, int style) {
    if (!policy.IsSet() || policy.GetText().GetLength() == 0) {
        return 0;
    }
    policy.ApplyToFontSpec(styleFonts[style]);
    return 1;
}

void StyleSet::CopyFont(int from, int to) {
    styleFonts[to].CopyValues(styleFonts[from]);
}

void StyleSet::SetDefaultStyles(FC& policies) {
    const int base = policies.baseFontSizeInPts.IsSet() ? policies.baseFontSizeInPts.GetValue()
                                                        : kDefaultBaseSize;
    // The smaller of the base size and 8: base 10 gives 8, base 6 gives 6. It is used only for the
    // fallback fixed font.
    const int small = base < kSmallSize ? base : kSmallSize;
    FontSpec& normal = styleFonts[kNormalStyle];
    int normalSize = base;
    if (policies.defaultFont.IsSet()) {
        policies.defaultFont.ApplyToFontSpec(normal);
        // Read back after the policy was applied, because headings and contents take their sizes
        // from the normal font and not from the base size.
        normalSize = normal.GetSize();
    } else {
        normal.SetFaceName(String("Times New Roman"));
        normal.SetSize(base);
    }
    SetBodyFonts();
    // The normal font must be complete by now, and the copy must come before the table policy,
    // which it would otherwise overwrite.
    CopyFont(kNormalStyle, kTableStyle);
    ApplyFontPolicy(policies.tableFont, kTableStyle);
    for (int style : {kPreformattedStyle, kDiagramStyle, kCodeStyle}) {
        CopyFont(kNormalStyle, style);
        if (!ApplyFontPolicy(policies.fixedFont, style)) {
            styleFonts[style].SetFaceName(String("Courier New"));
            styleFonts[style].SetSize(small);
        }
        // Set after both branches, so these three styles are fixed-pitch even when the policy
        // supplied the font.
        styleFonts[style].SetProportional(0);
    }
    SetHeadingFonts(policies, normalSize);
    SetContentsFonts(policies, normalSize);
    // Done after the last copy between styles, so each style ends with a number from its own
    // styleId: 3 would give 103.
    for (int i = 0; i < kOutputStyleCount; ++i) {
        styleFonts[i].SetFontNumber(kFontNumberBase + kOutputStyleRows[i].styleId);
    }
}

void StyleSet::SetBodyFonts() {
    CopyFont(kNormalStyle, kBodyStyle);
    // Runs over consecutive style numbers, so a style placed between these two in the enumeration
    // takes the body font too. The italic for quotes follows the loop, where no copy can undo it.
    for (int style = kShortLineStyle; style <= kDefinitionStyle; ++style) {
        CopyFont(kBodyStyle, style);
    }
    styleFonts[kQuotesStyle].SetItalic(1);
}

void StyleSet::SetHeadingFonts(FC& policies, int normalSize) {
    FontSpec& all = styleFonts[kAllHeadingsStyle];
    int headingSize = normalSize;
    CopyFont(kNormalStyle, kAllHeadingsStyle);
    if (ApplyFontPolicy(policies.headingFont, kAllHeadingsStyle)) {
        String face;
        int bold = 0;
        int italic = 0;
        // Parsed for the size alone: the policy has already been applied to the style, and the
        // parsed face, bold and italic are not used further.
        ParseFontSpecification(face, bold, italic, headingSize,
                               policies.headingFont.GetText().GetText());
    } else {
        all.SetFaceName(String("Arial"));
        all.SetBold(1);
    }
    // Each level is the heading font grown by a step, with bold or italic
    // added (never taken away).
    const struct {
        int sizeStep;
        int addsBold;
        int addsItalic;
    } levels[] = {{4, 1, 0}, {2, 1, 1}, {2, 1, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    for (int level = 0; level < 6; ++level) {
        FontSpec& font = styleFonts[kHeading1Style + level];
        CopyFont(kAllHeadingsStyle, kHeading1Style + level);
        // With a heading size of 10 the six levels get 14, 12, 12, 10, 10 and 10. Levels 2 and 3
        // differ only by the added italic.
        font.SetSize(headingSize + levels[level].sizeStep);
        if (levels[level].addsBold) {
            font.SetBold(1);
        }
        if (levels[level].addsItalic) {
            font.SetItalic(1);
        }
    }
}

void StyleSet::SetContentsFonts(FC& policies, int normalSize) {
    CopyFont(kNormalStyle, kAllTocStyle);
    ApplyFontPolicy(policies.tableOfContentsFont, kAllTocStyle);
    for (int level = 0; level < 6; ++level) {
        CopyFont(kAllTocStyle, kToc1Style + level);
    }
    styleFonts[kToc1Style].SetBold(1);
    // Steps from the normal size, not from the contents font: normal size 10 gives 11 for level 1
    // and 9 for levels 4 to 6. Levels 2 and 3 keep the size of the contents font.
    styleFonts[kToc1Style].SetSize(normalSize + 1);
    styleFonts[kToc1Style + 1].SetItalic(1);
    for (int level = 3; level < 6; ++level) {
        styleFonts[kToc1Style + level].SetSize(normalSize - 1);
    }
}

void StyleSet::DefineStyle(FC& policies, const String& styleName, const FontSpec& font) {
    for (int i = 0; i < kOutputStyleCount; ++i) {
        if (styleName.Equals(kStylesFileNames[i], 0, 0)) {
            styleFonts[i].CopyValues(font);
            return;
        }
    }
    // Reached only when no name matched; no font has changed then.
    policies.messageBuffer.Assign("ERROR: Unknown Style \"");
    policies.messageBuffer += styleName;
    policies.messageBuffer.Append("\"");
    policies.Message(policies.messageBuffer.GetText(), kErrorLevel);
}

// The pointer stays good while further fonts are added, since each font has its own allocation,
// but ClearFonts destroys what it points to. NULL when no font has the name.
FontSpec* StyleSet::FindFont(const String& name) {
    for (const auto& font : definedFonts_) {
        if (font->GetFontName().Equals(name, 0, 0)) {
            return font.get();
        }
    }
    return nullptr;
}

void StyleSet::AddFont(const FontSpec& font) {
    // The first font of a name stays; a later one with the same name in any case is ignored.
    if (FindFont(font.GetFontName()) == nullptr) {
        definedFonts_.push_back(std::make_unique<FontSpec>(font));
    }
}

void StyleSet::ClearFonts() {
    definedFonts_.clear();
    // Reset together with the list, so the flag does not claim a loaded file whose fonts are gone.
    // Fonts already copied into styleFonts remain.
    stylesFileLoaded = 0;
}

} // namespace vpg
