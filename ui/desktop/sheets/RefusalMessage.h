#pragma once

namespace vpg {

class Platform;
class View;
struct Refusal;

// Tells the user why a value was not taken, in a message box under the
// program's name, and puts the focus on its control.
void ShowRefusal(Platform& platform, View& view, const Refusal& refusal);

} // namespace vpg
