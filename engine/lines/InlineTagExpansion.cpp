/*
 * Expands one tag inside a line into the text that the current pass needs. The tag is parsed, its
 * name and the pass choose the expansion, and the expansion then replaces the tag in the output
 * text, the analysis text and the line itself, which must change together. The analysis pass also
 * records fonts, folio variables and tag positions in the context. When the work area holds gap
 * texts for the line, these are edited in place of its own strings, and have to be stored and
 * loaded again around a heading tag, which works on the line directly.
 */
#include "engine/context/Context.h"
#include "engine/directives/CompoundTags.h"
#include "engine/directives/TagArguments.h"
#include "engine/directives/TagParser.h"
#include "engine/lines/InlineTagTexts.h"
#include "engine/lines/LinePassState.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"
#include "policies/FontSpec.h"

namespace vpg {

namespace {

constexpr int kVariableKind = 1;
constexpr int kFolioScope = 1;
// How many arguments a DEBUG tag lists, whether or not it has that many.
constexpr int kDebugArguments = 4;

// How one in-line tag is expanded in the line; the expansion starts as a
// blank and replaces the tag's first occurrence in the line's texts.
class InlineTagExpander {
public:
    // The context is dereferenced here, so the caller must have made sure that there is one.
    InlineTagExpander(SourceLine& line, const String& tagText, FC& fc, TagWorkArea& workArea,
                      InlineTagTexts* texts)
        : line_(line), tagText_(tagText), fc_(fc), context_(*fc.pGetContext()), workArea_(workArea),
          texts_(texts), analysis_(IsAnalysisPass(fc) != 0), contents_(IsContentsPass(fc) != 0),
          output_(IsOutputPass(fc) != 0) {}

    void Run();

private:
    bool Is(const char* name) const { return name_.Equals(name, 0, 0) != 0; }
    bool Argument(int n, String& out) {
        return GetTagArgument(fc_, workArea_, arguments_, n, out) != 0;
    }
    void JoinArguments(String& out) const;
    void WriteDebugLines();
    void ExpandByName();
    void ExpandHeadingTag();
    void ReplaceTag();
    void ExpandTextTag();
    void AddFontKey();
    void DefineFolio();
    void ExpandLinkTag();
    void AddTagEntry();
    void ReplaceTagIn(String& text) const {
        text.Replace(0, tagText_.GetText(), expansion_.GetText(), 1, 1, nullptr, nullptr);
    }

    SourceLine& line_;
    const String& tagText_;
    FC& fc_;
    Context& context_;
    TagWorkArea& workArea_;
    // Null when no gap texts hold this line; its own strings are then edited directly.
    InlineTagTexts* const texts_;
    const bool analysis_;
    const bool contents_;
    const bool output_;
    String name_;
    String arguments_;
    // Stays a blank for a tag that no branch names, or that matters only in another pass.
    String expansion_{" "};
    // Scratch space that several steps overwrite, so its value must not be relied on from one step
    // to the next.
    String argument_;
};

void InlineTagExpander::Run() {
    String message;
    int level = 0;
    const int parsed = ParseTag(fc_, context_, tagText_, name_, arguments_, message, level);
    // The analysis and contents passes stay silent, so a faulty tag is not reported by them as
    // well.
    if (!parsed && !analysis_ && !contents_) {
        message.Insert(0, "TAG ERROR: ");
        line_.ReportMessage(context_, message.GetText(), level);
    }
    if (parsed) {
        if (analysis_) {
            context_.fileState.inlineTagsUsed = 1;
        }
        if (Is("DEBUG")) {
            WriteDebugLines();
        }
    }
    // Both steps run even when parsing failed, so that the tag is still taken out of the line.
    ExpandByName();
    ReplaceTag();
}

// The expansion replaces the tag in the output text, the analysis text and
// the text itself.
void InlineTagExpander::ReplaceTag() {
    if (texts_ != nullptr) {
        // The line's own strings must be left alone here, since the next Store overwrites them
        // from the gap texts.
        texts_->ReplaceTag(tagText_, expansion_);
        line_.EndColumn = texts_->GetAnalysisLength();
        return;
    }
    ReplaceTagIn(line_.OutputText.Edit());
    ReplaceTagIn(line_.AnalysisText.Edit());
    ReplaceTagIn(line_);
    line_.EndColumn = line_.AnalysisText.GetLength();
}

// The arguments joined by blanks: every delimiter of the list a blank.
void InlineTagExpander::JoinArguments(String& out) const {
    out = arguments_;
    // The list starts with its own delimiter, so its first character tells which one to replace:
    // ",a,b" becomes " a b" and is trimmed to "a b". An empty list has no such character.
    if (out.GetLength() > 0) {
        out.ReplaceChar(0, out.GetText()[0], ' ', 0);
    }
    out.Trim(0, nullptr);
}

void InlineTagExpander::WriteDebugLines() {
    String& text = fc_.messageBuffer;
    text.Assign("DEBUG: Tag ");
    text += name_;
    text.Append("= ");
    text += arguments_;
    fc_.InfoMessage(text.GetText());
    for (int n = 1; n <= kDebugArguments; ++n) {
        GetTagArgumentOr(fc_, workArea_, arguments_, n, argument_, "(****)");
        text.Assign("DEBUG:    arg No.");
        text += n;
        text.Append("= ");
        text += argument_;
        fc_.InfoMessage(text.GetText());
    }
}

void InlineTagExpander::ExpandByName() {
    if (Is("CAD") || Is("ENTITY")) {
        expansion_.Assign("?");
    } else if (Is("SUPER") || Is("SUB")) {
        // The arguments are set off by one blank: an H, a SUB tag with 2 and an O read "H 2O".
        JoinArguments(argument_);
        expansion_.Assign(" ");
        expansion_ += argument_;
    } else if ((Is("HEADING") || Is("END_HEADING")) && contents_) {
        ExpandHeadingTag();
    } else if ((Is("COLOUR") || Is("COLOR")) && analysis_) {
        context_.fileState.inlineFontFlag = 1;
    } else if (Is("TEXT") || Is("VERSION") || Is("CT") || Is("OT")) {
        ExpandTextTag();
    } else if (Is("FONT") && analysis_) {
        context_.fileState.inlineFontFlag = 1;
        AddFontKey();
    } else if ((Is("GOTO") || Is("POPUP") || Is("HYPERLINK")) && output_) {
        ExpandLinkTag();
    }
    // Tested apart from the chain above, because in the analysis pass a FOLIO tag needs both its
    // variables and a tag entry.
    if (Is("FOLIO")) {
        DefineFolio();
    }
    if ((Is("QUAD") || Is("PAGE_MARKER") || Is("FOLIO")) && analysis_) {
        AddTagEntry();
    }
}

// The heading tags run in the contents pass, on the line as it is now.
void InlineTagExpander::ExpandHeadingTag() {
    if (texts_ != nullptr) {
        // The tag is executed on the line's own strings, so the gap texts are written back first.
        // They also leave the work area meanwhile, or an expansion begun from there would edit
        // texts that the Load below discards.
        texts_->Store();
        workArea_.lineTagTexts = nullptr;
    }
    String message;
    int level = 0;
    line_.ExecuteEmbeddedTag(0, nullptr, tagText_, fc_, workArea_, message, level);
    if (message.GetLength() > 0) {
        line_.ReportMessage(context_, message.GetText(), level);
    }
    if (texts_ != nullptr) {
        // Loading has to wait until the tag has run, so that the gap texts take in whatever it did
        // to the line.
        workArea_.lineTagTexts = texts_;
        texts_->Load();
    }
}

// Text tags stay in the output; the analysis measures what they will show.
void InlineTagExpander::ExpandTextTag() {
    if (output_) {
        // The tag is replaced by itself, which leaves it in the texts.
        expansion_ = tagText_;
        return;
    }
    // In the contents pass the tag is just a blank.
    if (!analysis_) {
        return;
    }
    context_.fileState.textTagsUsed = 1;
    if (Is("TEXT")) {
        JoinArguments(expansion_);
    } else if (Is("VERSION")) {
        expansion_.Assign("zzprodzz n.n");
    } else {
        expansion_.Assign(Is("OT") ? "++" : "--");
    }
}

// The key of a FONT tag's font: name, face, option and style.
void InlineTagExpander::AddFontKey() {
    FontSpec font;
    if (!ParseFontTag(fc_, context_, &line_, name_, arguments_, font)) {
        return;
    }
    // For a font "Serif" with face "Book", the option set, bold but not italic, the key is
    // "Serif-Book-1-2"; bold italic would end in "-3".
    String key(font.GetFontName());
    key.Append("-");
    key += font.GetFaceName();
    key.Append(font.GetOption() ? "-1" : "-0");
    key.Append(font.IsBold() && font.IsItalic() ? "-3"
               : font.IsBold()                  ? "-2"
               : font.IsItalic()                ? "-1"
                                                : "-0");
    int index = -1;
    // Each key is stored once, however many tags ask for the same font.
    if (!context_.fontKeys.Find(key, index)) {
        context_.fontKeys.Add(key.GetText());
    }
}

// The page number and the folio format and template of a FOLIO tag become
// variables of the document.
void InlineTagExpander::DefineFolio() {
    String number;
    String format;
    String folioTemplate;
    // The first argument must be present but is not stored. The format and the template may be
    // missing, and then get no variable.
    if (!Argument(1, argument_) || !Argument(2, number)) {
        return;
    }
    const int hasFormat = Argument(3, format);
    const int hasTemplate = Argument(4, folioTemplate);
    const int location = context_.trackers.codeLocation;
    // Changed only while the variables are defined and put back at the end, so a return added in
    // between would have to restore it too.
    context_.trackers.codeLocation = ReaderLocation;
    if (analysis_) {
        const LinePosition unset;
        const struct {
            const char* name;
            const String& value;
            int present;
        } variables[] = {{"PAGE_NUMBER", number, 1},
                         {"FOLIO_FORMAT_CODE", format, hasFormat},
                         {"FOLIO_TEMPLATE", folioTemplate, hasTemplate}};
        for (const auto& variable : variables) {
            if (variable.present) {
                context_.fileState.definitions.Add(fc_, kVariableKind, String(variable.name), unset,
                                                   0, kFolioScope, &variable.value, 0);
                ++context_.folioDefinitionCount;
            }
        }
    }
    context_.trackers.codeLocation = location;
}

// GOTO and POPUP show their text, HYPERLINK its visible text.
void InlineTagExpander::ExpandLinkTag() {
    if (Is("HYPERLINK")) {
        // The third argument is preferred, then the second, then a fixed text.
        if (!Argument(3, expansion_) && !Argument(2, expansion_)) {
            expansion_.Assign("[HYPERLINK]");
        }
        return;
    }
    // When no argument holds a blank, they are taken as the words of one text: "see" and "also"
    // show "see also". A blank in one of them means that they are separate items, and the second
    // is shown, or the first if there is no second.
    bool blankInArgument = false;
    for (int n = 1; Argument(n, argument_); ++n) {
        blankInArgument = blankInArgument || argument_.ContainsChar(' ');
    }
    if (!blankInArgument) {
        JoinArguments(expansion_);
    } else if (!Argument(2, expansion_)) {
        GetTagArgumentOr(fc_, workArea_, arguments_, 1, expansion_, "");
    }
}

// A tag that later passes look up by position: at the line after the
// current one, or after the main text's line when the tag came from a block.
void InlineTagExpander::AddTagEntry() {
    int alignment = 0;
    // Only QUAD has an alignment, the others keep 0. One that cannot be read is reported and gets
    // no entry.
    if (Is("QUAD") && !GetTagAlignment(fc_, workArea_, arguments_, 1, alignment)) {
        ReportTagParseError(fc_, &line_, name_, arguments_, 1);
        return;
    }
    const Tracker* tracker = context_.pGetTracker();
    if (tracker == nullptr) {
        return;
    }
    LinePosition position = tracker->position;
    if (position.block > 0 && !tracker->insideEmbeddedBlock) {
        position = tracker->savedPosition;
    }
    position.line += 1;
    context_.fileState.tags.Add(fc_, name_, arguments_, alignment, position, 0);
}

} // namespace

void SourceLine::ExpandInlineTags(const String& tagText, FC& fc, TagWorkArea& workArea) {
    if (fc.pGetContext() == nullptr) {
        return;
    }
    // The work area may hold the texts of another line, so they are used only if they hold this
    // one.
    InlineTagTexts* texts = workArea.lineTagTexts;
    InlineTagExpander(*this, tagText, fc, workArea,
                      texts != nullptr && texts->Holds(*this) ? texts : nullptr)
        .Run();
}

} // namespace vpg
