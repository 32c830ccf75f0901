/*
 * Recognises mail header lines, marks them as pre-formatted and gathers the sender, date and
 * subject of a block until it ends. FollowMailHeaders handles the current line: IsMailHeaderLine
 * tests it and leaves the name in workClassifyText, from which CollectMailField picks the field to
 * fill. When the block is over, EndMailBlock counts a heading in the analysis pass or registers it
 * in the contents pass. The fields live in the context's trackers, so they carry over from line to
 * line.
 */
#include "engine/context/Context.h"
#include "engine/lines/LineClassification.h"
#include "engine/lines/LinePassState.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/MailHeaderNames.h"
#include "engine/lines/MailSender.h"
#include "engine/lines/RegisterHeading.h"
#include "engine/lines/SourceLine.h"
#include "foundation/NameDictionary.h"
#include "policies/FC.h"

namespace vpg {

namespace {

constexpr int kHeaderNameReach = 30;
// PreformattedRegion.cpp gives the mail lines it adds the same number, so the two constants have
// to change together.
constexpr int kMailHeaderKind = 7;

// One field of the header accumulator: the text and whether it is held.
struct MailField {
    // Both members are references, so writing through a field changes the trackers themselves.
    String& text;
    int& held;
};

void DropMailFields(TrackerSet& trackers) {
    trackers.mailFrom.Clear();
    trackers.mailDate.Clear();
    trackers.mailSubject.Clear();
    trackers.mailFromHeld = 0;
    trackers.mailDateHeld = 0;
    trackers.mailSubjectHeld = 0;
}

} // namespace

void FillMailHeaderDictionary(NameDictionary& dictionary) {
    if (dictionary.GetCount() > 0) {
        return;
    }
    dictionary.SetTitle("Mail headers");
    for (int i = 0; i < kMailHeaderNameCount; ++i) {
        dictionary.Add(kMailHeaderNames[i]);
    }
}

void LineClassification::FollowMailHeaders() {
    // IsMailHeaderLine comes last because it overwrites workClassifyText and may fill the name
    // dictionary, which lines ruled out by the other tests are spared.
    const bool header = mailHeaders_ && fc_.lookForMailAndUsenetHeaders.GetValue() &&
                        !line_.HasFlag(InUserRegion) && !line_.HasFlag(InHtmlSection) &&
                        IsMailHeaderLine();
    if (header) {
        line_.SetFlag(MailHeader, 1);
        line_.SetPreformatted(fc_, 1);
        line_.PreformattedKind = kMailHeaderKind;
        if (analysisPass_ || IsContentsPass(fc_)) {
            CollectMailField(line_.workClassifyText);
        }
        return;
    }
    // After a line that is no header the fields are empty on either path. A further call while
    // prev2_ still shows the block therefore finds nothing held and adds no second heading.
    if (raw_.MailHeader || prev2_.MailHeader) {
        EndMailBlock();
    }
    if (!raw_.MailHeader) {
        DropMailFields(context_.trackers);
    }
}

// A header line: a known header name (not "http" or "note", without blanks)
// before a colon within the first 30 characters. The name is left in the
// classification text.
bool LineClassification::IsMailHeaderLine() {
    int colon = -1;
    // The colon's position counts from 0, so a name has at most 29 characters.
    if (!line_.FindChar(0, ':', colon, 1) || colon >= kHeaderNameReach) {
        return false;
    }
    String& name = line_.workClassifyText;
    line_.workWordSource.GetField(1, ':', name);
    NameDictionary& dictionary = context_.fileLists.mailHeaderNames;
    FillMailHeaderDictionary(dictionary);
    return !name.Equals("http", 0, 0) && !name.Equals("note", 0, 0) && !name.ContainsChar(' ') &&
           !name.ContainsChar('\t') && dictionary.Contains(name.GetText());
}

void LineClassification::CollectMailField(const String& name) {
    TrackerSet& trackers = context_.trackers;
    MailField from{trackers.mailFrom, trackers.mailFromHeld};
    MailField date{trackers.mailDate, trackers.mailDateHeld};
    MailField subject{trackers.mailSubject, trackers.mailSubjectHeld};
    MailField* field = nullptr;
    if (name.Equals("From", 0, 0)) {
        field = &from;
    } else if (name.Equals("Date", 0, 0)) {
        field = &date;
    } else if (name.Equals("Subject", 0, 0) || name.Equals("Subj", 0, 0)) {
        field = &subject;
    }
    // The first filled field of a kind wins; a repeated one is ignored.
    if (field == nullptr || field->held) {
        return;
    }
    field->text = line_;
    // "Subject: Hello" becomes ": Hello" here, loses its colon in KeepFrom and ends as "Hello"
    // after Trim.
    field->text.Replace(0, name.GetText(), "", 1, 1, nullptr, nullptr);
    field->text.KeepFrom(field->text.GetLength() > 0 ? 1 : 0);
    field->text.Trim(0, nullptr);
    // A header with nothing after its colon is not held, so a later one of the same kind may still
    // fill the field.
    field->held = field->text.GetLength() > 0 ? 1 : 0;
}

// A block ends: its subject and sender become a heading of the contents pass.
void LineClassification::EndMailBlock() {
    TrackerSet& trackers = context_.trackers;
    if (trackers.mailSubjectHeld && trackers.mailFromHeld) {
        if (analysisPass_) {
            ++context_.fileState.statistics.mailHeadings;
        } else if (IsContentsPass(fc_) && !fc_.expectNumberedHeadings.GetValue()) {
            String name;
            String address;
            String date;
            ExtractMailSender(fc_, trackers.mailFrom, name, address, date);
            const String subject(trackers.mailSubject);
            RegisterHeading(fc_, context_, kMailHeaderType, line_.StartPosition, subject, subject,
                            subject, name, date, address, 1);
        }
    }
    DropMailFields(trackers);
}

} // namespace vpg
