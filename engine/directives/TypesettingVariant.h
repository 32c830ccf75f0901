#pragma once

namespace vpg {

// The build-variant switch of the extended typesetting tag set (tagged
// tables, underwriter and inverted-pyramid blocks, composition units, the
// typesetting in-line tags). This program is not built with that set, so
// every branch that asks is skipped.
int IsTypesettingVariant();

} // namespace vpg
