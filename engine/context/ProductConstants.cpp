#include "engine/context/ProductConstants.h"

namespace vpg {

void GetProductDetails(String& name, String& shortVersion, String& fullVersion) {
    name.Assign("Velupage");
    shortVersion.Assign("0.9");
    fullVersion.Assign("0.9.0.9");
}

} // namespace vpg
