#pragma once

#include "foundation/String.h"

namespace vpg {

// The product's name, short version and full version.
void GetProductDetails(String& name, String& shortVersion, String& fullVersion);

} // namespace vpg
