/*
 * Writes one listing line for each source line it is given: a prefix of marks, position and type
 * code, then the start of the line's text. WriteListFile first updates the definition flags in the
 * context's file state, which outlive the single line, and the mark functions then read these
 * flags together with the line's own. Lines must therefore arrive in source order, or the marks
 * for definition blocks and fragments come out wrong. The legend is written by a separate call and
 * explains the prefix and the type codes.
 */
#include "engine/context/ListingFile.h"

#include "engine/context/Context.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/SourceLine.h"
#include "foundation/TextFile.h"
#include "policies/FC.h"

namespace vpg {
namespace {

constexpr int kListedTextLength = 60;
constexpr int kStartDefineBlockType = 1017;
constexpr int kEndDefineBlockType = 1018;
constexpr int kResetBlockType = 1021;
constexpr int kStartHtmlFragmentType = 1025;
constexpr int kStartTextFragmentType = 1026;
constexpr int kResetHtmlFragmentType = 1027;
constexpr int kResetTextFragmentType = 1028;
constexpr int kMarkedPreformattedKind = 5;

// The marks of the user-region formats 1-10.
constexpr char kRegionMarks[] = "TCDP>U/,uv";

// The explanation of the listing prefix, written before the type codes.
constexpr const char* kLegendLines[] = {
    "",
    "^^^nn/nnnnn:  nnn^^",
    "|||       ^    ^ |+-- 'a' = ambiguous",
    "|||       |    | |",
    "|||       |    | +-- 'i'  = ignore (line discarded from input)",
    "|||       |    | +-- 'l'  = nullline (treated as part of header)",
    "|||       |    | +-- 'n'  = null (appended to previous line)",
    "|||       |    | +-- '*'  = End of file",
    "|||       |    |",
    "|||       |    +-- Line type.  (see list below)",
    "|||       |",
    "|||       +-- Block/Line Number (used in error messages)",
    "|||",
    "||+-- 'b' = line contains change bar",
    "||+-- 'u' = line contains URL",
    "||    'l' = line is part of contents list",
    "||",
    "|+-- '+'  = pre-formatted line",
    "|    '|'  = \"roll-out\" pre-formatted line ",
    "|    'C'  = sample code line",
    "|    'D'  = user-specified DIAGRAM line",
    "|    'F'  = user-specified DEFINE_<XXXX>_FRAGMENT",
    "|    'H'  = user-specified HTML line",
    "|    'I'  = user-specified IGNORE line",
    "|    'm'  = possible mail header line",
    "|    'P'  = user-specified pre-formatted line",
    "|    'T'  = user-specified TABLE line",
    "|    'U'  = user-specified USER TABLE line",
    "|    '/'  = user-specified tab DELIMITED TABLE line",
    "|    ','  = user-specified COMMA DELIMITED TABLE line",
    "|",
    "+-- 'c'   = centred",
    "",
    "Line Type codes",
    "---------------",
};

// Carries the state of a definition from line to line, since the lines between its start and its
// end do not show by their tag type that they belong to it. The single end type clears both flags,
// whichever start type set them.
void UpdateDefinitionFlags(FileState& state, int tagType) {
    if (tagType == kStartDefineBlockType) {
        state.insideDefineBlock = 1;
    } else if (tagType == kStartHtmlFragmentType || tagType == kStartTextFragmentType) {
        state.insideFragment = 1;
    } else if (tagType == kEndDefineBlockType) {
        state.insideDefineBlock = 0;
        state.insideFragment = 0;
    }
}

// Format 0 gives a NUL, which tells KindMark to keep the mark it has already chosen. Formats 1 to
// 10 index the mark string from zero, so format 7 takes character 6, the '/'. Other values are
// reported and shown as '?'.
char RegionMark(FC& fc, int format) {
    if (format == 0) {
        return '\0';
    }
    if (format >= 1 && format <= 10) {
        return kRegionMarks[format - 1];
    }
    fc.Message("UNSUPPORTED CASE: Unsupported Format code in WriteListFile", 10);
    return '?';
}

// Column 1: the last rule that applies wins.
char KindMark(const SourceLine& line, FC& fc, const FileState& state) {
    // The order of the tests is the order of rank, lowest first: a mail header line that also lies
    // in an ignored section ends up as 'I'. Moving a test changes which mark wins.
    char mark = ' ';
    if (line.HasFlag(Preformatted)) {
        mark = '|';
    }
    // Tests the kind alone, so a line with kind 6 gets '+' even without the Preformatted flag;
    // kind 5 does not.
    if (line.PreformattedKind > kMarkedPreformattedKind) {
        mark = '+';
    }
    if (line.HasFlag(MailHeader)) {
        mark = 'm';
    }
    if (line.HasFlag(CodeLine)) {
        mark = 'C';
    }
    // The flags are already cleared when the end line of a definition gets here, so its tag type
    // is tested as well to have it marked as part of the definition.
    if (state.insideDefineBlock || line.TagType == kEndDefineBlockType) {
        mark = 'B';
    }
    if (state.insideFragment || line.TagType == kEndDefineBlockType) {
        mark = 'F';
    }
    if (line.Type == kResetBlockType || line.Type == kResetHtmlFragmentType ||
        line.Type == kResetTextFragmentType) {
        mark = 'R';
    }
    if (line.HasFlag(InHtmlSection)) {
        mark = 'H';
    }
    if (line.HasFlag(InUserRegion)) {
        char regionMark = RegionMark(fc, line.RegionFormat);
        if (regionMark != '\0') {
            mark = regionMark;
        }
    }
    if (line.HasFlag(InIgnoreSection)) {
        mark = 'I';
    }
    return mark;
}

// As in KindMark the last match wins: a line with a change bar and a link shows 'u', and inside a
// contents list 'l'.
char LinkMark(const SourceLine& line) {
    char mark = ' ';
    if (line.HasFlag(ChangeBar)) {
        mark = 'b';
    }
    if (line.HasFlag(HasLink)) {
        mark = 'u';
    }
    if (line.HasFlag(InContentsList)) {
        mark = 'l';
    }
    return mark;
}

char TypeMark(const SourceLine& line) {
    // Ambiguity is tested first and hides the mark of the type; the type code before it in the
    // prefix still shows the type.
    if (line.HasFlag(Ambiguous)) {
        return 'a';
    }
    switch (line.Type) {
    case kIgnoredType:
        return 'i';
    case kAppendedNullType:
        return 'n';
    case kHeaderNullType:
        return 'l';
    case kEndMarkerType:
        return '*';
    default:
        return ' ';
    }
}

// A positive number right-aligned in the width, else blanks.
void AppendField(String& text, int value, int width) {
    String number;
    // Zero and negative values leave the number empty, so the loop fills the whole width with
    // blanks; a line of type 0 thus shows no code. A number longer than the width is not cut and
    // pushes the later columns to the right.
    if (value > 0) {
        number.AppendNumber('1', value, 0);
    }
    for (int i = number.GetLength(); i < width; ++i) {
        text.AppendChar(' ');
    }
    text += number;
}

void BuildPrefix(const SourceLine& line, FC& fc, const FileState& state, String& prefix) {
    prefix.Clear();
    prefix.AppendChar(line.HasFlag(Centred) ? 'c' : ' ');
    prefix.AppendChar(KindMark(line, fc, state));
    prefix.AppendChar(LinkMark(line));
    int block = line.StartPosition.block;
    AppendField(prefix, block, 2);
    prefix.AppendChar(block > 0 ? '/' : ' ');
    AppendField(prefix, line.StartPosition.line, 5);
    prefix.AppendChar(':');
    AppendField(prefix, line.Type, 5);
    prefix.AppendChar(' ');
    prefix.AppendChar(TypeMark(line));
    prefix.AppendChar('|');
}

} // namespace

int WriteListFile(TextFile* listing, SourceLine& line, FC& fc, Context& context) {
    // Runs before the check of the listing, so the flags in the file state stay right even when no
    // listing is written.
    UpdateDefinitionFlags(context.fileState, line.TagType);
    if (listing == nullptr || !listing->IsOpen()) {
        // Having no open listing is not an error: 0 would reach the caller of AdvanceLineRing as a
        // failed write.
        return 1;
    }
    if (line.Annotation) {
        // The annotation stands between two blank lines ahead of its source line; the first write
        // that fails skips the others.
        int written = listing->WriteLine("") && listing->WriteLine(line.Annotation->GetText()) &&
                      listing->WriteLine("");
        // Released before the result is tested, so an annotation is tried once and is gone even
        // when writing it failed.
        line.Annotation.reset();
        if (!written) {
            return 0;
        }
    }
    String text;
    BuildPrefix(line, fc, context.fileState, text);
    String listed;
    // With the 20 columns of the prefix, 60 characters of text make a listing line of 80.
    listed.AssignSubstring(line.TagText.GetText(), 0, kListedTextLength);
    text += listed;
    return listing->WriteLine(text.GetText()) ? 1 : 0;
}

void WriteListFileLegend(TextFile* listing) {
    if (listing == nullptr || !listing->IsOpen()) {
        return;
    }
    for (const char* text : kLegendLines) {
        listing->WriteLine(text);
    }
    for (int i = 0; i < kLineTypeLegendCount; ++i) {
        const LineTypeLegendEntry& entry = kLineTypeLegend[i];
        if (entry.startsGroup) {
            listing->WriteLine("");
        }
        String text;
        String code;
        code.AppendNumber('1', entry.code, 0);
        // Right-aligns the codes in four columns so that the equals signs line up: code 17 gets
        // two blanks in front, code 1017 none.
        for (int pad = code.GetLength(); pad < 4; ++pad) {
            text.AppendChar(' ');
        }
        text += code;
        text.Append(" = ");
        text.Append(entry.name);
        listing->WriteLine(text.GetText());
    }
}

} // namespace vpg
