#include "policies/DoNothing.h"

namespace vpg {

void DoNothing() {}

} // namespace vpg
