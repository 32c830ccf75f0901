/*
 * Looks for the ways in which a line can be a heading, then settles headings and bullets.
 * FindHeading leaves its result in headingType_ without typing the line, and the capitalised, key
 * phrase and embedded searches give way when it is set. TakeHeadingOrBullet, called last, turns
 * headingType_ or the bullet type into the line's type. Capitalised and embedded headings are
 * merely counted in the analysis pass and typed in the others.
 */
#include "engine/context/Context.h"
#include "engine/directives/TagArguments.h"
#include "engine/directives/TagParser.h"
#include "engine/lines/BulletMarks.h"
#include "engine/lines/LineClassification.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/LineTypeTests.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"

namespace vpg {

namespace {

// The level is added to this base, so levels 1 to 6 give the types 131 to 136.
constexpr int kKeyPhraseHeadingType = 130;

bool NamesSection(const String& word) {
    constexpr int kNameLength = 7; // each name below
    // The three names have seven letters each, so a shorter word is turned down without a search.
    // The name may stand anywhere in the word, as in "(Section".
    return word.GetLength() >= kNameLength &&
           (word.Contains("Chapter") || word.Contains("Subject") || word.Contains("Section"));
}

// The word is the prefix word of one of the heading or contents styles.
bool IsStylePrefixWord(const FC& fc, const String& word) {
    for (int level = 0; level < kHeadingLevels; ++level) {
        for (const HeadingStyle* style : {&fc.headingStyles[level], &fc.contentsStyles[level]}) {
            // Styles without a prefix word are passed over, or an empty first word would match
            // them.
            if (style->prefixWord.GetLength() > 0 && word.Equals(style->prefixWord, 0, 0)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

void LineClassification::FindHeading() {
    // A number at the start of a line in the middle of running text is more likely part of a
    // sentence. So where blank lines are expected between paragraphs and the two lines above are
    // both text, the passes after the analysis tell GetHeadingType not to expect a heading here.
    const bool allowedInText = !(prev_.Type == kTextType && prev2_.Type == kTextType &&
                                 !analysisPass_ && fc_.expectBlankLinesBetweenParas.GetValue());
    String& word = line_.workHeadingWord;
    // A heading number begins with a digit once its decoration is stripped.
    headingType_ = 0;
    if (MayStripToDigit(fc_, line_.workWord)) {
        word = line_.workWord;
        headingType_ = line_.GetHeadingType(fc_, context_, word, 1, -1, allowedInText);
    }
    if ((line_.Type != kTextType && line_.Type != kDefinitionType) ||
        (!analysisPass_ && !fc_.expectSecondWordHeadings.GetValue())) {
        return;
    }
    // In "Chapter 3 Scope" the first word names a section, so the second, "3", is tested as the
    // number. In "Subject Section 4" the second word names one too, and the third, "4", is tested.
    // The result replaces that of the first word.
    if (!NamesSection(line_.workWord) && !IsStylePrefixWord(fc_, line_.workWord)) {
        return;
    }
    word = line_.workSecondWord;
    headingType_ = line_.GetHeadingType(fc_, context_, word, 2, -1, allowedInText);
    if (headingType_ == 0 && NamesSection(line_.workSecondWord)) {
        line_.workWordSource.GetField(3, ' ', word);
        headingType_ = line_.GetHeadingType(fc_, context_, word, 3, -1, allowedInText);
    }
}

bool LineClassification::FindCapitalisedHeading() {
    // A line of digits or punctuation has no lower case either, hence the separate test for
    // letters; a line with slashes or bars is not taken. The blank line above is required.
    if (!tracker_->allow[AllowCapitalisedHeadings] || !fc_.expectCapitalisedHeadings.GetValue() ||
        headingType_ != 0 || prev_.Type != kBlankType || !line_.HasNoLowerCase() ||
        line_.HasNoLetters() || !line_.HasNoneOf("/|\\") || line_.HasFlag(Preformatted) ||
        line_.HasFlag(InHtmlSection)) {
        return false;
    }
    // In the analysis pass the line is counted and finished with its type unchanged, so the later
    // steps do not count it a second time as something else.
    if (analysisPass_) {
        ++context_.fileState.statistics.capitalisedHeadings;
    } else {
        line_.Type = kCapitalisedHeadingType;
    }
    return true;
}

// "Heading key phrases" is a list of arguments, each phrases separated by
// '|', a comma and a level: a line that begins with one of the phrases is a
// heading of that level.
void LineClassification::FindKeyPhraseHeading() {
    if ((line_.Type != kTextType && line_.Type != kNewParagraphType) || headingType_ != 0 ||
        fc_.headingKeyPhrases.GetText().GetLength() == 0 || line_.HasFlag(Preformatted) ||
        line_.HasFlag(InHtmlSection)) {
        return;
    }
    // The policy's text is given a name in front so that ParseTag can split it like a tag. If the
    // parse reports level 1 or more, the key phrases are left out for this line.
    String text("HEADING_KEYPHRASES ");
    text += fc_.headingKeyPhrases.GetText();
    String name;
    String arguments;
    String message;
    int level = 0;
    ParseTag(fc_, context_, text, name, arguments, message, level);
    if (level >= 1) {
        return;
    }
    String trimmed(line_.AnalysisText);
    trimmed.Trim(0, nullptr);
    const int count = CountListItems(arguments);
    String argument;
    String phrases;
    String phrase;
    String levelText;
    for (int i = 1; i <= count; ++i) {
        GetTagArgument(fc_, context_.tagWorkArea, arguments, i, argument);
        argument.GetField(1, ',', phrases);
        // An argument without a readable level takes its own position as level, so the second
        // argument gives level 2. With "Part|Annex,2" a line that begins with "Annex" becomes 130
        // + 2 = 132.
        int headingLevel = i;
        int given = -1;
        if (argument.GetField(2, ',', levelText) && levelText.Trim(0, nullptr) &&
            levelText.ParseNumber('1', &given)) {
            headingLevel = given;
        }
        for (int n = 1; phrases.GetField(n, '|', phrase); ++n) {
            if (phrase.GetLength() == 0 || !trimmed.StartsWith(phrase.GetText(), 1)) {
                continue;
            }
            // The level is checked once a line matches, so the warning comes with that line. The
            // break drops the other phrases of this argument and the search goes on with the next
            // argument.
            if (headingLevel < 1 || headingLevel > kHeadingLevels) {
                String& report = line_.workClassifyText;
                report = "WARNING: \"Heading key phrases\" level ";
                report += headingLevel;
                report.Append(" ignored (levels are 1 to 6)");
                const String copy(report);
                line_.ReportMessage(context_, copy.GetText(), 7);
                break;
            }
            line_.Type = kKeyPhraseHeadingType + headingLevel;
            return;
        }
    }
}

bool LineClassification::FindEmbeddedHeadingLine() {
    if (!fc_.expectEmbeddedHeadings.GetValue() || headingType_ != 0 ||
        line_.HasFlag(Preformatted) || line_.HasFlag(InHtmlSection)) {
        return false;
    }
    String& leadIn = line_.workClassifyText;
    if (!FindEmbeddedHeading(fc_, &line_, leadIn)) {
        return false;
    }
    if (analysisPass_) {
        ++context_.fileState.statistics.embeddedHeadings;
    } else {
        line_.Type = kEmbeddedHeadingType;
    }
    return true;
}

// A heading or a bullet found finishes the line.
bool LineClassification::TakeHeadingOrBullet() {
    if (!prev_.Preformatted && fc_.lookForBullets.GetValue()) {
        bulletType_ = line_.GetBulletType(fc_);
    }
    // When both a heading and a bullet type were found, the heading wins.
    if (headingType_ != 0) {
        line_.Type = headingType_;
        fc_.lastHeadingType = headingType_;
        line_.SetPreformatted(fc_, 0);
        line_.SetFlag(MailHeader, 0);
        line_.PreformattedKind = 0;
        // In the output pass a numbered heading shows that the body of the text has begun, so it
        // ends the contents list, unless the list is marked for the file.
        if (outputPass_ && IsNumberedHeadingType(headingType_) && !fc_.contentsListMarkedForFile) {
            fc_.insideContentsList = 0;
            fc_.contentsListFinished = 1;
            line_.SetFlag(InContentsList, 0);
        }
        // A rule directly above a heading belongs to it, so it is given a null type.
        if (prev_.Type == kRuleType) {
            prev_.Line->Type = kHeaderNullType;
        }
        String& title = context_.fileState.firstHeadingTitle;
        // The first heading of the analysis pass gives the title, without its first word: "1.2
        // Scope" gives "Scope".
        if (analysisPass_ && fc_.useFirstHeadingAsTitle.GetValue() && title.GetLength() == 0) {
            title = line_;
            title.Replace(0, line_.workWord.GetText(), "", 1, 1, nullptr, nullptr);
            title.Trim(0, nullptr);
        }
        // A line finished here does not reach FinishParagraphs, so its short line mark has to be
        // set now.
        MarkShortLine();
        return true;
    }
    if (bulletType_ != 0) {
        line_.Type = bulletType_;
        line_.SetPreformatted(fc_, 0);
        line_.PreformattedKind = 0;
        FixBulletBlanks(fc_, &line_);
        // A short item title stays a line of its own.
        MarkShortLine();
        return true;
    }
    return false;
}

} // namespace vpg
