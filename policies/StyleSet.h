#pragma once

#include "policies/FontSpec.h"
#include "policies/OutputStyle.h"

#include <memory>
#include <vector>

namespace vpg {

class FC;
class FontPolicy;

// The paragraph styles of the output.
enum OutputStyleIndex {
    kNormalStyle,
    kBodyStyle,
    kShortLineStyle,
    kBulletStyle,
    kQuotesStyle,
    kHangingListStyle,
    kDefinitionStyle,
    kTableStyle,
    kPreformattedStyle,
    kDiagramStyle,
    kCodeStyle,
    kAllHeadingsStyle,
    kHeading1Style,
    kAllTocStyle = kHeading1Style + 6,
    kToc1Style,
    kOutputStyleCount = kToc1Style + 6,
};

// The 25 paragraph styles of the output with a font each, and the fonts that
// a styles file defines by name. The style fonts are derived from the font
// policies; a styles file can define named fonts and replace the font of any
// style.
class StyleSet {
public:
    StyleSet();
    StyleSet(const StyleSet&) = delete;
    StyleSet& operator=(const StyleSet&) = delete;

    // Sets the style records: ids, names, alignment from "Text
    // justification" (right-aligned for Hebrew and Arabic character sets),
    // flags, spacing and the values of their fonts. Nothing for a set
    // without a context.
    void InitStyles(FC& policies);
    // Gives the style fonts their faces, sizes and switches from the font
    // policies.
    void SetDefaultStyles(FC& policies);
    // Reads the styles file that "Style file" names, once.
    void LoadStylesFile(FC& policies);
    // The named style (a styles-file name, any case) takes the font.
    void DefineStyle(FC& policies, const String& styleName, const FontSpec& font);
    // The first defined font with the font name (any case), or null.
    FontSpec* FindFont(const String& name);
    // Keeps a copy of the font unless a font of that name is defined.
    void AddFont(const FontSpec& font);
    // Deletes every defined font; the styles file counts as not loaded.
    void ClearFonts();

    int GetDefinedFontCount() const { return static_cast<int>(definedFonts_.size()); }

    OutputStyle styles[kOutputStyleCount];
    FontSpec styleFonts[kOutputStyleCount];
    // 1 once a styles file has been read.
    int stylesFileLoaded = 0;

private:
    // The style font takes the font policy's specification when the policy
    // is set and not empty; 0 otherwise.
    int ApplyFontPolicy(const FontPolicy& policy, int style);
    // The style font becomes a copy of another style's font.
    void CopyFont(int from, int to);
    void SetBodyFonts();
    void SetHeadingFonts(FC& policies, int normalSize);
    void SetContentsFonts(FC& policies, int normalSize);
    void TakeStylesFileLine(FC& policies, const String& line);

    std::vector<std::unique_ptr<FontSpec>> definedFonts_;
};

} // namespace vpg
