// Start-up: the display check, the frame, the settings read into the loan
// and applied to the bars, then the one event loop until the frame closes.
#pragma once

#include <functional>

namespace quorvant {

class FrameWindow;

// Registers the dialogs and windows of the program's subsystems with the
// frame before it is shown.
using SubsystemRegistration = std::function<void(FrameWindow&)>;

// The program's entry: returns its exit code (0, or 6 when no window can be
// created). The command line is not read.
int runQuorvant(int& argc, char** argv, const SubsystemRegistration& registerSubsystems);

} // namespace quorvant
