/*
 * Turns heading type codes into levels: 113 gives 113 - 110 = 3, while 117 gives 0.
 */
#include "engine/lines/HeadingLevel.h"

#include <initializer_list>

namespace vpg {

int GetHeadingLevel(int type) {
    for (int base : {100, 110, 130, 150}) {
        if (type > base && type <= base + 6) {
            return type - base;
        }
    }
    return type == 120 || type == 121 || type == 250 ? 2 : 0;
}

} // namespace vpg
