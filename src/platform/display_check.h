// Whether the desktop can be reached before Qt tries: Qt ends the process
// when it cannot connect to the display, and the program must say why.
#pragma once

#include <string>

namespace quorvant {

// True when a window can be opened; otherwise `reason` says why.
bool displayAvailable(std::string* reason);

} // namespace quorvant
