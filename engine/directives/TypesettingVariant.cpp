/*
 * Answers 0 on every call, whatever the state or input.
 */
#include "engine/directives/TypesettingVariant.h"

namespace vpg {

int IsTypesettingVariant() {
    return 0;
}

} // namespace vpg
