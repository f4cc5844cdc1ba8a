// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Runs a command on every loan of a request: each loan read by the
// program's own reader, the loan options applied, the handler called; in
// one thread, or in --jobs threads that each keep one Session (its schedule
// table is large) for all the loans they take. The replies are written in
// the order the loans were given, each as soon as those before it are.
#pragma once

#include "cli/cli_commands.h"

namespace quorvant::cli {

// `handler` does the work of each loan: the command's own, or the drawing
// part's for a command that draws. The exit code is the highest of the
// loans' (2 refused over 1 unreadable over 0), or 1 at once when standard
// output cannot be written.
int runRequest(const Request& request, Handler handler);

} // namespace quorvant::cli
