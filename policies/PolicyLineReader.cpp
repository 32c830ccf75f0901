/*
 * Loads one line of policy text into a policy set by offering it in a fixed order until something
 * takes it. FC::LoadPolicyLine makes a reader for a single line; Read tidies the text, Offer
 * passes it along, and Finish turns the matched and changed flags into the result. The steps share
 * line_, whose matched flag ends the offering, and taker_, the member policy that took the line,
 * from which ApplySideEffects knows what to refresh. A name index common to all readers narrows
 * the search, while its step numbers keep the order.
 */
#include "policies/PolicyLineReader.h"

#include "engine/context/Context.h"
#include "engine/tables/TabPolicy.h"
#include "policies/FC.h"
#include "policies/KeyedPolicyLines.h"
#include "policies/MemberPolicyData.h"
#include "policies/MemberPolicyLookup.h"
#include "policies/PolicyLineParsing.h"
#include "policies/PolicyLineReading.h"
#include "policies/PolicyNameIndex.h"
#include "policies/PolicyReadOrderData.h"
#include "policies/PolicySectionHeaders.h"

#include <iterator>
#include <memory>

namespace vpg {
namespace {

constexpr int kMessageLevel = 10;
constexpr int kDosRootLength = 5;

// The family sections in the order a line is offered to them ([Control] is
// never offered).
constexpr FamilySection kFamilyReadOrder[] = {
    kSkimmSection,
    kSkimmTablesSection,
    kTagManipulationSection,
    kTextFormattingSection,
    kTextHeadersFootersSection,
    kTextHyperlinksSection,
    kTextTablesSection,
    kDataExtractionSection,
    kMailTidySection,
    kRtfHelpFilesSection,
    kPdfHeadersFootersSection,
    kPdfTypesettingSection,
    kTextConversionSection,
    kConversionCharacteristicsSection,
};

// The steps of the offer that go through many policies: one for each family
// section of the read order, then the four runs of member policies.
constexpr int kFamilySteps = static_cast<int>(std::size(kFamilyReadOrder));
// Numbering goes on after the 14 family steps, so kDocumentStep is 14 and kGeneralStep 17, and one
// step number identifies a place in the whole offer.
enum MemberStep : int { kDocumentStep = kFamilySteps, kHeadingsStep, kInputStep, kGeneralStep };

constexpr const char* kInputFileTypes[] = {"plain text", "text table", "comma-delimited table",
                                           "tab-delimited table"};

// The declaration rows of the four runs of member policies, found once.
struct ReadOrderRows {
    std::vector<int> document =
        FindMemberPolicyRows(kDocumentReadOrder.names, kDocumentReadOrder.count);
    std::vector<int> headings =
        FindMemberPolicyRows(kHeadingsReadOrder.names, kHeadingsReadOrder.count);
    std::vector<int> input = FindMemberPolicyRows(kInputReadOrder.names, kInputReadOrder.count);
    std::vector<int> general =
        FindMemberPolicyRows(kGeneralReadOrder.names, kGeneralReadOrder.count);
    // The rows of the policies that have an alternative name, in the order
    // of kAlternativePolicyNames.
    std::vector<int> alternatives = [] {
        // Entry i here must belong to kAlternativePolicyNames[i], because OfferAlternativeNames
        // walks both with one index.
        std::vector<int> rows;
        for (int i = 0; i < kAlternativePolicyNameCount; ++i) {
            rows.push_back(FindMemberPolicyRow(kAlternativePolicyNames[i].policy));
        }
        return rows;
    }();
};

const ReadOrderRows& GetReadOrderRows() {
    // Rows come from the declaration table and not from a set, so one copy built on the first call
    // serves every reader.
    static const ReadOrderRows rows;
    return rows;
}

void AddMembers(PolicyNameIndex& index, int step, const std::vector<int>& rows) {
    for (int row : rows) {
        // Rows count from 1, hence the subtraction for the table; the index keeps the row itself,
        // which is what GetMemberPolicy takes.
        index.Add(step, PolicyNameIndex::kMemberPlace, row, kMemberPolicyRows[row - 1].name);
    }
}

// The index of every policy set, made once: the family policies as a set
// holds them, the member policies under their names in the declaration
// table. A set whose product or output type renames a member policy
// declares it under the table's name in another case, which the index does
// not tell apart, or without a name, which no line reaches.
PolicyNameIndex BuildNameIndex() {
    PolicyNameIndex index;
    // This set serves only to list names and positions. The positions are later applied to other
    // sets, so a family section must hold its policies in the same order in each of them.
    const FamilyPolicySet family;
    for (int step = 0; step < kFamilySteps; ++step) {
        const PolicySection& section = family.Section(kFamilyReadOrder[step]);
        for (int i = 0; i < section.GetCount(); ++i) {
            index.Add(step, kFamilyReadOrder[step], i, section.GetPolicyAt(i).GetName());
        }
    }
    const ReadOrderRows& rows = GetReadOrderRows();
    AddMembers(index, kDocumentStep, rows.document);
    AddMembers(index, kHeadingsStep, rows.headings);
    AddMembers(index, kInputStep, rows.input);
    AddMembers(index, kGeneralStep, rows.general);
    return index;
}

int IsComment(const String& text) {
    return text.GetLength() == 0 || text.StartsWith("!", 1) || text.StartsWith("#", 1);
}

} // namespace

PolicyLineReader::PolicyLineReader(FC& policies, int reportRepeats) : policies_(policies) {
    line_.sink = pGetSink();
    line_.reportRepeats = reportRepeats;
}

int PolicyLineReader::Read(String& text, int& category, String* resultText) {
    // Comments and section headers return before Finish, so the category has to be cleared here.
    category = 0;
    // The caller's text is changed in place. Tidying comes before the comment test, so that "  #
    // x" is recognised as a comment by its first character.
    text.CollapseBlanks();
    text.Trim(0, nullptr);
    if (IsComment(text)) {
        return kLineTaken;
    }
    line_.SetText(text);
    // A missing colon is only reported; the line is offered all the same.
    ReportMissingColon();
    Offer();
    // A section header that nobody took counts as taken rather than unknown, with category 0 and
    // resultText left as it was.
    if (!line_.matched && IsPolicySectionHeader(line_.lineText)) {
        text = line_.lineText;
        return kLineTaken;
    }
    return Finish(text, category, resultText);
}

// The order decides who gets a line that several readers could accept: the first to match wins.
// The readers of keyed values stand between the runs of member policies for that reason, and
// moving one can change which value a line sets.
void PolicyLineReader::Offer() {
    const std::vector<PolicyNameIndex::Entry>& named = GetNameIndex().Find(line_.lineText);
    OfferFamilySections(named);
    ReadLinkDefinitionLine(policies_, line_);
    ReadRuleSetPolicyLine(policies_, line_);
    ReadIndentPositionsLine(policies_, line_);
    ReadHangingPositionsLine(policies_, line_);
    ReadIncludedSectionsLine(policies_, line_);
    OfferMember(policies_.searchForDefinitions);
    ReadDefinitionCharsLine(policies_, line_);
    OfferMembers(named, kDocumentStep);
    ReadUsenetGroupsLine(policies_, line_);
    OfferMembers(named, kHeadingsStep);
    ReadHeadingStatisticsLine(policies_, line_);
    // Noted before the steps below can set the policy, so that ApplySideEffects can tell a fresh
    // setting from an older one.
    const int bulletPointCharactersWasSet = policies_.bulletPointCharacters.IsSet();
    OfferMembers(named, kInputStep);
    NoteExpectedBullets();
    ReadBulletCharLine(policies_, line_);
    OfferMembers(named, kGeneralStep);
    CutDosFilenameRoot();
    OfferTablePolicies();
    OfferAlternativeNames();
    ApplySideEffects(bulletPointCharactersWasSet);
}

const PolicyNameIndex& PolicyLineReader::GetNameIndex() {
    static const PolicyNameIndex index = BuildNameIndex();
    return index;
}

// An entry's position is a declaration row for a member policy and a place within its section for
// a family policy.
PolicyValue& PolicyLineReader::PolicyAt(const PolicyNameIndex::Entry& entry) {
    if (entry.section == PolicyNameIndex::kMemberPlace) {
        return policies_.GetMemberPolicy(entry.position);
    }
    return policies_.familyPolicies.Section(static_cast<FamilySection>(entry.section))
        .GetPolicyAt(entry.position);
}

// Each section takes its own header line; only the policies that the line
// names can take any other.
void PolicyLineReader::OfferFamilySections(const std::vector<PolicyNameIndex::Entry>& named) {
    for (int step = 0; step < kFamilySteps && !line_.matched; ++step) {
        if (policies_.familyPolicies.Section(kFamilyReadOrder[step]).TakeHeaderLine(line_)) {
            return;
        }
        for (const PolicyNameIndex::Entry& entry : named) {
            // Filtering by step makes the section order count, not the order of the entries found.
            if (entry.step == step && !line_.matched) {
                PolicyAt(entry).ReadPolicyLine(line_);
            }
        }
    }
}

// Several entries may share a step; OfferMember ignores those that come after the line is taken.
void PolicyLineReader::OfferMembers(const std::vector<PolicyNameIndex::Entry>& named, int step) {
    for (const PolicyNameIndex::Entry& entry : named) {
        if (entry.step == step) {
            OfferMember(PolicyAt(entry));
        }
    }
}

void PolicyLineReader::OfferMember(PolicyValue& policy) {
    if (line_.matched || *policy.GetName() == '\0') {
        return; // taken already, or not declared for this product
    }
    // The first value stays: a further line for this policy is left unmatched here and goes on to
    // the later readers.
    if (&policy == &policies_.bulletPointCharacters && policy.IsSet()) {
        return;
    }
    if (!MayNamePolicy(line_, policy.GetName())) {
        return;
    }
    policy.ReadPolicyLine(line_);
    // matched was 0 on entry, so it now points to this policy. A refused value also sets it, which
    // means the side effects run for that case too.
    if (line_.matched) {
        taker_ = &policy;
    }
}

void PolicyLineReader::OfferTablePolicies() {
    if (TabPolicy* tables = policies_.pGetDefaultTabPolicy(); tables != nullptr && !line_.matched) {
        tables->ReadPolicyLine(policies_, line_);
    }
}

void PolicyLineReader::OfferAlternativeNames() {
    const std::vector<int>& rows = GetReadOrderRows().alternatives;
    for (int i = 0; i < kAlternativePolicyNameCount && !line_.matched; ++i) {
        // The second name is in place for a single offer. Left standing, it would let other
        // policies answer to it and would defeat the first-letter test in MayNamePolicy. These
        // offers come last, so a policy's own name has precedence.
        line_.alternativeName.Assign(kAlternativePolicyNames[i].alternative);
        OfferMember(policies_.GetMemberPolicy(rows[static_cast<std::size_t>(i)]));
        line_.alternativeName.Clear();
    }
}

// Looks at the current values, whether or not this line set them, and only ever turns the flag on.
void PolicyLineReader::NoteExpectedBullets() {
    if (policies_.expectNumberedBullets.GetValue() ||
        policies_.expectAlphabeticBullets.GetValue() ||
        policies_.expectRomanNumeralBullets.GetValue()) {
        policies_.bulletsExpected = 1;
    }
}

// Runs after every offer, whoever took the line. "REPORTS" becomes "REPOR"; a root of five
// characters or fewer is not touched.
void PolicyLineReader::CutDosFilenameRoot() {
    TextPolicy& root = policies_.dosFilenameRoot;
    if (root.GetText().GetLength() > kDosRootLength) {
        String cut(root.GetText());
        cut.Truncate(kDosRootLength);
        root.SetText(cut);
    }
}

// Refreshes what is derived from a policy once its value has changed. Styles and directive tags
// live in the context and are passed over when the set has none.
void PolicyLineReader::ApplySideEffects(int bulletPointCharactersWasSet) {
    Context* context = policies_.pGetContext();
    if (taker_ == &policies_.textJustification && context != nullptr) {
        context->styles.InitStyles(policies_);
    }
    // The test is on the change of the set flag and not on taker_, so it fires once, on the line
    // that first sets the characters.
    if (!bulletPointCharactersWasSet && policies_.bulletPointCharacters.IsSet()) {
        policies_.UpdateBulletChars();
    }
    if (taker_ == &policies_.characterEncoding) {
        policies_.UpdateSingleByteCharsetFlag();
        policies_.UpdateLatin1CharsetFlag();
    }
    if (taker_ == &policies_.directiveDelimiter && context != nullptr) {
        context->BuildDirectiveTags(&policies_, policies_.directiveDelimiter.GetText().GetText());
    }
    if (taker_ == &policies_.inputFileType) {
        CheckInputFileType();
    }
}

void PolicyLineReader::CheckInputFileType() {
    TextPolicy& type = policies_.inputFileType;
    for (const char* known : kInputFileTypes) {
        if (type.GetText().Equals(known, 0, 0)) {
            return;
        }
    }
    // An unknown type is emptied and marked as not set, as if it had not been given. The line
    // itself stays matched, so the caller learns of it through the message and not through the
    // result.
    type.SetText("");
    type.SetSetFlag(0);
    policies_.messageBuffer.Assign("ERROR: Invalid file type - ");
    policies_.messageBuffer += line_.lineText;
    policies_.Message(policies_.messageBuffer.GetText(), kMessageLevel);
}

void PolicyLineReader::ReportMissingColon() {
    if (IsMissingColonReported(line_.lineText)) {
        // The text is built in the set's shared messageBuffer, so it lasts only until the next
        // message put there.
        policies_.messageBuffer = MissingColonMessage(line_.lineText);
        policies_.Message(policies_.messageBuffer.GetText(), kMessageLevel);
    }
}

// An unmatched line gives kLineNotTaken; a matched one gives kLineValueRefused when changed is 0
// and otherwise kLineTaken. A refusal shows just the value text, the other outcomes the whole
// line. The caller gets the tidied text back.
int PolicyLineReader::Finish(String& text, int& category, String* resultText) const {
    text = line_.lineText;
    category = line_.category;
    int result = kLineTaken;
    const char* outcome = "LoadPolicyLine - success: ";
    const String* shown = &line_.lineText;
    if (!line_.matched) {
        result = kLineNotTaken;
        outcome = "LoadPolicyLine - unknown policy: ";
    } else if (!line_.changed) {
        result = kLineValueRefused;
        outcome = "LoadPolicyLine - invalid value: ";
        shown = &line_.valueText;
    }
    if (resultText != nullptr) {
        resultText->Assign(outcome);
        *resultText += *shown;
    }
    return result;
}

// The result is not owned and is not null: without a context the set's own sink stands in.
MessageSink* PolicyLineReader::pGetSink() const {
    if (Context* context = policies_.pGetContext()) {
        return &context->logSink;
    }
    return &policies_.ownMessageSink;
}

int FC::LoadPolicyLine(String& line, int& category, int reportRepeats, String* resultText) {
    // A fresh reader for each line means that matched and taker_ cannot carry over from the line
    // before.
    return PolicyLineReader(*this, reportRepeats).Read(line, category, resultText);
}

} // namespace vpg
