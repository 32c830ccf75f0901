#pragma once

namespace vpg {

// A pre-formatted region (code, diagram, table) being collected by the
// output; the policy set owns the one that is open.
class PreForm {
public:
    PreForm() = default;
    virtual ~PreForm() = default;
    PreForm(const PreForm&) = delete;
    PreForm& operator=(const PreForm&) = delete;
};

} // namespace vpg
