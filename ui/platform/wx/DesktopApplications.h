#pragma once

#include "ui/platform/Platform.h"

#include <string>
#include <string_view>

namespace vpg {

// The desktop's default applications, as the user set them (the same
// choice the file manager makes), without a shell and without xdg-open.

// Opens an address ("file://", "https:", "mailto:" ...) with its default
// application; a failure carries the desktop's error code.
LaunchResult OpenWithDesktopDefault(std::string_view address);

// The default application's program for files of an extension (".pdf")
// or addresses of a scheme ("mailto:"); empty when there is none.
std::string FindDesktopDefault(std::string_view extensionOrScheme);

} // namespace vpg
