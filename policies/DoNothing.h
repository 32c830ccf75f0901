#pragma once

namespace vpg {

// The one empty function: it stands wherever a callback, a message handler,
// an element destructor or an update operation is to have no effect.
void DoNothing();

} // namespace vpg
