// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Start-up: --help and --version, the display check, the user's language,
// the hand-over to a program already running, the program's one Session and
// Printing, the frame, the loan read from the file named on the command line
// (else the settings file) and applied to the bars, then the one event loop
// until the frame closes.
#pragma once

namespace quorvant {

// The program's entry: returns its exit code: 0; 6 when no window can be
// created; 64 for a command line it cannot use; 1 when a running program
// did not take the file handed to it.
int runQuorvant(int& argc, char** argv);

} // namespace quorvant
