#pragma once

#include "foundation/String.h"
#include "policies/PolicyKind.h"
#include "policies/PolicyValue.h"

#include <memory>
#include <vector>

namespace vpg {

class PolicyLine;
class TextFile;

// One section of numbered policies, as a policy file groups them under a
// header in square brackets. Code addresses a policy by its id; policy files
// address it by its name. The section owns its policies, kept in ascending id
// order; a look-up by id takes the first policy with that id.
class PolicySection {
public:
    PolicySection();
    PolicySection(const PolicySection&) = delete;
    PolicySection& operator=(const PolicySection&) = delete;

    int GetSectionNumber() const { return sectionNumber_; }
    void SetSectionNumber(int number) { sectionNumber_ = number; }
    // The header line with its square brackets; "[Unknown]" until set.
    const String& GetHeader() const { return header_; }
    void SetHeader(const char* header) { header_ = header; }

    // Creates a policy of the kind, declared with these arguments, in id
    // order. 0 (and nothing created) when the id is present already or the
    // kind is not one of the seven.
    int AddPolicy(int id, PolicyKind kind, int sectionNumber, int category,
                  const PolicyArgument& defaultValue, const char* name);

    // Makes room for the number of policies at once.
    void Reserve(int count) { policies_.reserve(static_cast<std::size_t>(count)); }
    int GetCount() const { return static_cast<int>(policies_.size()); }
    // The policy at a 0-based position in id order.
    PolicyValue& GetPolicyAt(int index) { return *policies_[index]; }
    const PolicyValue& GetPolicyAt(int index) const { return *policies_[index]; }
    // The policy with the id, or NULL.
    PolicyValue* pGetPolicy(int id);
    const PolicyValue* pGetPolicy(int id) const;

    // The set flag of the policy; 0 when there is none.
    int IsSet(int id) const;
    // The value of an integer policy; -1 for a missing id or another kind.
    int GetInt(int id) const;
    // The value of a yes/no policy; 0 for a missing id or another kind.
    int GetBool(int id) const;
    // The text of a text or colour policy; "**void**" for a missing id or
    // another kind (a font policy included).
    const String& GetText(int id) const;
    // Sets the set flag of the policy of any kind; nothing for a missing id.
    void SetSetFlag(int id, int flag);
    // Sets the value of an integer (yes/no) policy. The set flag is raised
    // when set is 1 and never lowered. 0 and no change for a missing id or
    // another kind.
    int SetInt(int id, int value, int set);
    int SetBool(int id, int value, int set);

    // Each policy of other gives its value (and set flag) to the policy of
    // this section with the same id. Returns 1.
    int CopyValues(const PolicySection& other);
    // The same with PolicyValue::CopyIfSet. Returns 1.
    int CopyIfSet(int copyFlags, const PolicySection& other);

    // Two empty lines, the header, an empty line and each policy's line (with
    // writeAll 0 only the set ones); nothing at all when writeAll is 0 and no
    // policy is set. Returns 1.
    int WriteSection(TextFile& writer, int writeAll) const;

    // 1 when the line is the section's own header line, which is then
    // matched with category 2.
    int TakeHeaderLine(PolicyLine& line) const;
    // The section's own header line is matched with category 2; any other
    // line is offered to each policy in id order until one matches it.
    void ReadPolicyLine(PolicyLine& line);

private:
    // The policy with the id, looked for first at the position: sections of
    // the same policies hold them at the same positions (ids are unique).
    PolicyValue* pGetPolicyLike(std::size_t position, int id);
    // The policy with the id when it is of the kind, else NULL.
    const PolicyValue* pGetPolicyOfKind(int id, PolicyKind kind) const;
    // SetInt and SetBool for the kind.
    int StoreIntOfKind(int id, PolicyKind kind, int value, int set);
    int HasSetPolicy() const;

    int defaultInt_ = -1;
    int defaultBool_ = 0;
    String defaultText_;
    int sectionNumber_ = 0;
    String header_;
    std::vector<std::unique_ptr<PolicyValue>> policies_;
};

} // namespace vpg
