/*
 * Turns a heading's text and numeric line type into the link name that points at it. The text is
 * tidied, made link-safe for text-named types, and cut if too long. After that the type decides:
 * text-named types return the words themselves, while the others are searched for the word holding
 * the section number, and only that number goes into the name. A line object takes the same path
 * through its analysis text and type.
 */
#include "engine/lines/HeadingNames.h"

#include "engine/context/Context.h"
#include "engine/lines/BulletMarks.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/SectionNumberText.h"
#include "engine/lines/SourceLine.h"
#include "foundation/EntityConversion.h"
#include "foundation/FileNameHelpers.h"
#include "foundation/InRange.h"
#include "policies/FC.h"

namespace vpg {

namespace {

constexpr int kLongestLinkText = 60;
constexpr int kShortenedLinkText = 30;

bool IsTextNamedType(int type) {
    return InRange(type, 111, 116) || type == kCapitalisedHeadingType ||
           type == kEmbeddedHeadingType || InRange(type, 131, 136) || type == kMailHeaderType;
}

bool IsNumberNamedType(int type) {
    return InRange(type, 101, 106) || InRange(type, 151, 156);
}

// The style of the heading or contents level of a numbered type.
const HeadingStyle& StyleOf(const FC& fc, int type) {
    // Type 103 reads headingStyles[2] and type 153 contentsStyles[2]. The type must lie in 101-106
    // or 151-156, or the index leaves the style range; GetHeadingLinkName turns an unknown type
    // into 101 before it gets here.
    return type <= 106 ? fc.headingStyles[type - 101] : fc.contentsStyles[type - 151];
}

// The word is handed on by reference for stripping, so its content afterwards is not reliable as
// the original word.
bool HoldsSectionNumber(FC& fc, SourceLine& work, String& word) {
    char separator = '.';
    StripBulletDecoration(fc, word, separator, 0);
    String number;
    int separators = -1;
    int depth = -1;
    int valid = 0;
    int withinDepth = 0;
    ParseSectionNumber(fc, work, word, 1, 0, number, separators, depth, valid, withinDepth);
    return valid != 0;
}

// Word 1, or after a prefix word of the level's style the first of words 2
// and 3 that holds a section number (word 2 when neither does).
void ChooseNumberWord(FC& fc, SourceLine& work, const String& text, int type, int rule,
                      String& word) {
    text.GetField(1, ' ', word);
    if (!rule || StyleOf(fc, type).prefixWord.GetLength() == 0) {
        return;
    }
    String candidate;
    for (int n = 2; n <= 3; ++n) {
        if (text.GetField(n, ' ', candidate) && HoldsSectionNumber(fc, work, candidate)) {
            // Read again from the text, because the check above may have stripped the candidate.
            text.GetField(n, ' ', word);
            return;
        }
    }
    text.GetField(2, ' ', word);
}

} // namespace

void GetHeadingLinkName(const String& text, int type, FC& fc, Context& context,
                        int headingStyleRule, String& out) {
    out.Clear();
    if (type == kEndMarkerType || type == kFormFeedType || type == kNewPageTagType ||
        text.GetLength() == 0) {
        return;
    }
    String name(text);
    name.CollapseBlanks();
    name.Trim(0, " -=*");
    if (type == kMailHeaderType) {
        int end = -1;
        if (name.FindChar(0, '\n', end, 1)) {
            name.Truncate(end);
        }
    }
    // Done before the length test, so the limit applies to the converted name, which can differ in
    // length from the text.
    if (IsTextNamedType(type)) {
        String safe;
        MakeLinkNameFromText(fc, context.tagWorkArea.entities,
                             context.markupTables.GetEntityTable(), name, safe);
        name = safe;
    }
    // A name of 61 characters becomes its first 30, "__" and the short name made from the whole
    // text, while one of 60 stays whole. For numbered types the number word is then looked for in
    // the shortened text.
    if (name.GetLength() > kLongestLinkText) {
        String shortName(name);
        ShortName(shortName);
        name.Truncate(kShortenedLinkText);
        name.Append("__");
        name += shortName;
    }
    if (IsTextNamedType(type)) {
        out = name;
        return;
    }
    // An unknown type is reported and then handled as a level 1 heading, which gives StyleOf a
    // valid index. Only the local copy of the type changes.
    if (!IsNumberNamedType(type)) {
        fc.messageBuffer = "UNSUPPORTED CASE: Unknown heading type GetHeadingLinkName - ";
        fc.messageBuffer += type;
        fc.messageBuffer.Append(" ");
        fc.Message(fc.messageBuffer.GetText(), 10);
        type = 101;
    }
    SourceLine work;
    String word;
    ChooseNumberWord(fc, work, name, type, headingStyleRule, word);
    String number;
    GetSectionNumberText(fc, work, word, number);
    out = "Section_";
    out += number;
}

void GetHeadingEntryLinkName(SourceLine* line, FC& fc, Context& context, int headingStyleRule,
                             String& out) {
    out.Clear();
    if (line != nullptr) {
        GetHeadingLinkName(line->AnalysisText, line->Type, fc, context, headingStyleRule, out);
    }
}

} // namespace vpg
