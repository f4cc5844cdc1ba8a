// Start-up: the display check, the program's one Session and Printing, the
// frame, the settings read into the loan and applied to the bars, then the
// one event loop until the frame closes.
#pragma once

namespace quorvant {

// The program's entry: returns its exit code (0, or 6 when no window can be
// created). The command line is not read.
int runQuorvant(int& argc, char** argv);

} // namespace quorvant
