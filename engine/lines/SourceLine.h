#pragma once

#include "engine/lines/LineTextVariant.h"
#include "engine/lines/PreformattedShape.h"
#include "engine/lines/TextLine.h"
#include "foundation/LinePosition.h"

#include <memory>

namespace vpg {

struct ScoreMeasures;
class OutputConverter;
class TagWorkArea;

// What the passes found about a source line: the bits of SourceLine::Flags.
enum SourceLineFlag : int {
    PreformattedCandidate = 0x1, // earned a positive pre-formatted score
    DefinitionTerm = 0x4,        // a definition separator near the start
    Centred = 0x8,               // listing 'c'
    Preformatted = 0x20,         // only SetPreformatted changes it; listing '|'
    MailHeader = 0x40,           // possible mail or USENET header; listing 'm'
    ShortLine = 0x80,            // ends its paragraph
    HasLink = 0x100,             // the output conversion wrote a link; listing 'u'
    ChangeBar = 0x200,           // a change bar was removed; listing 'b'
    Ambiguous = 0x800,           // a rejected heading candidate; listing 'a'
    InUserRegion = 0x1000,       // inside a user-tagged region
    InHtmlSection = 0x2000,      // HTML text; listing 'H'
    InActiveSection = 0x4000,    // in a document section that is output
    InIgnoreSection = 0x8000,    // inside IGNORE or ASCII; listing 'I'
    CodeLine = 0x10000,          // reads as program code; listing 'C'
    InContentsList = 0x20000,    // part of a contents list; listing 'l'
    // A second conversion of a text whose first conversion reported its
    // messages: the line reports nothing.
    ReportedBefore = 0x40000,
};

inline constexpr int kSectionLevels = 6;

// The line object of the analysis engine: a text line with everything the
// passes learn about it. The driver's ring holds forty of them and reuses
// each slot with Reset; the output converter converts a CopyFrom copy.
class SourceLine : public TextLine {
public:
    SourceLine();
    // Constructed and linked after previous (none when previous is null).
    explicit SourceLine(SourceLine* previous);
    ~SourceLine() override = default;

    // Prepares the object for a new line: the text is emptied unless
    // keepText, every analysis field goes back to its start value, only
    // InActiveSection stays set, and the annotation and emphasis texts go.
    // RawText, OutputText and the work strings stay.
    void Reset(int keepText);
    // Reset(0), then the analysis state of other (its texts, positions,
    // flags, columns and owned texts, cloned). The current text, the
    // neighbours and the work strings are not copied. Null: only the reset.
    void CopyFrom(const SourceLine* other);
    // The text, TagText, AnalysisText, OutputText and RawText all become
    // text, with Indent and EndColumn measured; null empties all five.
    void SetText(const char* text);
    // RawText for a change of it alone: the variants that are the same as it
    // take their own copies first.
    String& EditRawText();
    // Makes one edit in the text, RawText and each variant of its own; a
    // variant that is the same as RawText follows it.
    template <class Edit> void EditEveryText(Edit edit) {
        edit(static_cast<String&>(*this));
        edit(RawText);
        for (LineTextVariant* variant : {&TagText, &AnalysisText, &OutputText}) {
            if (!variant->IsSameAsRead()) {
                edit(variant->Edit());
            }
        }
    }
    // Valid positions only (both members 0 or more). SetPosition also makes
    // the start position the reading tracker's current position.
    void SetStartPosition(const LinePosition& position);
    void SetPosition(FC& fc, const LinePosition& position);
    void SetEndPosition(FC& fc, const LinePosition& position);
    // Adds a line leaving the ring in the analysis pass to the statistics.
    void CollectStatistics(FC& fc, Context& context);
    int HasFlag(int flag) const { return (Flags & flag) != 0 ? 1 : 0; }
    void SetFlag(int flag, int on) { Flags = on ? (Flags | flag) : (Flags & ~flag); }

    // No lower-case ASCII letter, the name of an "&amp;" entity not counted.
    int HasNoLowerCase() const override;
    int GetLineLimit() const override;

    // Measures of one of the line's texts that depend on the text alone (and
    // on the text of the line before); each is taken once for the text and
    // kept for the later passes. The pre-formatted score's: the shape of the
    // tagged text, and the text against the text of other, the line before
    // (may be null).
    ScoreMeasures GetScoreMeasures(FC& fc, const SourceLine* other) const;
    // scratch is a line for the trimmed copy that the test may need.
    int LooksLikeCodeText(FC& fc, SourceLine& scratch, const String& text, int strict) const;
    // Gives the line its type and flags against its neighbours, which the
    // analysis may change too (a bullet's continuation, a hanging paragraph,
    // a heading's underline or second line); run in every pass on each line
    // right after its successor was read.
    void AnalyseLine(FC& fc, Context& context) override;
    // The reading-time tidying (reading code location only): columns, the
    // clean-ups that the input's policies ask for in the output pass, quotes,
    // the text variants and the escaping of the output type.
    void TidyLine(LineFile* reader, FC& fc, Context& context) override;
    // Removes a final carriage return, turns form feeds in front of text into
    // NEW_PAGE tags and, under rule sets 1 and 2, word-processor marks into
    // tags. Returns the resulting length.
    int PrepareRawLine(FC& fc) override;

    // A message about this line: annotated while a listing is written, and
    // reported as "Line N - text" outside the analysis and contents passes.
    void ReportMessage(Context& context, const char* text, int level);
    // Applies the link dictionary to the text (output only); for HTML-like
    // output only outside tags and outside existing links.
    void ApplyLinkDictionary(FC& fc, TagWorkArea& workArea);
    // Converts backspace overstrike in the text into markup; when changed is
    // set, out holds the result.
    void TidyUnixWord(FC& fc, int& changed, String& out, int markup);

    // ---- Conversion of a statement's text for output -------------------------

    // ConvertForOutput (below, beside the tag hooks) is the entry of the
    // steps that follow.
    // URLs, e-mail addresses, newsgroups and over-struck words of the text.
    // Blank mode 1 splits words at blanks and tabs only, 0 also at ',', ';',
    // '<', '>', "&lt;" and "&gt;". markupPresent is 1 for HTML-like output.
    void DoOutputWordConversions(FC& fc, Context& context, int blankMode, int markupPresent);
    // Section numbers written in the text become links to their headings.
    void ConvertReferences(FC& fc, Context& context);
    // The text preparation of the reading code location, the last step of
    // TidyLine (OutputText holds the text on entry): quotes, escape
    // sequences, OutputText and the first word's length.
    void ConvertLine(FC& fc, Context& context, int stopInTaggedTable, int trim);

    // Recognisers of the word in the text (the current word of the word
    // conversions). Each does nothing when changed is set; a recognised word
    // sets changed, gives its link target in url and converted holds the word
    // with the link in it. The result is a UrlType.
    int TidyHTTPWord(FC& fc, int& changed, String& converted, String& url);
    int TidyEmailWord(FC& fc, int& changed, String& converted, String& url);
    // secondForm receives the core of a newsgroup-like word that is ignored.
    int TidyUSENETWord(FC& fc, int& changed, String& converted, String& secondForm, String& url);
    // Reports the outcome of the recognisers for the word (UrlType result).
    void ReportUrlType(FC& fc, Context& context, int result, int blankMode,
                       const String& secondForm);
    // Removes terminal escape sequences from the text.
    void RemoveEscapeSequences(FC& fc);
    // Sets or clears Preformatted; switching on undoes an emphasis phrase
    // that overlaps the line and turns a bullet continuation into text.
    void SetPreformatted(FC& fc, int on);

    // How strongly the line looks pre-formatted, 0-9, from its own shape and
    // from other, the line before it as the caller sees it (may be null).
    // Mode 1 is the strict scale of the region extension.
    int GetPreformattedScore(FC& fc, SourceLine* other, int mode);
    // Grows the pre-formatted region of this line backwards and forwards up
    // to its natural ends. scratch serves the code test. Returns 1.
    int ExtendPreformattedRegion(FC& fc, SourceLine& scratch);
    // Widened by LinkLength + 15 when the line holds a link; a pre-formatted
    // line is never wrapped.
    int GetWrappedPiece(int width, int start, const char* breakAfter,
                        const char* breakAfterUnlessFullStop, const char* breakBefore,
                        String& segment, int& nextStart, int doubleByte, int markup) override;
    // With markup, insideTag tells whether the break falls inside a tag.
    int FindWrapPoint(int start, int width, const char* breakAfter,
                      const char* breakAfterUnlessFullStop, const char* breakBefore, int& position,
                      int& insideTag, int doubleByte, int markup) override;
    // Runs one embedded tag of the line: the placement and the converter
    // (none for ordinary text) pass through to the tag actions; messages are
    // appended to message and level is raised to theirs.
    virtual void ExecuteEmbeddedTag(int placement, OutputConverter* converter,
                                    const String& tagText, FC& fc, TagWorkArea& workArea,
                                    String& message, int& level);
    // Handles one in-line tag that the tag actions did not handle.
    virtual void ExpandInlineTags(const String& tagText, FC& fc, TagWorkArea& workArea);
    // Converts the text of this copy of a line for the output type: word
    // conversions, references, emphasis (and pending emphasis), the link
    // dictionary and trimming, each when its switch is on. source is the
    // ring line the copy was made from, or null.
    void ConvertForOutput(FC& fc, Context& context, SourceLine* source, int wordConversions,
                          int references, int emphasis, int pendingEmphasis, int linkDictionary,
                          int trim);

    // The bullet type 210-215 with which the line starts a list item, or 0.
    int GetBulletType(FC& fc);
    // Reads the section number that begins word into SectionNumber: depth
    // is the number of levels below the first (0 for "3", 2 for "3.1.4"),
    // valid 1 or 0. Nothing is read, and depth kept, unless the word begins
    // with a digit and numbered headings are expected.
    void ReadSectionNumber(FC& fc, const String& word, char separator, int& depth, int& valid);
    // Component index (0 for the first) of the section number in word
    // split at separator: its value, 0 for an empty or all-zero component,
    // -1 when it is no number.
    int GetSectionComponent(FC& fc, int index, const String& word, char separator);

    // Compares SectionNumber entries 0 to depth with the numbers of the
    // heading levels seen so far: the first number at all these levels; a
    // start (first section number, then 1s); no level has seen a lower one.
    void GetSequenceFlags(FC& fc, int depth, int& firstAtLevels, int& startNumbers,
                          int& noLowerMinimum);

    // The heading type that word (word wordNumber of the line; decoration is
    // stripped from it) gives the line. underlineClass -1 asks for a numbered
    // heading: 101-106, or 151-156 for an entry of a contents list; 0 to 3
    // asks whether the line above an underline of that class is a heading:
    // 111-114. 0 for no heading; a rejected candidate is flagged Ambiguous.
    // allowedInText 0 refuses chapter headings (101) run into the text.
    int GetHeadingType(FC& fc, Context& context, String& word, int wordNumber, int underlineClass,
                       int allowedInText);
    // Whether a chapter number follows the last chapter heading too closely:
    // 4 consecutive numbered lines (the earlier one stops being a heading), 5
    // a chapter too soon after the last one, else 0.
    int CheckChaptersTooClose(FC& fc, Context& context, int depth, int contentsMode, int report);
    // How SectionNumber continues the numbers of the levels seen so far: a
    // HeadingCheck; a repeated or skipped number is accepted (0).
    int CheckSectionProgression(FC& fc, int contentsMode, int depth, int report);
    // Whether the number starts or ends a contents list or may begin the
    // numbering: a HeadingCheck (0, 6, 7, 9 and 10 accept the line).
    int CheckContentsSequence(FC& fc, Context& context, int depth, int contentsMode,
                              int changeTooSmall, int firstAtLevels, int startNumbers,
                              int noLowerMinimum);

    SourceLine* pGetPrevious() const { return static_cast<SourceLine*>(Previous); }
    SourceLine* pGetNext() const { return static_cast<SourceLine*>(Next); }

    int RegionFormat = 0; // format code of the user-tagged region, 0 none
    int Flags = InActiveSection;
    int EndColumn = -1;       // length without trailing blanks; -1 not measured
    int Indent = -1;          // leading blanks; -1 not measured
    int PreformattedKind = 0; // strength of the pre-formatted judgement, 0-10
    int LinkLength = 0;       // length of the link recognised in the line
    // The text variants; RawText is the text as read. Its changes go through
    // EditRawText or EditEveryText.
    LineTextVariant TagText{RawText};      // tidied text with its in-line tags
    LineTextVariant AnalysisText{RawText}; // tidied text without in-line tags
    LineTextVariant OutputText{RawText};   // tidied text prepared for the output type
    int SectionNumber[kSectionLevels] = {-1, -1, -1, -1, -1, -1};
    LinePosition StartPosition;
    LinePosition EndPosition;
    int TagType = -3; // the pre-processor's tagged-line type; -3 none
    // The place of the line among the lines its pass read, from 0; -1 for a
    // line no pass read. The measures kept for the line are found by it.
    int ReadOrdinal = -1;
    std::unique_ptr<String> Annotation;
    int PhraseStartPending = 0;
    std::unique_ptr<String> PhraseStartMarker;
    std::unique_ptr<String> PhraseStartReplacement;
    int PhraseStartPosition = -1;
    int PhraseEndPending = 0;
    std::unique_ptr<String> PhraseEndMarker;
    std::unique_ptr<String> PhraseEndReplacement;
    int PhraseEndPosition = -1;

    // Work strings of the member operations; they carry nothing from one
    // line to the next.
    String workFirstWord;
    String workBulletMark;
    String workComponent;
    String workTrimmed;
    String workMessage;
    String workLastWord;
    String workCurrentWord;
    String workLeading;
    String workLeadingConverted;
    String workRest;
    String workRestConverted;
    String workSpan;
    String workSpanConverted;
    String workSectionText;
    // Word conversions: the converted word and the second form of the
    // newsgroup recogniser, the link target, the text being rebuilt.
    String workConvertedWord;
    String workSecondForm;
    String workUrl;
    String workConvertedText;
    // Recognisers: the word stripped of its surroundings, the link's core,
    // target and replacement, a host as corrected, a copy of the address.
    String workStripped;
    String workCore;
    String workHref;
    String workReplacement;
    String workCorrected;
    String workAddress;
    // Section references: the word, the reference, and the parts of the link.
    String workReferenceWord;
    String workReference;
    String workLinkMarkup;
    String workLinkFile;
    String workLinkExtra;
    String workLinkName;
    // Work strings of the classification.
    String workWordSource; // the text the words of the classification come from
    String workWord;       // the first word
    String workSecondWord;
    String workHeadingWord; // the word the heading test strips
    String workClassifyText;
};

} // namespace vpg
