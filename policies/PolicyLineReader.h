#pragma once

#include "foundation/String.h"
#include "policies/PolicyLine.h"
#include "policies/PolicyNameIndex.h"

#include <vector>

namespace vpg {

class FC;
class MessageSink;
class PolicyValue;
struct PolicyNameList;

// Gives one policy line to whatever in a policy set it names: the family
// sections, the keyed values, the member policies in their fixed order, the
// default table policies and, last, the member policies under their
// alternative names. Runs the side effects of the policies that need them.
class PolicyLineReader {
public:
    // reportRepeats 1 (policy files): a line for a policy that is already
    // set is refused with a message; 0: it takes the new value.
    PolicyLineReader(FC& policies, int reportRepeats);

    // kLineTaken (also for comments, empty lines and section headers),
    // kLineNotTaken or kLineValueRefused. The text is collapsed and trimmed
    // in place (a heading-style line is cut to its style); category receives
    // the category of what took it; resultText (may be null) the outcome.
    int Read(String& text, int& category, String* resultText);

private:
    void Offer();
    // The index of the policies' names, made on first use.
    static const PolicyNameIndex& GetNameIndex();
    // The policy of this set at the entry's place.
    PolicyValue& PolicyAt(const PolicyNameIndex::Entry& entry);
    void OfferFamilySections(const std::vector<PolicyNameIndex::Entry>& named);
    // The policies that the line names among those of the step.
    void OfferMembers(const std::vector<PolicyNameIndex::Entry>& named, int step);
    void OfferMember(PolicyValue& policy);
    void OfferAlternativeNames();
    void OfferTablePolicies();
    // After "Expect Numbered/alphabetic/Roman Numeral bullets": bullets are
    // expected once one of them is on.
    void NoteExpectedBullets();
    void CutDosFilenameRoot();
    void ApplySideEffects(int bulletPointCharactersWasSet);
    void CheckInputFileType();
    void ReportMissingColon();
    int Finish(String& text, int& category, String* resultText) const;
    MessageSink* pGetSink() const;

    FC& policies_;
    PolicyLine line_;
    // The member policy that took the line, if one did.
    PolicyValue* taker_ = nullptr;
};

} // namespace vpg
