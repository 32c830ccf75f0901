#pragma once

namespace vpg {

// The member policies in the order in which a policy line is offered to
// them, in four runs between the keyed values.
struct PolicyNameList {
    const char* const* names;
    int count;
};

// After the definition characters: the RTF, composition, frame and
// hyperlink policies.
extern const PolicyNameList kDocumentReadOrder;
// After the recognised USENET groups: contents, directory, output, message
// file, paragraph and heading policies.
extern const PolicyNameList kHeadingsReadOrder;
// After the heading statistics: the input and bullet policies.
extern const PolicyNameList kInputReadOrder;
// After the bullet characters: every other policy a policy file may set.
extern const PolicyNameList kGeneralReadOrder;

// Other names under which a line may name a member policy, offered in this
// order once nothing else took the line.
struct AlternativePolicyName {
    const char* alternative;
    const char* policy;
};
extern const AlternativePolicyName kAlternativePolicyNames[];
extern const int kAlternativePolicyNameCount;

} // namespace vpg
