#pragma once

namespace vpg {

class MessageSink;

// The one code space of line types (TextLine::Type) and tagged-line types
// (SourceLine::TagType). The named codes that the engine tests by value.
enum LineTypeCode : int {
    kEndMarkerType = -5,    // end of the input; also a delimited-table row marker
    kIgnoredType = -4,      // discarded from the input
    kNoType = -3,           // no tag type; a missing line in the tests
    kHeaderNullType = -2,   // null line that is part of a header (an absorbed underline)
    kAppendedNullType = -1, // null line appended to the previous line
    kTextType = 0,          // ordinary text
    kBlankType = 1,         //
    kFormFeedType = 2,      //
    kNewParagraphType = 3,  //
    kRuleType = 4,          // a rule line that is no underline
    kCapitalisedHeadingType = 120,
    kEmbeddedHeadingType = 121,
    kHangingParagraphType = 160,
    kHangingContinuationType = 161,
    kNumberedParagraphType = 170,
    kCharacterBulletType = 210,
    kNumberedBulletType = 211,
    kLowerAlphaBulletType = 212,
    kLowerRomanBulletType = 213,
    kUpperAlphaBulletType = 214,
    kUpperRomanBulletType = 215,
    kBulletContinuationType = 216,
    kBulletBlankType = 217,
    kBulletBlankWithTagsType = 218,
    kBulletBlankWithCommentType = 219,
    kSeparatorType = 220,
    kDefinitionType = 230,
    kDefinitionContinuationType = 231,
    kQuotedType = 235,
    kContentsListType = 241,
    kNavigationBarType = 242,
    kMailHeaderType = 250,
    kNewPageTagType = 1032,
};

// 1 for the tagged-line types 241 and 1001-1045, 0 for any other code up to
// 1045; a code above 1045 counts as tagged and is reported through the sink,
// when there is one.
int IsTaggedType(MessageSink* sink, int code);

// 1 for the heading types 101-106, 111-116, 120, 121 and 131-136; contents
// headers (151-156) are not headings here.
int IsHeadingType(int code);

// 1 for the numbered headings 101-106.
int IsNumberedHeadingType(int code);

// 1 for the entries of a contents list, 151-156.
int IsContentsEntryType(int code);

// 1 for a line that starts or continues a bullet item: 210-216 and 219.
int IsBulletFamilyType(int code);

// 1 for the bullet blank lines 217 and 218.
int IsBulletBlankType(int code);

// 1 for the null lines -4 (ignored), -2 (part of a header) and -1
// (appended to the line before).
int IsNullLineType(int code);

// One line of the legend of line type codes in the analysis listing.
struct LineTypeLegendEntry {
    int code;
    const char* name; // as printed, trailing blanks included
    int startsGroup;  // an empty line is written before it
};

// The legend in listing order.
extern const LineTypeLegendEntry kLineTypeLegend[];
extern const int kLineTypeLegendCount;

// The legend name of a code, or null for a code without one.
const char* LineTypeLegendName(int code);

} // namespace vpg
