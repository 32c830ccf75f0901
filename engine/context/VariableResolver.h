#pragma once

#include "foundation/LinePosition.h"
#include "foundation/String.h"

#include <functional>

namespace vpg {

class DefineList;

// Finds the value of a document variable at a position: a variable defined
// for all pages, else one of the computed folio variables (page-number texts
// from PAGE_NUMBER, the folio template and format code). Every name that does
// not resolve yields itself as its text and is reported by name.
class VariableResolver {
public:
    using FailureReport = std::function<void(const char* name)>;

    VariableResolver(const DefineList& definitions, FailureReport reportFailure);

    int Resolve(const char* name, const LinePosition& position, String& out);

private:
    int ResolveComputed(const String& name, const LinePosition& position, String& out);
    int ResolvePageNumber(int header, const LinePosition& position, String& out);

    const DefineList& definitions_;
    FailureReport reportFailure_;
};

} // namespace vpg
