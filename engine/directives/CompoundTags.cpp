/*
 * Turns the argument text of the colour, font and list item tags into a colour text, a filled
 * FontSpec or an item number. Arguments are read by position through a TagWorkArea. A missing
 * optional argument takes a default, while a missing required one is reported and ends the parse.
 * Warnings about colours go through the line where there is one, otherwise straight to the
 * policies.
 */
#include "engine/directives/CompoundTags.h"

#include "engine/context/Context.h"
#include "engine/directives/TagArguments.h"
#include "engine/directives/TagParser.h"
#include "engine/lines/SourceLine.h"
#include "foundation/HtmlColours.h"
#include "foundation/MessageSink.h"
#include "policies/FC.h"
#include "policies/FontSpec.h"

namespace vpg {
namespace {

constexpr int kTagErrorLevel = 10;

// ReportMessage of a line needs a Context, so the line is used only when both exist.
void Report(FC& policies, SourceLine* line, const String& text, int level) {
    Context* context = policies.pGetContext();
    if (line != nullptr && context != nullptr) {
        line->ReportMessage(*context, text.GetText(), level);
    } else {
        policies.Message(text.GetText(), level);
    }
}

// The colour that HTML-like output writes: checked, black taken as no
// colour, white refused on the white background of the rule sets.
void MakeHtmlColour(FC& policies, SourceLine* line, const String& colourText, double red,
                    double green, double blue, String& out) {
    // A colour text wins over the three numbers, which count only when argument 1 is empty.
    out = colourText.GetLength() == 0 ? String("#") + RgbToHex(red, green, blue) : colourText;
    String normalised;
    // The check only warns: a colour that fails it stays in out as written, and the normalised
    // form is not used.
    if (out.GetLength() > 0 && !NormaliseHtmlColour(out, normalised)) {
        Report(policies, line, String("WARNING: \"") + out + "\" is not a standard HTML colour",
               kWarningLevel);
    }
    if (out.Equals("Black", 0, 0)) {
        out.Clear();
    }
    if ((policies.ruleSet == kQuistelRuleSet || policies.ruleSet == kZuzRuleSet) &&
        (out.Equals("White", 0, 0) || out.Equals("#FFFFFF", 0, 0))) {
        Report(policies, line,
               String("TAG ERROR: \"white\" text not allowed against white background"),
               kTagErrorLevel);
        out.Clear();
    }
}

} // namespace

int ParseColourTag(FC& policies, TagWorkArea& workArea, SourceLine* line, const String&,
                   const String& arguments, String& out) {
    String colourText;
    double red = 0;
    double green = 0;
    double blue = 0;
    // These four reads cannot fail the tag; an absent argument leaves an empty text or 0.
    GetTagArgumentOr(policies, workArea, arguments, 1, colourText, "");
    GetTagRealOr(policies, workArea, arguments, 2, red, 0);
    GetTagRealOr(policies, workArea, arguments, 3, green, 0);
    GetTagRealOr(policies, workArea, arguments, 4, blue, 0);
    const Context* context = policies.pGetContext();
    // Without a context the kind of output is unknown, so out stays as given.
    if (context == nullptr) {
        return 1;
    }
    if (context->fileState.htmlLike) {
        MakeHtmlColour(policies, line, colourText, red, green, blue, out);
    }
    // Comes after the HTML step, so the output pass empties even a colour just made there, whose
    // warnings have then already been given.
    if (context->fileState.rtfLike || context->fileState.outputPass) {
        out.Clear();
    }
    return 1;
}

int ParseFontTag(FC& policies, Context& context, SourceLine* line, const String& name,
                 const String& arguments, FontSpec& font) {
    TagWorkArea& workArea = context.tagWorkArea;
    int kind = -1;
    if (!GetTagNumber(policies, workArea, arguments, 1, kind)) {
        ReportTagParseError(policies, line, name, arguments, 1);
        return 0;
    }
    String fontName;
    if (!GetTagArgument(policies, workArea, arguments, 2, fontName)) {
        ReportTagParseError(policies, line, name, arguments, 2);
        return 0;
    }
    int size = 10;
    int option = 0;
    int style = 0;
    GetTagNumberOr(policies, workArea, arguments, 3, size, 10);
    GetTagNumberOr(policies, workArea, arguments, 4, option, 0);
    GetTagNumberOr(policies, workArea, arguments, 5, style, 0);
    font.SetSize(size);
    // The line height follows the size: 10 points give 12.
    font.SetLineHeight(size + 2);
    if (kind == 0) {
        font.SetFaceName(fontName);
    } else if (kind == 1) {
        font.SetFontName(fontName);
    } else {
        // The size and line height are already set by now, so after a 0 the font is partly changed
        // and must not be used.
        policies.Message("UNSUPPORTED CASE: Tagged font type", kTagErrorLevel);
        return 0;
    }
    // Option, bold and italic are only switched on here; a font that comes in with them set keeps
    // them.
    if (option == 1) {
        font.SetOption(1);
    }
    // Style 3 passes this test and the next one, which gives bold italic.
    if (style == 2 || style == 3) {
        font.SetBold(1);
    }
    if (style == 1 || style == 3) {
        font.SetItalic(1);
    }
    font.SetColour(context.trackers.fontTagColour);
    return 1;
}

int ParseListItemTag(FC& policies, Context& context, const String& tagText) {
    String name;
    String arguments;
    String message;
    int level = -1;
    const int parsed = ParseTag(policies, context, tagText, name, arguments, message, level);
    TagWorkArea& workArea = context.tagWorkArea;
    if (!parsed || !name.Equals("LIST_ITEM", 0, 0)) {
        // The level stays -1 unless ParseTag sets it, and then nothing is reported.
        if (level >= 0) {
            policies.Message((String("TAG ERROR: ") + message).GetText(), level);
        }
        return 0;
    }
    int number = -1;
    if (!GetTagNumber(policies, workArea, arguments, 1, number)) {
        policies.Message((String("TAG ERROR: Failed to parse: ") + arguments).GetText(),
                         kTagErrorLevel);
        return -1;
    }
    return number;
}

} // namespace vpg
