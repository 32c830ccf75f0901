/*
 * Reads the styles file line by line and turns its "define font" and "define style" lines into
 * fonts of the style set. Loading finds and opens the file, then hands each line to
 * TakeStylesFileLine, which splits it into key and value and has the value parsed into a font.
 * Both keys add the font to the defined fonts; "define style" also gives it to the style of that
 * name.
 */
#include "engine/context/Context.h"
#include "foundation/MessageSink.h"
#include "foundation/PathHelpers.h"
#include "foundation/TextFile.h"
#include "policies/FC.h"
#include "policies/FontPolicy.h"
#include "policies/StyleSet.h"

namespace vpg {
namespace {

// Opens the styles file, resolved against the input folder and then against
// the folder of the last policy file; name receives the last name tried.
int OpenStylesFile(FC& policies, TextFile& file, String& name) {
    ResolveRelativePath(policies.inputDirectory.GetText(), policies.styleFile.GetText(), name);
    if (file.OpenRead(name.GetText())) {
        return 1;
    }
    const Context* context = policies.pGetContext();
    if (context == nullptr || context->options.policyFolder.GetLength() == 0) {
        return 0;
    }
    // This overwrites the name of the first try, so a failure message shows this path; without a
    // policy folder it shows the input-folder path.
    ResolveRelativePath(context->options.policyFolder, policies.styleFile.GetText(), name);
    return file.OpenRead(name.GetText());
}

// The font of a "define" line's value: the name before the first comma, the
// face, style and size after it.
void ParseFontDefinition(const String& value, String& name, FontSpec& font) {
    int comma = -1;
    String specification;
    // For "Title, Arial bold 12" the name is "Title" and the specification "Arial bold 12";
    // without a comma the whole value is the name and the specification stays empty.
    if (value.FindChar(0, ',', comma, 1)) {
        name.AssignSubstring(value.GetText(), 0, comma);
        specification.AssignSubstring(value.GetText(), comma + 1, value.GetLength() - comma - 1);
    } else {
        name = value;
    }
    name.Trim(0, nullptr);
    specification.Trim(0, nullptr);
    specification.CollapseBlanks();
    FontPolicy policy;
    policy.SetText(specification);
    policy.ApplyToFontSpec(font);
    font.SetFontName(name);
}

} // namespace

void StyleSet::LoadStylesFile(FC& policies) {
    if (policies.styleFile.GetText().GetLength() == 0 || stylesFileLoaded) {
        return;
    }
    TextFile file;
    String name;
    // A failed open leaves stylesFileLoaded at 0, so the next call tries again and reports again.
    if (!OpenStylesFile(policies, file, name)) {
        policies.messageBuffer.Assign("** Failed to open styles file ");
        policies.messageBuffer += name;
        policies.messageBuffer.Append(" ***");
        policies.Message(policies.messageBuffer.GetText(), kErrorLevel);
        return;
    }
    String line;
    while (file.ReadLineInto(line, nullptr)) {
        TakeStylesFileLine(policies, line);
    }
    file.CloseAll();
    stylesFileLoaded = 1;
}

void StyleSet::TakeStylesFileLine(FC& policies, const String& text) {
    String line(text);
    int position = -1;
    // The cut at '!' comes before the search for ':', so a colon inside a remark can't make the
    // line count as a definition.
    if (line.FindChar(0, '!', position, 1)) {
        line.Truncate(position);
    }
    if (!line.FindChar(0, ':', position, 1)) {
        return;
    }
    String key;
    key.AssignSubstring(line.GetText(), 0, position);
    key.Trim(0, nullptr);
    String value;
    value.AssignSubstring(line.GetText(), position + 1, line.GetLength() - position - 1);
    value.Trim(0, nullptr);
    const int defineFont = key.Equals("define font", 0, 0);
    const int defineStyle = key.Equals("define style", 0, 0);
    if (!defineFont && !defineStyle) {
        return;
    }
    String name;
    FontSpec font;
    ParseFontDefinition(value, name, font);
    // AddFont keeps an earlier font of the same name, but DefineStyle below still gets the font of
    // this line.
    AddFont(font);
    if (defineStyle) {
        DefineStyle(policies, name, font);
    }
}

} // namespace vpg
